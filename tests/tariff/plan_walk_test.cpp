/*
 * Tests the plan walk. blocksOf splits a company's service for a calling prefecture into blocks
 * that may name a serving sister company or a roaming partner. radioSystemsOf gives the radio
 * systems a block offers, and plansOf lists the plans of one system. walkQuestion drives a visitor
 * through blocks, radio systems and plans in report order. Recorder acts as that visitor and turns
 * each callback into a string, so the test can compare the whole sequence.
 */
#include "tariff/plan_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/listed.h"
#include "support/printing.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;
using support::listed;

// A Block is {company, serving company, roaming partner}. In the company's own prefecture both
// optional fields are empty.
TEST(BlocksOf, GivesACompanyItsOwnBlockWhereItsGroupHasACompany) {
  EXPECT_EQ(listed(blocksOf(DocomoKansai, Osaka)),
            (std::vector<Block>{{DocomoKansai, std::nullopt, std::nullopt}}));
  // The sister company of the group carries the calls made in 東京都.
  EXPECT_EQ(listed(blocksOf(DocomoKansai, Tokyo)),
            (std::vector<Block>{{DocomoKansai, DocomoCentral, std::nullopt}}));
}

// With no sister company in 北海道, Ido gets one block per roaming partner, in the order shown.
TEST(BlocksOf, GivesACompanyOneBlockPerRoamingPartner) {
  EXPECT_EQ(listed(blocksOf(Ido, Hokkaido)),
            (std::vector<Block>{{Ido, std::nullopt, HokkaidoCellular},
                                {Ido, std::nullopt, DocomoHokkaido}}));
}

TEST(RadioSystemsOf, ListsTheCompanysOwnOrThoseItSharesWithThePartner) {
  using enum NetworkKind;
  // A block with no partner offers the company's three own systems. A block shared with
  // DocomoCentral narrows to 800MHz PDC alone.
  EXPECT_EQ(radioSystemsOf({KansaiCellular, std::nullopt, std::nullopt}),
            (NetworkKinds{Pdc800MHz, AnalogTacs, CdmaOne}));
  EXPECT_EQ(radioSystemsOf({KansaiCellular, std::nullopt, DocomoCentral}),
            (NetworkKinds{Pdc800MHz}));
}

TEST(PlansOf, NamesEachPlanAndThePlanThatPricesIt) {
  const Block roaming = {Ido, std::nullopt, DocomoKansai};
  const std::optional<PlanList> plans = plansOf(roaming, NetworkKind::Pdc800MHz);
  ASSERT_TRUE(plans.has_value());
  ASSERT_EQ(plans->size(), 6);
  EXPECT_STREQ(plans->name(0), "おてごろプラン(標準)");
  EXPECT_STREQ(plans->name(5), "コミコミプランS");
  // The Plan at index 5 records the subscriber's company, the radio system, its index in the list
  // and the roaming partner.
  const Plan last = plans->plan(5);
  EXPECT_EQ(last.company, Ido);
  EXPECT_EQ(last.network, NetworkKind::Pdc800MHz);
  EXPECT_EQ(last.index, 5);
  EXPECT_EQ(last.partner, DocomoKansai);
  // A system the company does not offer gives an empty optional, which converts to false.
  EXPECT_FALSE(plansOf({KansaiCellular, std::nullopt, std::nullopt}, NetworkKind::Pdc1500MHz));
}

// Writes down the parts of the answer in the order the walk hands them over.
class Recorder {
 public:
  // The company index plus the presence of a serving company or partner is enough to tell the
  // blocks apart.
  void beginBlock(const Block& block) {
    events.push_back("block " + std::to_string(index(block.company)) +
                     (block.serving ? " serving" : "") + (block.partner ? " partner" : ""));
  }
  void beginRadioSystem(NetworkKind network) {
    events.push_back("radio " + std::to_string(index(network)));
  }
  void noPlans() { events.emplace_back("no plans"); }
  void outOfArea() { events.emplace_back("out of area"); }
  // The plan name is ignored. Any status other than Charged is tagged, so the loop below can
  // require every plan to be priced.
  void plan(const char*, const Plan& plan, const ChargeResult& result) {
    events.push_back("plan " + std::to_string(plan.index) +
                     (result.status == ChargeStatus::Charged ? "" : " not charged"));
  }

  std::vector<std::string> events;
};

// 関西's companies called from 北海道: NTTドコモ北海道 carries NTTドコモ関西's calls and has
// no 1.5GHz, so that radio system ends at its first plan.
TEST(WalkQuestion, HandsOverBlocksRadioSystemsAndPlansInTheReportsOrder) {
  Recorder recorder;
  // The question is the region, then the call (duration, calling prefecture, called prefecture),
  // then the destination kind.
  walkQuestion({Region::Kansai, {{60, false}, Hokkaido, Osaka}, DestinationKind::Fixed}, recorder);
  const std::vector<std::string> docomoKansai = {
      "block 5 serving", "radio 1", "plan 0", "plan 1",  "plan 2",
      "plan 3",          "plan 4",  "plan 5", "radio 2", "out of area"};
  // Asserting the length first keeps the slice taken below within the recorded events.
  ASSERT_GE(recorder.events.size(), docomoKansai.size());
  EXPECT_EQ(std::vector<std::string>(recorder.events.begin(),
                                     recorder.events.begin() + docomoKansai.size()),
            docomoKansai);
  EXPECT_EQ(recorder.events[docomoKansai.size()], "block 12 serving");  // 関西セルラー
  int blocks = 0;
  for (const std::string& event : recorder.events) {
    // rfind with position 0 matches only at the start, so this counts the events that begin with
    // "block".
    blocks += event.rfind("block", 0) == 0 ? 1 : 0;
    EXPECT_EQ(event.find("not charged"), std::string::npos) << event;
  }
  EXPECT_EQ(blocks, 4);  // the four companies of 大阪府, none of which roams in 北海道
}

}  // namespace
}  // namespace tarivo

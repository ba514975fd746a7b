/*
 * Checks the area tables of the tariff library. It covers which companies roam for a subscriber in
 * each calling prefecture, which radio systems two companies share, and how a calling prefecture
 * is classed against a company's area. Spot checks against known values come first. An exhaustive
 * pass over every company and prefecture then checks the partner-table rules that the report and
 * the engines depend on.
 */
#include "tariff/areas.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/listed.h"
#include "support/printing.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

using support::listed;

// Partners depend on the calling prefecture. KansaiCellular calling from Tokyo gets DocomoCentral,
// but from Aichi it gets DocomoTokai.
TEST(RoamingPartners, FollowTheSubscribersGroupAndTheCallingPrefecture) {
  EXPECT_EQ(listed(roamingPartners(OkinawaCellular, Tokyo)), (std::vector<CompanyId>{Ido}));
  EXPECT_EQ(listed(roamingPartners(KansaiCellular, Tokyo)),
            (std::vector<CompanyId>{Ido, DocomoCentral}));
  EXPECT_EQ(listed(roamingPartners(KansaiCellular, Aichi)),
            (std::vector<CompanyId>{Ido, DocomoTokai}));
  EXPECT_EQ(listed(roamingPartners(Ido, Niigata)),
            (std::vector<CompanyId>{TohokuCellular, DocomoCentral}));
  EXPECT_EQ(listed(roamingPartners(Ido, Okinawa)),
            (std::vector<CompanyId>{OkinawaCellular, DocomoKyushu}));
  EXPECT_EQ(listed(roamingPartners(Ido, Hokkaido)),
            (std::vector<CompanyId>{HokkaidoCellular, DocomoHokkaido}));
  EXPECT_EQ(listed(roamingPartners(TukaTokyo, Niigata)), (std::vector<CompanyId>{JphoneTohoku}));
  EXPECT_EQ(listed(roamingPartners(JphoneTokai, Okinawa)), (std::vector<CompanyId>{JphoneKyushu}));
  EXPECT_EQ(listed(roamingPartners(JphoneKyushu, Tokyo)),
            (std::vector<CompanyId>{JphoneTokyo, TukaTokyo}));
  EXPECT_EQ(listed(roamingPartners(JphoneHokkaido, Osaka)),
            (std::vector<CompanyId>{JphoneKansai, TukaKansai}));
  // An empty list means the group has its own company in that prefecture.
  EXPECT_TRUE(roamingPartners(TukaTokyo, Osaka).empty());
  EXPECT_TRUE(roamingPartners(DocomoKansai, Hokkaido).empty());
}

// The report and the engines rely on these properties of the partner table.
TEST(RoamingPartners, ExistExactlyWhereTheGroupHasNoCompany) {
  // Every company is checked against every prefecture, so a bad table entry anywhere fails here.
  for (const CompanyId company : allCompanies()) {
    for (const Prefecture calling : allPrefectures()) {
      SCOPED_TRACE(testing::Message()
                   << "company " << index(company) << " calling " << index(calling));
      const Partners& partners = roamingPartners(company, calling);
      const std::optional<CompanyId> sister = groupCompanyInPrefecture(groupOf(company), calling);
      // A company has partners exactly when its group has no company of its own in the calling
      // prefecture.
      EXPECT_EQ(partners.empty(), sister.has_value());
      // Each partner must operate in the calling prefecture, and no two partners may belong to the
      // same group.
      bool groupSeen[GroupCount] = {};
      for (const CompanyId partner : partners) {
        EXPECT_TRUE(companiesInPrefecture(calling).contains(partner));
        EXPECT_FALSE(groupSeen[index(groupOf(partner))]);
        groupSeen[index(groupOf(partner))] = true;
      }
      // Ido's partners always come in a fixed order: the Cellular company first, then the Docomo
      // one.
      if (groupOf(company) == CompanyGroup::Ido && !partners.empty()) {
        ASSERT_EQ(partners.size(), 2u);
        EXPECT_EQ(groupOf(partners[0]), CompanyGroup::Cellular);
        EXPECT_EQ(groupOf(partners[1]), CompanyGroup::Docomo);
      }
    }
  }
}

TEST(CommonNetworkKinds, KeepTheCompanysOrder) {
  using enum NetworkKind;
  // The result follows the first company's order, not the partner's, and keeps only systems both
  // companies have.
  EXPECT_EQ(commonNetworkKinds(KansaiCellular, Ido),
            (NetworkKinds{Pdc800MHz, AnalogTacs, CdmaOne}));
  EXPECT_EQ(commonNetworkKinds(KansaiCellular, DocomoCentral), (NetworkKinds{Pdc800MHz}));
  EXPECT_EQ(commonNetworkKinds(Ido, HokkaidoCellular),
            (NetworkKinds{Pdc800MHz, AnalogTacs, CdmaOne}));
  EXPECT_EQ(commonNetworkKinds(Ido, DocomoHokkaido), (NetworkKinds{Pdc800MHz}));
  EXPECT_EQ(commonNetworkKinds(JphoneKyushu, JphoneTokyo), (NetworkKinds{Pdc1500MHz}));
  // Companies with no system in common give an empty list.
  EXPECT_TRUE(commonNetworkKinds(DocomoHokkaido, JphoneHokkaido).empty());
}

// Each call gives a list of its own: an earlier list stays as it was.
TEST(CommonNetworkKinds, GivesEachCallerAListOfItsOwn) {
  // first is still held when the second call runs, so a shared, overwritten buffer would show up
  // as a wrong size.
  const NetworkKinds first = commonNetworkKinds(KansaiCellular, Ido);
  const NetworkKinds second = commonNetworkKinds(KansaiCellular, DocomoCentral);
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(second.size(), 1u);
}

TEST(ClassifyArea, TestsTheOwnAreaBeforeTheAdjacentPrefectures) {
  // Niigata is in TohokuCellular's own area and is also passed as adjacent; the result is still
  // Own, which shows the own-area test runs first.
  EXPECT_EQ(classifyArea(TohokuCellular, Niigata, {Niigata}), AreaClass::Own);
  EXPECT_EQ(classifyArea(DocomoHokkaido, Aomori, {Aomori}), AreaClass::Adjacent);
  EXPECT_EQ(classifyArea(DocomoHokkaido, Tokyo, {Aomori}), AreaClass::Other);
  // With an empty adjacent list, a prefecture is Own when inside the company's area and Other when
  // outside it.
  EXPECT_EQ(classifyArea(Ido, Mie, {}), AreaClass::Own);
  EXPECT_EQ(classifyArea(Ido, Osaka, {}), AreaClass::Other);
}

}  // namespace
}  // namespace tarivo

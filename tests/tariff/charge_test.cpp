#include "tariff/charge.h"

#include <gtest/gtest.h>

#include "support/every_plan.h"
#include "support/printing.h"
#include "tariff/areas.h"
#include "tariff/engines/cellular/engine.h"
#include "tariff/line_rows.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

TEST(ComputeCharge, DispatchesByTheCompanysGroup) {
  const Call call = {{75, false}, Osaka, Tokyo};
  const Plan komikomiS = {KansaiCellular, NetworkKind::Pdc800MHz, 2, std::nullopt};
  const ChargeResult viaDispatch = computeCharge(call, komikomiS);
  ChargeResult direct;
  computeCellularCharge(direct, call, komikomiS);
  EXPECT_EQ(viaDispatch, direct);

  const ChargeResult eza =
      computeCharge({{0, false}, Tokyo, Tokyo}, {Ido, NetworkKind::Pdc800MHz, 3, std::nullopt});
  EXPECT_EQ(eza.fixedRow, (ChargeRow{100, 100, 100, 100}));  // イーザ: one unit at least
}

// Each result starts from a cleared record: nothing of an earlier plan's charges is left.
TEST(ComputeCharge, StartsEveryResultFromAClearedRecord) {
  const Plan planA1500 = {DocomoKansai, NetworkKind::Pdc1500MHz, 0, std::nullopt};
  const ChargeResult charged = computeCharge({{75, false}, Osaka, Tokyo}, planA1500);
  ASSERT_EQ(charged.status, ChargeStatus::Charged);
  ASSERT_NE(charged.otherMobileRow[0], 0);
  const ChargeResult outOfArea = computeCharge({{75, false}, Aomori, Tokyo}, planA1500);
  EXPECT_EQ(outOfArea.status, ChargeStatus::OutOfArea);
  ChargeResult cleared;
  cleared.status = ChargeStatus::OutOfArea;
  EXPECT_EQ(outOfArea, cleared);
  EXPECT_FALSE(outOfArea.sameGroupMobile.has_value());
  EXPECT_EQ(outOfArea.fixedRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(outOfArea.otherMobileRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(outOfArea.phsRow, (ChargeRow{0, 0, 0, 0}));
}

TEST(PlanCharges, GivesWhatComputeChargeGivesForCallAfterCall) {
  // One pricer per plan, each pricing calls to every prefecture in turn, the 1.5GHz plans
  // out of area for some: every result as computeCharge gives it, from a cleared record.
  const CallDuration durations[] = {{75, false}, {0, true}};
  support::forEachPricedPlan(
      [&](const support::PricedPlan& p) {
        const PlanCharges charges(p.plan);
        for (const Prefecture calling : {p.calling, Aomori}) {
          for (const Prefecture called : allPrefectures()) {
            for (const CallDuration& duration : durations) {
              const Call call = {duration, calling, called};
              ASSERT_EQ(charges.of(call), computeCharge(call, p.plan))
                  << "company " << index(p.plan.company) << " plan " << p.plan.index;
            }
          }
        }
      },
      [](CompanyId, NetworkKind) {});
  EXPECT_EQ(PlanCharges().of({{75, false}, Osaka, Tokyo}).status, ChargeStatus::NotServed);
}

// Every question the report can ask, for every company, calling and called prefecture and
// roaming partner, at the shortest and the longest call lengths: a plan list for every
// radio system, a fee for every plan, and a charge for every plan (out of area only for
// NTTドコモ's 1.5GHz). Run in the sanitized build, this also shows that no request hits
// undefined behaviour.
TEST(ComputeCharge, PricesEveryRequestTheReportCanMake) {
  const CallDuration durations[] = {{0, false}, {0, true}, {31622400, false}, {31622399, true}};
  support::forEachPricedPlan(
      [&](const support::PricedPlan& p) {
        SCOPED_TRACE(testing::Message()
                     << "company " << index(p.plan.company) << " calling " << index(p.calling)
                     << " network " << index(p.plan.network) << " plan " << p.plan.index
                     << " partner " << (p.plan.partner ? index(*p.plan.partner) : -1));
        const std::optional<PlanFee> fee = planFee(p.plan);
        ASSERT_TRUE(fee.has_value());
        EXPECT_GT(fee->basicCharge, 0);
        for (const Prefecture called : allPrefectures()) {
          for (const CallDuration& duration : durations) {
            const ChargeResult result = computeCharge({duration, p.calling, called}, p.plan);
            if (result.status == ChargeStatus::OutOfArea) {
              ASSERT_EQ(groupOf(p.plan.company), CompanyGroup::Docomo);
              ASSERT_EQ(p.plan.network, NetworkKind::Pdc1500MHz);
              continue;
            }
            ASSERT_EQ(result.status, ChargeStatus::Charged) << "called " << index(called);
            ASSERT_LT(index(result.tableFormat), TableFormatCount);
            if (result.sameGroupMobile) {
              ASSERT_LT(index(result.sameGroupMobile->group), GroupCount);
            }
            for (const DestinationKind line :
                 {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
              for (const LineRow& row : rowsForLine(result, line)) {
                for (const std::int32_t yen : row.yen) {
                  ASSERT_GE(yen, 0) << "called " << index(called);
                }
              }
            }
          }
        }
      },
      [](CompanyId company, NetworkKind network) {
        ADD_FAILURE() << "no plans for company " << index(company) << ", network "
                      << index(network);
      });
}

}  // namespace
}  // namespace tarivo

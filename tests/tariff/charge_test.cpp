#include "tariff/charge.h"

#include <gtest/gtest.h>

#include "support/plan_walk.h"
#include "tariff/areas.h"
#include "tariff/engines/cellular/engine.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

TEST(ComputeCharge, DispatchesByTheCompanysGroup) {
  const Call call = {{75, 0}, Osaka, Tokyo};
  const Plan komikomiS = {KansaiCellular, Network800MHz, 2, -1};
  const ChargeResult viaDispatch = computeCharge(call, komikomiS);
  ChargeResult direct{};
  computeCellularCharge(direct, call, komikomiS);
  EXPECT_EQ(viaDispatch.fixedRow, direct.fixedRow);
  EXPECT_EQ(viaDispatch.otherMobileRow, direct.otherMobileRow);
  EXPECT_EQ(viaDispatch.sameGroupMobile, direct.sameGroupMobile);

  const ChargeResult eza = computeCharge({{0, 0}, Tokyo, Tokyo}, {Ido, Network800MHz, 3, -1});
  EXPECT_EQ(eza.fixedRow, (ChargeRow{100, 100, 100, 100}));  // イーザ: one unit at least
}

// Each result starts from a cleared record: nothing of an earlier plan's charges is left.
TEST(ComputeCharge, StartsEveryResultFromAClearedRecord) {
  const Plan planA1500 = {DocomoKansai, Network1500MHz, 0, -1};
  const ChargeResult charged = computeCharge({{75, 0}, Osaka, Tokyo}, planA1500);
  ASSERT_EQ(charged.status, StatusCharged);
  ASSERT_NE(charged.otherMobileRow[0], 0);
  const ChargeResult outOfArea = computeCharge({{75, 0}, Aomori, Tokyo}, planA1500);
  EXPECT_EQ(outOfArea.status, StatusOutOfArea);
  EXPECT_EQ(outOfArea.flags, 0);
  EXPECT_EQ(outOfArea.sameGroupMobile, 0);
  EXPECT_EQ(outOfArea.fixedRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(outOfArea.otherMobileRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(outOfArea.phsRow, (ChargeRow{0, 0, 0, 0}));
}

// Every question the report can ask, for every company, calling and called prefecture and
// roaming partner, at the shortest and the longest call lengths: a plan list for every
// radio system, a fee for every plan, and a charge for every plan (out of area only for
// NTTドコモ's 1.5GHz). Run in the sanitized build, this also shows that no request hits
// undefined behaviour.
TEST(ComputeCharge, PricesEveryRequestTheReportCanMake) {
  const CallDuration durations[] = {{0, 0}, {0, 1}, {31622400, 0}, {31622399, 1}};
  support::forEachPricedPlan(
      [&](const support::PricedPlan& p) {
        SCOPED_TRACE(testing::Message() << "company " << p.plan.company << " calling " << p.calling
                                        << " network " << p.plan.network << " plan " << p.plan.index
                                        << " partner " << p.plan.partner);
        const std::optional<PlanFee> fee = planFee(p.plan);
        ASSERT_TRUE(fee.has_value());
        EXPECT_GT(fee->basicCharge, 0);
        for (Prefecture called = 0; called < PrefectureCount; ++called) {
          for (const CallDuration& duration : durations) {
            const ChargeResult result = computeCharge({duration, p.calling, called}, p.plan);
            if (result.status == StatusOutOfArea) {
              ASSERT_EQ(groupOf(p.plan.company), GroupDocomo);
              ASSERT_EQ(p.plan.network, Network1500MHz);
              continue;
            }
            ASSERT_EQ(result.status, StatusCharged) << "called " << called;
            ASSERT_GE(result.tableFormat, 0);
            ASSERT_LE(result.tableFormat, 9);
            ASSERT_GE(result.sameGroupMobile, -1);
            ASSERT_LT(result.sameGroupMobile, GroupCount);
            for (const ChargeRow* row :
                 {&result.fixedRow, &result.otherMobileRow, &result.phsRow,
                  &result.sameGroupMobileRow, &result.shortDistanceRow, &result.ownNetworkPhsRow}) {
              for (std::int32_t yen : *row) {
                ASSERT_GE(yen, 0) << "called " << called;
              }
            }
          }
        }
      },
      [](CompanyId company, NetworkKind network) {
        ADD_FAILURE() << "no plans for company " << company << ", network " << network;
      });
}

}  // namespace
}  // namespace tarivo

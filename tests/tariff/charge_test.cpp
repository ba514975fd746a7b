#include "tariff/charge.h"

#include <gtest/gtest.h>

#include "support/plan_walk.h"
#include "tariff/areas.h"
#include "tariff/engines/cellular.h"
#include "tariff/engines/ido.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr Prefecture Aomori = 1, Tokyo = 13, Osaka = 26;

TEST(ComputeCharge, DispatchesByTheCompanysGroup) {
  const ChargeResult& viaDispatch = computeCharge({75, 0}, Osaka, Tokyo, 12, 1, 2, -1);
  ChargeResult direct{};
  computeCellularCharge(direct, {75, 0}, Osaka, Tokyo, 12, 1, 2, -1);
  EXPECT_EQ(viaDispatch.fixedRow, direct.fixedRow);
  EXPECT_EQ(viaDispatch.otherMobileRow, direct.otherMobileRow);
  EXPECT_EQ(viaDispatch.sameGroupMobile, direct.sameGroupMobile);

  const ChargeResult& ido = computeCharge({0, 0}, Tokyo, Tokyo, 17, 1, 3, -1);
  EXPECT_EQ(ido.fixedRow, (ChargeRow{100, 100, 100, 100}));  // イーザ: one unit at least
}

TEST(ComputeCharge, ClearsTheRecordOfThePreviousPlan) {
  const ChargeResult& charged = computeCharge({75, 0}, Osaka, Tokyo, 5, 2, 0, -1);
  ASSERT_EQ(charged.status, StatusCharged);
  ASSERT_NE(charged.otherMobileRow[0], 0);
  const ChargeResult& outOfArea = computeCharge({75, 0}, Aomori, Tokyo, 5, 2, 0, -1);
  EXPECT_EQ(&outOfArea, &charged);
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
        SCOPED_TRACE(testing::Message()
                     << "company " << p.company << " calling " << p.calling << " network "
                     << p.network << " plan " << p.plan << " partner " << p.partner);
        const std::optional<PlanFee> fee = planFee(p.company, p.network, p.plan);
        ASSERT_TRUE(fee.has_value());
        EXPECT_GT(fee->basicCharge, 0);
        for (Prefecture called = 0; called < PrefectureCount; ++called) {
          for (const CallDuration& duration : durations) {
            const ChargeResult& result =
                computeCharge(duration, p.calling, called, p.company, p.network, p.plan, p.partner);
            if (result.status == StatusOutOfArea) {
              ASSERT_EQ(groupOf(p.company), 0);
              ASSERT_EQ(p.network, Network1500MHz);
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

/*
 * Runs Docomo charge, plan and table checks against the integer-coded interface of
 * tariff/engines/docomo.h. Prefectures are local numbered constants, and companies, networks and
 * table rows are passed as bare integers. computeDocomoCharge takes each input as a separate
 * argument and fills a ChargeResult with a flags field. The same-group group is an integer that
 * holds -1 when no such row exists. docomoPlanNames reports a missing list as nullptr, while
 * docomoPlanFee returns an empty optional.
 */
#include "tariff/engines/docomo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_names.h"
namespace tarivo {
namespace {

// Only the prefectures these tests call from or to are given numbers.
constexpr Prefecture Hokkaido = 0, Aomori = 1, Tokyo = 13, Toyama = 17, Ishikawa = 18, Aichi = 22,
                     Mie = 23, Osaka = 26, Hyogo = 29, Okayama = 31, Shimane = 32, Kagawa = 35;

// Every charge here passes -1 as the last argument and defaults the listed company to 5.
ChargeResult docomoCharge(CallDuration duration, Prefecture calling, Prefecture called,
                          NetworkKind network, int plan, CompanyId listed = 5) {
  ChargeResult result{};
  computeDocomoCharge(result, duration, calling, called, listed, network, plan, -1);
  return result;
}

using support::names;

// Plan indices on network 1, matching the list docomoPlanNames(0, 1) returns.
constexpr int PlanA = 0, TalkPlusL = 3, LongTalk800 = 5;
// Plan indices on network 2, matching docomoPlanNames(4, 2), where 2 and 4 name different plans
// than on network 1.
constexpr int PlanD = 2, LongTalk1500 = 4;

struct LongTalkCase {
  CallDuration duration;
  ChargeRow shortDistance;
};

TEST(DocomoMinuteStep, ChargesTheFirstMinuteSecondMinuteAndEachFurtherMinute) {
  // Each duration is whole seconds plus a half-second flag, so {60, 1} is 60.5 s and is billed as
  // two minutes.
  for (const LongTalkCase& c :
       {LongTalkCase{{60, 0}, {30, 24, 19, 14}}, LongTalkCase{{60, 1}, {56, 43, 38, 28}},
        LongTalkCase{{121, 0}, {77, 62, 52, 37}}, LongTalkCase{{180, 0}, {77, 62, 52, 37}},
        LongTalkCase{{181, 0}, {98, 81, 66, 46}}, LongTalkCase{{0, 0}, {30, 24, 19, 14}}}) {
    SCOPED_TRACE(c.duration.whole);
    const ChargeResult result = docomoCharge(c.duration, Hokkaido, Hokkaido, 1, LongTalk800);
    EXPECT_EQ(result.shortDistanceRow, c.shortDistance);
    // Equality requires FlagFixedSplit and no other bit for every call inside Hokkaido.
    EXPECT_EQ(result.flags, FlagFixedSplit);
  }
}

TEST(DocomoMinuteStep, SplitsFixedLinesInsideHokkaido) {
  const ChargeResult minute = docomoCharge({60, 0}, Hokkaido, Hokkaido, 1, LongTalk800);
  // The fixed row (34) differs from the short-distance row (30) in the first column.
  EXPECT_EQ(minute.fixedRow, (ChargeRow{34, 28, 22, 16}));
  const ChargeResult halfOver = docomoCharge({60, 1}, Hokkaido, Hokkaido, 1, LongTalk800);
  EXPECT_EQ(halfOver.fixedRow, (ChargeRow{64, 50, 42, 31}));
}

TEST(DocomoUnits, ALengthOfZeroCostsNothing) {
  // A zero-length PlanA call costs nothing, whereas the minute-step plan above still bills 0 s.
  const ChargeResult result = docomoCharge({0, 0}, Osaka, Osaka, 1, PlanA);
  EXPECT_EQ(result.fixedRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(result.phsRow, (ChargeRow{0, 0, 0, 0}));
}

TEST(DocomoUnits, PricesPlanAInsideTheCallingPrefecture) {
  // 60/23.5 rounds up to 3 units of 10 yen, giving 30 in the first column.
  EXPECT_EQ(docomoCharge({60, 0}, Osaka, Osaka, 1, PlanA).fixedRow, (ChargeRow{30, 20, 20, 20}));
  // 47 s is exactly two units of 23.5 s.
  EXPECT_EQ(docomoCharge({47, 0}, Osaka, Osaka, 1, PlanA).fixedRow[0], 20);
  // 47.5 s exceeds two 23.5 s units, so three are billed.
  EXPECT_EQ(docomoCharge({47, 1}, Osaka, Osaka, 1, PlanA).fixedRow[0], 30);
}

TEST(DocomoArea, AnAdjacentPrefectureIsNear) {
  const ChargeResult result = docomoCharge({60, 0}, Hokkaido, Aomori, 1, PlanA);
  // No flag is set for a call leaving Hokkaido.
  EXPECT_EQ(result.flags, 0);
  EXPECT_EQ(result.fixedRow, (ChargeRow{40, 30, 30, 20}));  // 17.5 / 22.5 / 25.5 / 35 s
  // Here 0 is a group value, not absence; -1 marks a missing row.
  EXPECT_EQ(result.sameGroupMobile, 0);
  EXPECT_EQ(result.sameGroupMobileRow, (ChargeRow{50, 30, 30, 20}));  // 14.5 / 23.5 / ...
}

TEST(DocomoArea, AFarPrefectureHasNoSameGroupMobileRow) {
  const ChargeResult result = docomoCharge({60, 0}, Tokyo, Osaka, 1, PlanA);
  EXPECT_EQ(result.fixedRow, (ChargeRow{40, 30, 30, 20}));  // 16 / 20 / 22.5 / 31.5 s
  // -1 means no same-group mobile row exists for a far prefecture.
  EXPECT_EQ(result.sameGroupMobile, -1);
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{50, 30, 30, 20}));  // 14.5 / 23.5 / 26.5 / 36.5 s
}

TEST(DocomoArea, ChugokuNeighboursDependOnTheCallingPrefecture) {
  // The caller alone decides adjacency: Okayama reaches Hyogo and Kagawa as same-group, Shimane
  // reaches neither.
  EXPECT_EQ(docomoCharge({60, 0}, Okayama, Hyogo, 1, PlanA).sameGroupMobile, 0);
  EXPECT_EQ(docomoCharge({60, 0}, Shimane, Hyogo, 1, PlanA).sameGroupMobile, -1);
  EXPECT_EQ(docomoCharge({60, 0}, Okayama, Kagawa, 1, PlanA).sameGroupMobile, 0);
  EXPECT_EQ(docomoCharge({60, 0}, Shimane, Kagawa, 1, PlanA).sameGroupMobile, -1);
}

TEST(DocomoArea, OneAndAHalfGigahertzIsOutOfAreaWhereTheServingCompanyLacksIt) {
  // Network 2 from Aomori with listed company 2 is out of area and leaves the rows at zero.
  const ChargeResult result = docomoCharge({60, 0}, Aomori, Tokyo, 2, PlanA, 2);
  EXPECT_EQ(result.status, StatusOutOfArea);
  EXPECT_EQ(result.fixedRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{0, 0, 0, 0}));
  // The same company and network calling from Osaka is charged.
  EXPECT_EQ(docomoCharge({60, 0}, Osaka, Tokyo, 2, PlanA, 2).status, StatusCharged);
}

TEST(DocomoPlans, KyushuListsFivePlansAndIsPricedByTheServingCompany) {
  EXPECT_EQ(names(docomoPlanNames(8, 1)),
            (std::vector<std::string>{"ベーシックプラン(プランA)", "パーソナルプラン(プランB)",
                                      "おはなしプラスBIG", "おはなしプラスL", "おはなしプラスM"}));
  // Listed company NTTドコモ九州, calling from 大阪府: NTTドコモ関西's tables.
  EXPECT_EQ(docomoCharge({60, 0}, Osaka, Osaka, 1, PlanA, 8).fixedRow, (ChargeRow{30, 20, 20, 20}));
}

TEST(DocomoPlans, ListsPlansPerRadioSystem) {
  EXPECT_EQ(names(docomoPlanNames(0, 1)),
            (std::vector<std::string>{"プランA", "プランB", "おはなしプラスBIG", "おはなしプラスL",
                                      "おはなしプラスM", "長得プラン"}));
  EXPECT_EQ(
      names(docomoPlanNames(4, 2)),
      (std::vector<std::string>{"プランA", "プランC", "プランD", "おはなしプラスS", "長得プラン"}));
  // A company and network pair with no plan list yields nullptr instead of a list.
  EXPECT_EQ(docomoPlanNames(0, 2), nullptr);
  EXPECT_EQ(docomoPlanNames(2, 0), nullptr);
  EXPECT_EQ(docomoPlanNames(2, 3), nullptr);
}

struct FeeCase {
  CompanyId company;
  NetworkKind network;
  int plan;
  std::int16_t basic;
  std::int16_t included;
};

TEST(DocomoPlans, PlanFeesFollowTheCompanyAndPlan) {
  for (const FeeCase& c :
       {FeeCase{0, 1, 2, 9100, 6100}, FeeCase{1, 1, 2, 9000, 6000}, FeeCase{1, 1, 3, 5600, 2700},
        FeeCase{2, 1, 4, 4100, 1300}, FeeCase{4, 1, 3, 5300, 2400}, FeeCase{4, 1, 4, 3600, 800},
        FeeCase{5, 1, 2, 8800, 5800}, FeeCase{5, 1, 3, 5200, 2300}, FeeCase{6, 1, 4, 3900, 1100},
        FeeCase{7, 1, 4, 3800, 1000}, FeeCase{8, 1, 3, 5500, 2600}, FeeCase{3, 1, 1, 3500, 200},
        FeeCase{3, 1, 5, 4500, 0}, FeeCase{2, 2, 1, 2700, 0}, FeeCase{5, 2, 3, 2900, 1300},
        FeeCase{4, 2, 4, 3400, 0}}) {
    SCOPED_TRACE(testing::Message() << c.company << "/" << c.network << "/" << c.plan);
    // Unlike charges, fees take only company, network and plan.
    const std::optional<PlanFee> fee = docomoPlanFee(c.company, c.network, c.plan);
    ASSERT_TRUE(fee.has_value());
    EXPECT_EQ(fee->basicCharge, c.basic);
    EXPECT_EQ(fee->includedCharge, c.included);
  }
  // Pairs without a plan list have no fee.
  EXPECT_FALSE(docomoPlanFee(0, 2, 0).has_value());
  EXPECT_FALSE(docomoPlanFee(5, 0, 0).has_value());
}

TEST(DocomoTokai, TalkPlusPlansUseTheirOwnUnitsAndTenYenPhs) {
  const ChargeResult result = docomoCharge({60, 0}, Aichi, Mie, 1, TalkPlusL);
  // Three units of 26.5 s at 13 yen give 39.
  EXPECT_EQ(result.fixedRow, (ChargeRow{39, 39, 39, 39}));  // 26.5 s at 13 yen
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{39, 39, 39, 39}));
  EXPECT_EQ(result.phsRow, (ChargeRow{50, 40, 40, 40}));  // 12 / 16 s at 10 yen
}

TEST(DocomoTokai, OneAndAHalfGigahertzPlanDPricesPhsAtTenYen) {
  // 60 s is exactly three 20 s units at 15 yen in the first fixed column, giving 45.
  const ChargeResult result = docomoCharge({60, 0}, Aichi, Mie, 2, PlanD);
  EXPECT_EQ(result.phsRow, (ChargeRow{40, 30, 30, 30}));    // 16.5 / 21 s at 10 yen
  EXPECT_EQ(result.fixedRow, (ChargeRow{45, 30, 30, 30}));  // 20 / 33.5 / 36.5 / 50 s at 15
}

TEST(DocomoTokai, OneAndAHalfGigahertzLongTalkPricesPhsByTheMinute) {
  // The 30 s call is billed a whole first minute on the PHS row.
  EXPECT_EQ(docomoCharge({30, 0}, Aichi, Mie, 2, LongTalk1500).phsRow, (ChargeRow{36, 29, 29, 29}));
}

TEST(DocomoShikoku, TalkPlusPlansUse27SecondUnits) {
  const ChargeResult result = docomoCharge({54, 0}, Kagawa, Kagawa, 1, TalkPlusL);
  // 54 s is exactly two 27 s units, so nothing rounds up.
  EXPECT_EQ(result.fixedRow, (ChargeRow{26, 26, 26, 26}));  // two units of 27 s at 13 yen
  EXPECT_EQ(result.phsRow, (ChargeRow{52, 39, 39, 39}));    // 16.5 / 21 s
}

// 32.6 s in one band of NTTドコモ北陸's same-group mobile row, stored as the nearest float.
TEST(DocomoTables, HokurikuKeeps32Point6AsAFloat) {
  // Exact float equality requires the table to hold the float nearest 32.6.
  EXPECT_EQ(docomoUnitTable(1, 3)[3][2], 32.6f);
  // 325.5 s fits within ten units of 32.6f, giving 100.
  EXPECT_EQ(docomoCharge({325, 1}, Toyama, Ishikawa, 1, PlanA).sameGroupMobileRow[2], 100);
  // Ten units of 32.6f reach only 325.99998 s, so 326 s needs an eleventh unit, giving 110.
  EXPECT_EQ(docomoCharge({326, 0}, Toyama, Ishikawa, 1, PlanA).sameGroupMobileRow[2], 110);
}

TEST(DocomoTables, PinCharacteristicUnitTimes) {
  EXPECT_EQ(docomoUnitTable(1, 0)[5], (UnitTimeRow{14, 19.5f, 19.5f, 19.5f}));
  EXPECT_EQ(docomoUnitTable(1, 1)[0], (UnitTimeRow{19, 30.5f, 34.5f, 47.5f}));
  EXPECT_EQ(docomoUnitTable(1, 1)[2], (UnitTimeRow{12.5f, 20, 22.5f, 31.5f}));
  EXPECT_EQ(docomoUnitTable(1, 3)[0], (UnitTimeRow{23, 32.5f, 36.5f, 50}));
  EXPECT_EQ(docomoUnitTable(1, 5)[1], (UnitTimeRow{21.5f, 29, 32.5f, 45}));
  EXPECT_EQ(docomoUnitTable(1, 6)[3], (UnitTimeRow{17, 27.5f, 31, 42.5f}));
  EXPECT_EQ(docomoUnitTable(1, 6)[5], (UnitTimeRow{16.5f, 20, 20, 20}));
  EXPECT_EQ(docomoUnitTable(1, 7)[0], (UnitTimeRow{22.5f, 32.5f, 36.5f, 50}));
  EXPECT_EQ(docomoUnitTable(1, 7)[3], (UnitTimeRow{17.5f, 28.5f, 32, 44}));
  EXPECT_EQ(docomoUnitTable(1, 8)[0], (UnitTimeRow{23.5f, 32.5f, 36.5f, 50}));
  // Companies 2 and 4 must share one network 1 unit table.
  EXPECT_EQ(docomoUnitTable(1, 2), docomoUnitTable(1, 4));
  EXPECT_EQ(docomoUnitTable(2, 5)[0], (UnitTimeRow{26, 43.5f, 47.5f, 58}));
  EXPECT_EQ(docomoUnitTable(2, 5)[1], (UnitTimeRow{21.5f, 33.5f, 36.5f, 50}));
  EXPECT_EQ(docomoUnitTable(2, 2)[4], (UnitTimeRow{20, 37, 37, 51.5f}));
  EXPECT_EQ(docomoUnitTable(2, 2), docomoUnitTable(2, 4));
}

TEST(DocomoTables, PinCharacteristicMinuteCharges) {
  // The lambda's parameter names give the argument order: network, serving company, then the
  // numeric rate row.
  const auto row = [](NetworkKind network, CompanyId serving, int rateRow) {
    return docomoMinuteTable(network, serving)[rateRow];
  };
  using Yen = std::array<std::int16_t, 4>;
  EXPECT_EQ(row(1, 6, 3).second, (Yen{34, 15, 19, 14}));
  EXPECT_EQ(row(1, 5, 0).first, (Yen{24, 13, 13, 13}));
  EXPECT_EQ(row(1, 5, 2).further, (Yen{30, 20, 21, 17}));
  EXPECT_EQ(row(1, 4, 5).further, (Yen{27, 22, 22, 22}));
  EXPECT_EQ(row(1, 3, 1).first, (Yen{30, 25, 20, 15}));
  EXPECT_EQ(row(1, 8, 4).further, (Yen{33, 19, 19, 15}));
  EXPECT_EQ(row(1, 1, 2).first, (Yen{53, 33, 29, 21}));
  EXPECT_EQ(row(1, 0, 4).second, (Yen{45, 25, 22, 17}));
  // Company 7's further-minute charges match between rows 0 and 1.
  EXPECT_EQ(row(1, 7, 0).further, row(1, 7, 1).further);
  EXPECT_EQ(row(1, 2, 4).further, (Yen{30, 19, 16, 12}));
  EXPECT_EQ(row(2, 5, 5).further, (Yen{33, 24, 24, 24}));
  EXPECT_EQ(row(2, 4, 2).further, (Yen{26, 21, 17, 13}));
  EXPECT_EQ(row(2, 4, 3).first, (Yen{30, 18, 15, 10}));
  EXPECT_EQ(row(2, 2, 1).further, (Yen{20, 10, 10, 7}));
}

}  // namespace
}  // namespace tarivo

/*
 * Exercises the Docomo engine through its typed interface. docomoCharge wraps computeDocomoCharge
 * with a listed company and no partner, while docomoPlanNames, docomoPlanFee, docomo::unitTable
 * and docomo::minuteTable are checked directly. Unit-priced plans round the call up to whole units
 * of each band's unit time and multiply by the unit price. Minute-step plans charge a first
 * minute, a second minute and each further started minute from the minute table. Table tests pin
 * selected entries so that an edit to the data fails here; plan indices mean different plans on
 * each network.
 */
#include "tariff/engines/docomo/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_names.h"
#include "support/printing.h"
#include "tariff/engines/docomo/tables.h"
#include "tariff/identifiers.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

// The partner is always empty here, so only a subscriber's own Docomo pricing is exercised. The
// listed company defaults to DocomoKansai.
ChargeResult docomoCharge(CallDuration duration, Prefecture calling, Prefecture called,
                          NetworkKind network, int plan, CompanyId listed = DocomoKansai) {
  ChargeResult result{};
  computeDocomoCharge(result, {duration, calling, called}, {listed, network, plan, std::nullopt});
  return result;
}

using support::names;

// Indices into the Pdc800MHz plan list: ListsPlansPerRadioSystem shows 0 as プランA, 3 as おはなしプラスL
// and 5 as 長得プラン.
constexpr int PlanA = 0, TalkPlusL = 3, LongTalk800 = 5;
// Indices into the Pdc1500MHz list, where 2 is プランD and 4 is 長得プラン; the same numbers name other
// plans on Pdc800MHz.
constexpr int PlanD = 2, LongTalk1500 = 4;

// Pairs one call length with the short-distance row expected for the minute-step plan.
struct LongTalkCase {
  CallDuration duration;
  ChargeRow shortDistance;
};

TEST(DocomoMinuteStep, ChargesTheFirstMinuteSecondMinuteAndEachFurtherMinute) {
  // In the first column the first minute costs 30, the second 26 and each further started minute
  // 21. So 60.5 s (two minutes) gives 56, 121 s and 180 s (three minutes) give 77, and 181 s (four
  // minutes) gives 98. A zero-length call still pays the first minute.
  for (const LongTalkCase& c :
       {LongTalkCase{{60, false}, {30, 24, 19, 14}}, LongTalkCase{{60, true}, {56, 43, 38, 28}},
        LongTalkCase{{121, false}, {77, 62, 52, 37}}, LongTalkCase{{180, false}, {77, 62, 52, 37}},
        LongTalkCase{{181, false}, {98, 81, 66, 46}}, LongTalkCase{{0, false}, {30, 24, 19, 14}}}) {
    // The loop shares one assertion, so the half-second count identifies the failing case.
    SCOPED_TRACE(c.duration.halfSeconds());
    const ChargeResult result =
        docomoCharge(c.duration, Hokkaido, Hokkaido, NetworkKind::Pdc800MHz, LongTalk800);
    // A call inside Hokkaido gets a short-distance row; the adjacent Hokkaido to Aomori call below
    // expects none.
    EXPECT_EQ(result.shortDistanceRow, c.shortDistance);
  }
}

TEST(DocomoMinuteStep, SplitsFixedLinesInsideHokkaido) {
  const ChargeResult minute =
      docomoCharge({60, false}, Hokkaido, Hokkaido, NetworkKind::Pdc800MHz, LongTalk800);
  // The fixed row differs from the short-distance row for the same call (34 against 30 in the
  // first column), so fixed lines inside Hokkaido are priced from a row of their own.
  EXPECT_EQ(minute.fixedRow, (ChargeRow{34, 28, 22, 16}));
  const ChargeResult halfOver =
      docomoCharge({60, true}, Hokkaido, Hokkaido, NetworkKind::Pdc800MHz, LongTalk800);
  // A half second over the minute adds a second minute: 34 + 30 = 64 in the first column.
  EXPECT_EQ(halfOver.fixedRow, (ChargeRow{64, 50, 42, 31}));
}

// Unlike the minute-step plan, PlanA's unit rounding gives zero units for a zero-length call, so
// every row is 0.
TEST(DocomoUnits, ALengthOfZeroCostsNothing) {
  const ChargeResult result = docomoCharge({0, false}, Osaka, Osaka, NetworkKind::Pdc800MHz, PlanA);
  EXPECT_EQ(result.fixedRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(result.phsRow, (ChargeRow{0, 0, 0, 0}));
}

TEST(DocomoUnits, PricesPlanAInsideTheCallingPrefecture) {
  // 60/23.5 = 2.55 rounds up to 3 units of 10 yen, giving 30. The longer unit times of the other
  // columns give 2 units, or 20.
  EXPECT_EQ(docomoCharge({60, false}, Osaka, Osaka, NetworkKind::Pdc800MHz, PlanA).fixedRow,
            (ChargeRow{30, 20, 20, 20}));
  // 47 s is exactly two units of 23.5 s.
  EXPECT_EQ(docomoCharge({47, false}, Osaka, Osaka, NetworkKind::Pdc800MHz, PlanA).fixedRow[0], 20);
  // With the half-second flag the call lasts 47.5 s, which exceeds two units and rounds up to
  // three, giving 30.
  EXPECT_EQ(docomoCharge({47, true}, Osaka, Osaka, NetworkKind::Pdc800MHz, PlanA).fixedRow[0], 30);
}

TEST(DocomoArea, AnAdjacentPrefectureIsNear) {
  const ChargeResult result =
      docomoCharge({60, false}, Hokkaido, Aomori, NetworkKind::Pdc800MHz, PlanA);
  // An adjacent prefecture counts as near, not short distance, so this row stays empty.
  EXPECT_FALSE(result.shortDistanceRow.has_value());
  // 60/17.5 rounds up to 4 units, 60/22.5 and 60/25.5 to 3, and 60/35 to 2, each at 10 yen.
  EXPECT_EQ(result.fixedRow, (ChargeRow{40, 30, 30, 20}));  // 17.5 / 22.5 / 25.5 / 35 s
  EXPECT_EQ(result.sameGroupMobile->group, CompanyGroup::Docomo);
  // 60/14.5 = 4.1 rounds up to 5 units, giving 50.
  EXPECT_EQ(result.sameGroupMobile->row, (ChargeRow{50, 30, 30, 20}));  // 14.5 / 23.5 / ...
}

TEST(DocomoArea, AFarPrefectureHasNoSameGroupMobileRow) {
  const ChargeResult result =
      docomoCharge({60, false}, Tokyo, Osaka, NetworkKind::Pdc800MHz, PlanA);
  // 60/16 rounds up to 4 units, 60/20 is exactly 3, and 60/22.5 and 60/31.5 round up to 3 and 2.
  // The yen match the near case even though the unit times differ.
  EXPECT_EQ(result.fixedRow, (ChargeRow{40, 30, 30, 20}));  // 16 / 20 / 22.5 / 31.5 s
  EXPECT_FALSE(result.sameGroupMobile.has_value());
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{50, 30, 30, 20}));  // 14.5 / 23.5 / 26.5 / 36.5 s
}

// The called prefectures are the same and only the caller changes. Okayama gets a same-group row
// to both Hyogo and Kagawa, Shimane to neither, so adjacency here depends on the calling
// prefecture.
TEST(DocomoArea, ChugokuNeighboursDependOnTheCallingPrefecture) {
  EXPECT_EQ(docomoCharge({60, false}, Okayama, Hyogo, NetworkKind::Pdc800MHz, PlanA)
                .sameGroupMobile->group,
            CompanyGroup::Docomo);
  EXPECT_FALSE(docomoCharge({60, false}, Shimane, Hyogo, NetworkKind::Pdc800MHz, PlanA)
                   .sameGroupMobile.has_value());
  EXPECT_EQ(docomoCharge({60, false}, Okayama, Kagawa, NetworkKind::Pdc800MHz, PlanA)
                .sameGroupMobile->group,
            CompanyGroup::Docomo);
  EXPECT_FALSE(docomoCharge({60, false}, Shimane, Kagawa, NetworkKind::Pdc800MHz, PlanA)
                   .sameGroupMobile.has_value());
}

TEST(DocomoArea, OneAndAHalfGigahertzIsOutOfAreaWhereTheServingCompanyLacksIt) {
  const ChargeResult result =
      docomoCharge({60, false}, Aomori, Tokyo, NetworkKind::Pdc1500MHz, PlanA, DocomoCentral);
  // An out-of-area call leaves every row at zero rather than pricing it.
  EXPECT_EQ(result.status, ChargeStatus::OutOfArea);
  EXPECT_EQ(result.fixedRow, (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{0, 0, 0, 0}));
  // The same listed company and network calling from Osaka is charged, so availability follows the
  // calling prefecture, not the listed company.
  EXPECT_EQ(
      docomoCharge({60, false}, Osaka, Tokyo, NetworkKind::Pdc1500MHz, PlanA, DocomoCentral).status,
      ChargeStatus::Charged);
}

TEST(DocomoPlans, KyushuListsFivePlansAndIsPricedByTheServingCompany) {
  // Kyushu's Pdc800MHz list has five plans, renames the first two and has no 長得プラン.
  EXPECT_EQ(names(docomoPlanNames(DocomoKyushu, NetworkKind::Pdc800MHz)),
            (std::vector<std::string>{"ベーシックプラン(プランA)", "パーソナルプラン(プランB)",
                                      "おはなしプラスBIG", "おはなしプラスL", "おはなしプラスM"}));
  // Listed company NTTドコモ九州, calling from 大阪府: NTTドコモ関西's tables.
  EXPECT_EQ(
      docomoCharge({60, false}, Osaka, Osaka, NetworkKind::Pdc800MHz, PlanA, DocomoKyushu).fixedRow,
      (ChargeRow{30, 20, 20, 20}));
}

TEST(DocomoPlans, ListsPlansPerRadioSystem) {
  EXPECT_EQ(names(docomoPlanNames(DocomoHokkaido, NetworkKind::Pdc800MHz)),
            (std::vector<std::string>{"プランA", "プランB", "おはなしプラスBIG", "おはなしプラスL",
                                      "おはなしプラスM", "長得プラン"}));
  EXPECT_EQ(
      names(docomoPlanNames(DocomoTokai, NetworkKind::Pdc1500MHz)),
      (std::vector<std::string>{"プランA", "プランC", "プランD", "おはなしプラスS", "長得プラン"}));
  // Combinations with no plan list return an empty optional rather than an empty list.
  EXPECT_FALSE(docomoPlanNames(DocomoHokkaido, NetworkKind::Pdc1500MHz).has_value());
  EXPECT_FALSE(docomoPlanNames(DocomoCentral, NetworkKind::AnalogTacs).has_value());
  EXPECT_FALSE(docomoPlanNames(DocomoCentral, NetworkKind::CdmaOne).has_value());
}

// A company, network and plan index with the basicCharge and includedCharge that docomoPlanFee
// must return.
struct FeeCase {
  CompanyId company;
  NetworkKind network;
  int plan;
  std::int16_t basic;
  std::int16_t included;
};

TEST(DocomoPlans, PlanFeesFollowTheCompanyAndPlan) {
  for (const FeeCase& c : {FeeCase{DocomoHokkaido, NetworkKind::Pdc800MHz, 2, 9100, 6100},
                           FeeCase{DocomoTohoku, NetworkKind::Pdc800MHz, 2, 9000, 6000},
                           FeeCase{DocomoTohoku, NetworkKind::Pdc800MHz, 3, 5600, 2700},
                           FeeCase{DocomoCentral, NetworkKind::Pdc800MHz, 4, 4100, 1300},
                           FeeCase{DocomoTokai, NetworkKind::Pdc800MHz, 3, 5300, 2400},
                           FeeCase{DocomoTokai, NetworkKind::Pdc800MHz, 4, 3600, 800},
                           FeeCase{DocomoKansai, NetworkKind::Pdc800MHz, 2, 8800, 5800},
                           FeeCase{DocomoKansai, NetworkKind::Pdc800MHz, 3, 5200, 2300},
                           FeeCase{DocomoChugoku, NetworkKind::Pdc800MHz, 4, 3900, 1100},
                           FeeCase{DocomoShikoku, NetworkKind::Pdc800MHz, 4, 3800, 1000},
                           FeeCase{DocomoKyushu, NetworkKind::Pdc800MHz, 3, 5500, 2600},
                           FeeCase{DocomoHokuriku, NetworkKind::Pdc800MHz, 1, 3500, 200},
                           FeeCase{DocomoHokuriku, NetworkKind::Pdc800MHz, 5, 4500, 0},
                           FeeCase{DocomoCentral, NetworkKind::Pdc1500MHz, 1, 2700, 0},
                           FeeCase{DocomoKansai, NetworkKind::Pdc1500MHz, 3, 2900, 1300},
                           FeeCase{DocomoTokai, NetworkKind::Pdc1500MHz, 4, 3400, 0}}) {
    // Labels each table-driven failure with company, network and plan.
    SCOPED_TRACE(testing::Message() << c.company << "/" << c.network << "/" << c.plan);
    const std::optional<PlanFee> fee = docomoPlanFee({c.company, c.network, c.plan, std::nullopt});
    // ASSERT ends this iteration before the dereferences below could touch an empty optional.
    ASSERT_TRUE(fee.has_value());
    EXPECT_EQ(fee->basicCharge, c.basic);
    EXPECT_EQ(fee->includedCharge, c.included);
  }
  // Combinations without a plan list have no fee either.
  EXPECT_FALSE(
      docomoPlanFee({DocomoHokkaido, NetworkKind::Pdc1500MHz, 0, std::nullopt}).has_value());
  EXPECT_FALSE(docomoPlanFee({DocomoKansai, NetworkKind::AnalogTacs, 0, std::nullopt}).has_value());
}

TEST(DocomoTokai, TalkPlusPlansUseTheirOwnUnitsAndTenYenPhs) {
  const ChargeResult result =
      docomoCharge({60, false}, Aichi, Mie, NetworkKind::Pdc800MHz, TalkPlusL);
  // 60/26.5 = 2.26 rounds up to 3 units at 13 yen, giving 39 in every column.
  EXPECT_EQ(result.fixedRow, (ChargeRow{39, 39, 39, 39}));  // 26.5 s at 13 yen
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{39, 39, 39, 39}));
  // 60/12 is exactly 5 units, giving 50. 60/16 = 3.75 rounds up to 4, giving 40.
  EXPECT_EQ(result.phsRow, (ChargeRow{50, 40, 40, 40}));  // 12 / 16 s at 10 yen
}

TEST(DocomoTokai, OneAndAHalfGigahertzPlanDPricesPhsAtTenYen) {
  const ChargeResult result = docomoCharge({60, false}, Aichi, Mie, NetworkKind::Pdc1500MHz, PlanD);
  // 60/16.5 rounds up to 4 units, giving 40. 60/21 rounds up to 3, giving 30.
  EXPECT_EQ(result.phsRow, (ChargeRow{40, 30, 30, 30}));    // 16.5 / 21 s at 10 yen
  // 60/20 is exactly 3 units, giving 45. The other columns round up to 2 units, giving 30.
  EXPECT_EQ(result.fixedRow, (ChargeRow{45, 30, 30, 30}));  // 20 / 33.5 / 36.5 / 50 s at 15
}

TEST(DocomoTokai, OneAndAHalfGigahertzLongTalkPricesPhsByTheMinute) {
  // Minute pricing bills a full first minute even for this 30 s call.
  EXPECT_EQ(docomoCharge({30, false}, Aichi, Mie, NetworkKind::Pdc1500MHz, LongTalk1500).phsRow,
            (ChargeRow{36, 29, 29, 29}));
}

TEST(DocomoShikoku, TalkPlusPlansUse27SecondUnits) {
  const ChargeResult result =
      docomoCharge({54, false}, Kagawa, Kagawa, NetworkKind::Pdc800MHz, TalkPlusL);
  // 54 s fills exactly two units, so nothing is rounded up.
  EXPECT_EQ(result.fixedRow, (ChargeRow{26, 26, 26, 26}));  // two units of 27 s at 13 yen
  // 54/16.5 = 3.3 rounds up to 4 units and 54/21 = 2.6 rounds up to 3. At 13 yen that gives 52 and
  // 39.
  EXPECT_EQ(result.phsRow, (ChargeRow{52, 39, 39, 39}));    // 16.5 / 21 s
}

// 32.6 s in one band of NTTドコモ北陸's same-group mobile row, stored as the nearest float.
TEST(DocomoTables, HokurikuKeeps32Point6AsAFloat) {
  // Comparing against the 32.6f literal requires the stored value to be exactly that float.
  EXPECT_EQ(
      docomo::unitTable(NetworkKind::Pdc800MHz, DocomoHokuriku)[index(RateRow::SameGroupMobile)][2],
      32.6f);
  // 32.6f lies just below 32.6, so ten units reach 325.99998 s. A 325.5 s call fits in ten units
  // of 10 yen.
  EXPECT_EQ(docomoCharge({325, true}, Toyama, Ishikawa, NetworkKind::Pdc800MHz, PlanA)
                .sameGroupMobile->row[2],
            100);
  // At 326 s the call spills past ten float-sized units into an eleventh. The expected 110 depends
  // on the stored float, not on the decimal 32.6.
  EXPECT_EQ(docomoCharge({326, false}, Toyama, Ishikawa, NetworkKind::Pdc800MHz, PlanA)
                .sameGroupMobile->row[2],
            110);
}

// Each pinned row holds one unit time in seconds per column, selected through index(RateRow).
TEST(DocomoTables, PinCharacteristicUnitTimes) {
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoHokkaido)[index(RateRow::Phs)],
            (UnitTimeRow{14, 19.5f, 19.5f, 19.5f}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoTohoku)[index(RateRow::SamePrefecture)],
            (UnitTimeRow{19, 30.5f, 34.5f, 47.5f}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoTohoku)[index(RateRow::Far)],
            (UnitTimeRow{12.5f, 20, 22.5f, 31.5f}));
  EXPECT_EQ(
      docomo::unitTable(NetworkKind::Pdc800MHz, DocomoHokuriku)[index(RateRow::SamePrefecture)],
      (UnitTimeRow{23, 32.5f, 36.5f, 50}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoKansai)[index(RateRow::Near)],
            (UnitTimeRow{21.5f, 29, 32.5f, 45}));
  EXPECT_EQ(
      docomo::unitTable(NetworkKind::Pdc800MHz, DocomoChugoku)[index(RateRow::SameGroupMobile)],
      (UnitTimeRow{17, 27.5f, 31, 42.5f}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoChugoku)[index(RateRow::Phs)],
            (UnitTimeRow{16.5f, 20, 20, 20}));
  EXPECT_EQ(
      docomo::unitTable(NetworkKind::Pdc800MHz, DocomoShikoku)[index(RateRow::SamePrefecture)],
      (UnitTimeRow{22.5f, 32.5f, 36.5f, 50}));
  EXPECT_EQ(
      docomo::unitTable(NetworkKind::Pdc800MHz, DocomoShikoku)[index(RateRow::SameGroupMobile)],
      (UnitTimeRow{17.5f, 28.5f, 32, 44}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoKyushu)[index(RateRow::SamePrefecture)],
            (UnitTimeRow{23.5f, 32.5f, 36.5f, 50}));
  // DocomoCentral and DocomoTokai must carry equal Pdc800MHz tables, so editing only one of them
  // fails here.
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc800MHz, DocomoCentral),
            docomo::unitTable(NetworkKind::Pdc800MHz, DocomoTokai));
  EXPECT_EQ(
      docomo::unitTable(NetworkKind::Pdc1500MHz, DocomoKansai)[index(RateRow::SamePrefecture)],
      (UnitTimeRow{26, 43.5f, 47.5f, 58}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc1500MHz, DocomoKansai)[index(RateRow::Near)],
            (UnitTimeRow{21.5f, 33.5f, 36.5f, 50}));
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc1500MHz, DocomoCentral)[index(RateRow::OtherMobile)],
            (UnitTimeRow{20, 37, 37, 51.5f}));
  // The same sharing holds for Pdc1500MHz.
  EXPECT_EQ(docomo::unitTable(NetworkKind::Pdc1500MHz, DocomoCentral),
            docomo::unitTable(NetworkKind::Pdc1500MHz, DocomoTokai));
}

TEST(DocomoTables, PinCharacteristicMinuteCharges) {
  // Each minute-table entry carries first, second and further arrays of four yen amounts. These
  // are the parts the DocomoMinuteStep tests add up.
  const auto row = [](NetworkKind network, CompanyId serving, RateRow rateRow) {
    return docomo::minuteTable(network, serving)[index(rateRow)];
  };
  using Yen = std::array<std::int16_t, 4>;
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoChugoku, RateRow::SameGroupMobile).second,
            (Yen{34, 15, 19, 14}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoKansai, RateRow::SamePrefecture).first,
            (Yen{24, 13, 13, 13}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoKansai, RateRow::Far).further, (Yen{30, 20, 21, 17}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoTokai, RateRow::Phs).further, (Yen{27, 22, 22, 22}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoHokuriku, RateRow::Near).first,
            (Yen{30, 25, 20, 15}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoKyushu, RateRow::OtherMobile).further,
            (Yen{33, 19, 19, 15}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoTohoku, RateRow::Far).first, (Yen{53, 33, 29, 21}));
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoHokkaido, RateRow::OtherMobile).second,
            (Yen{45, 25, 22, 17}));
  // Shikoku's further-minute charge is the same for same-prefecture and near calls.
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoShikoku, RateRow::SamePrefecture).further,
            row(NetworkKind::Pdc800MHz, DocomoShikoku, RateRow::Near).further);
  EXPECT_EQ(row(NetworkKind::Pdc800MHz, DocomoCentral, RateRow::OtherMobile).further,
            (Yen{30, 19, 16, 12}));
  EXPECT_EQ(row(NetworkKind::Pdc1500MHz, DocomoKansai, RateRow::Phs).further,
            (Yen{33, 24, 24, 24}));
  EXPECT_EQ(row(NetworkKind::Pdc1500MHz, DocomoTokai, RateRow::Far).further, (Yen{26, 21, 17, 13}));
  EXPECT_EQ(row(NetworkKind::Pdc1500MHz, DocomoTokai, RateRow::SameGroupMobile).first,
            (Yen{30, 18, 15, 10}));
  EXPECT_EQ(row(NetworkKind::Pdc1500MHz, DocomoCentral, RateRow::Near).further,
            (Yen{20, 10, 10, 7}));
}

}  // namespace
}  // namespace tarivo

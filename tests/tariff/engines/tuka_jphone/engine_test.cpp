/*
 * Checks the engine for the ツーカー and J-フォン companies on the Pdc1500MHz system through
 * computeCharge and the plan and fee lookups. The exhaustive tests walk every subscriber in
 * TukaJphoneCompanies, every calling prefecture and every block that blocksOf returns, and resolve
 * the company that carries the block. They then either look up the plan's tariff record in that
 * company's column or price calls with it. The remaining tests pin single calls, 100 s by default,
 * checking the chosen rate rows, the same-group row's company group, the allowance flag and the
 * table format handed to the report.
 */
#include "tariff/engines/tuka_jphone/engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/listed.h"
#include "support/printing.h"
#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/engines/tuka_jphone/routines.h"
#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/plan_walk.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

using support::listed;
using tuka_jphone::TukaJphoneCompanies;

// Default length for charge(); 100 s is not a whole number of 30 s or 60 s units, so started
// partial units show in the expected rows.
constexpr CallDuration HundredSeconds = {100, false};

// The company that carries the calls of a block the report shows.
CompanyId servingCompany(const Block& block) {
  // A roaming partner takes precedence over the block's serving company, which replaces the
  // subscriber only when set; a block with neither is carried by the subscriber itself.
  return block.partner ? *block.partner : block.serving.value_or(block.company);
}

int planCount(CompanyId company) {
  // Dereferences the optional without a check, so it is only called with subscribers from
  // TukaJphoneCompanies.
  return static_cast<int>(planNames(company, NetworkKind::Pdc1500MHz)->size());
}

ChargeResult charge(CompanyId company, int plan, Prefecture calling, Prefecture called,
                    std::optional<CompanyId> partner = std::nullopt,
                    CallDuration duration = HundredSeconds) {
  // Every call made through this helper uses Pdc1500MHz, the only system for which these companies
  // list plans.
  return computeCharge({duration, calling, called},
                       {company, NetworkKind::Pdc1500MHz, plan, partner});
}

TEST(TukaJphonePlans, AreListedForTheDigital15GHzSystemOnly) {
  const std::optional<PlanNameList> tukaTokyo = planNames(TukaTokyo, NetworkKind::Pdc1500MHz);
  ASSERT_TRUE(tukaTokyo.has_value());
  // Equal data pointers show that planNames hands out a view over the tables' own plan list rather
  // than a copy of it.
  EXPECT_EQ(tukaTokyo->data(), tuka_jphone::planList(TukaTokyo).data());
  EXPECT_EQ(tukaTokyo->size(), tuka_jphone::planList(TukaTokyo).size());
  EXPECT_STREQ((*tukaTokyo)[0], "ファーストプラン");
  EXPECT_STREQ((*planNames(JphoneKyushu, NetworkKind::Pdc1500MHz))[7], "スーパービジネスプラン");
  // Plan 6 of ジェイフォン東海 has a fee; index 9, checked below, is past its list and gets none.
  const std::optional<PlanFee> fee =
      planFee({JphoneTokai, NetworkKind::Pdc1500MHz, 6, std::nullopt});
  ASSERT_TRUE(fee.has_value());
  EXPECT_EQ(fee->basicCharge, 14500);
  EXPECT_EQ(fee->includedCharge, 8100);
  for (NetworkKind network :
       {NetworkKind::AnalogTacs, NetworkKind::Pdc800MHz, NetworkKind::CdmaOne}) {
    EXPECT_FALSE(planNames(JphoneTokai, network).has_value());
    EXPECT_FALSE(planFee({JphoneTokai, network, 0, std::nullopt}).has_value());
  }
  EXPECT_FALSE(planFee({JphoneTokai, NetworkKind::Pdc1500MHz, 9, std::nullopt}).has_value());
}

TEST(TukaJphoneCharge, IsNotServedOnAnotherRadioSystem) {
  // Pdc800MHz is outside these companies' system, so the result keeps its zeroed rows and no
  // same-group row.
  const ChargeResult result = computeCharge({HundredSeconds, Tokyo, Tokyo},
                                            {JphoneTokyo, NetworkKind::Pdc800MHz, 0, std::nullopt});
  EXPECT_EQ(result.status, ChargeStatus::NotServed);
  EXPECT_FALSE(result.sameGroupMobile.has_value());
  EXPECT_EQ(result.fixedRow, (ChargeRow{}));
  EXPECT_EQ(result.phsRow, (ChargeRow{}));
}

// A ツーカー plan carried by a J-フォン(旧デジタルホン) company has no tariff; the roaming
// rules never produce this pair, and the engine must not price it.
TEST(TukaJphoneCharge, IsNotServedWhereThePlanHasNoTariff) {
  const ChargeResult result = charge(TukaTokyo, 3, Tokyo, Tokyo, JphoneTokyo);
  EXPECT_EQ(result.status, ChargeStatus::NotServed);
  // Even when the call is not served, the result reports the Plain table format alongside zero
  // rows.
  EXPECT_EQ(result.tableFormat, TableFormat::Plain);
  EXPECT_EQ(result.fixedRow, (ChargeRow{}));
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{}));
}

// Every plan that a report can show, in every block the report can show it in, has a
// tariff that its routine can price.
TEST(TukaJphoneCharge, FindsATariffForEveryReachablePlan) {
  using namespace tuka_jphone;
  for (const CompanyId subscriber : allCompanies()) {
    // Subscribers handled by other engines are skipped.
    if (!TukaJphoneCompanies.contains(subscriber)) {
      continue;
    }
    for (const Prefecture calling : allPrefectures()) {
      for (const Block& block : blocksOf(subscriber, calling)) {
        const CompanyId serving = servingCompany(block);
        // Whatever block a ツーカー or J-フォン subscriber is in, the carrying company must belong to the
        // same set, because the tariff record is looked up in that company's column.
        ASSERT_TRUE(TukaJphoneCompanies.contains(serving));
        for (int plan = 0; plan < planCount(subscriber); ++plan) {
          SCOPED_TRACE(testing::Message() << "subscriber " << subscriber << " calling " << calling
                                          << " serving " << serving << " plan " << plan);
          const std::optional<TariffRecord>& record =
              tariffRecord(plans(subscriber)[plan].tariff, serving);
          ASSERT_TRUE(record.has_value());
          const RateTable& rates = rateTable(record->rateTable);
          // Routines that read a rate table need all four rows, Near, Far, OtherMobile and Phs;
          // every other routine must carry no table at all.
          switch (record->routine) {
            case ChargeRoutine::UnitsFromRates:
            case ChargeRoutine::PricesFromRates:
            case ChargeRoutine::StretchedFirstBand:
            case ChargeRoutine::FortyYenMinute:
            case ChargeRoutine::ThirtyYenMinute:
              EXPECT_TRUE(record->rateTable.has_value());
              for (const RateRow row :
                   {RateRow::Near, RateRow::Far, RateRow::OtherMobile, RateRow::Phs}) {
                EXPECT_TRUE(rates[index(row)].has_value()) << "rate row " << row;
              }
              break;
            default:
              EXPECT_FALSE(record->rateTable.has_value());
              break;
          }
          // For PricesFromRates the parameters are unit lengths in seconds, which calls are
          // divided into, so each one must be at least 1.
          if (record->routine == ChargeRoutine::PricesFromRates) {
            for (const std::int16_t seconds : record->parameters) {
              EXPECT_GE(seconds, 1);
            }
          }
          // For FlatRate parameter 1 is the unit length in seconds (10 yen per 6 s in the routines
          // test), so a length of 0 could not count units.
          if (record->routine == ChargeRoutine::FlatRate) {
            EXPECT_GE(record->parameters[1], 1);
          }
        }
      }
    }
  }
}

// ツーカーセルラー東京 has no company of its own in 大阪府: ツーカーホン関西 carries the call
// at its own rates (table 2: no same-prefecture row, so the near row applies).
TEST(TukaJphoneCharge, ChargesASisterCompanysCallByTheSistersColumn) {
  const ChargeResult result = charge(TukaTokyo, 1, Osaka, Osaka);
  EXPECT_EQ(result.status, ChargeStatus::Charged);
  EXPECT_EQ(result.fixedRow, (ChargeRow{50, 40, 30, 20}));
  EXPECT_EQ(result.phsRow, (ChargeRow{80, 50, 50, 50}));
  // The same-group row names ツーカー, the group of the sister company that carries the call.
  EXPECT_EQ(result.sameGroupMobile->group, CompanyGroup::Tuka);
}

TEST(TukaJphoneCharge, ChargesEachRoamingBlockByItsPartnersColumn) {
  // ジェイフォン九州 in 東京都: the same rates, but the same-group row belongs to the
  // partner's group.
  EXPECT_EQ(listed(roamingPartners(JphoneKyushu, Tokyo)),
            (std::vector<CompanyId>{JphoneTokyo, TukaTokyo}));
  // Only the partner differs between these two calls, yet the same-group row's group changes with
  // it.
  EXPECT_EQ(charge(JphoneKyushu, 0, Tokyo, Tokyo, JphoneTokyo).sameGroupMobile->group,
            CompanyGroup::JphoneDigitalPhone);
  EXPECT_EQ(charge(JphoneKyushu, 0, Tokyo, Tokyo, TukaTokyo).sameGroupMobile->group,
            CompanyGroup::Tuka);

  // ジェイフォン北海道's スーパーローコールプラン: on ジェイフォン東京 80 yen a unit of 30 s
  // (60 s outside weekday daytime) and no same-group row; on ツーカーセルラー東京 30 yen a
  // unit of its own same-prefecture row.
  const ChargeResult onJphone = charge(JphoneHokkaido, 3, Tokyo, Tokyo, JphoneTokyo);
  // 100 s in 30 s units is four units, 320 yen in the first band; in 60 s units it is two units,
  // 160 yen.
  EXPECT_EQ(onJphone.fixedRow, (ChargeRow{320, 160, 160, 160}));
  EXPECT_FALSE(onJphone.sameGroupMobile.has_value());
  const ChargeResult onTuka = charge(JphoneHokkaido, 3, Tokyo, Tokyo, TukaTokyo);
  // At 30 yen a unit this is five units in the first band, 150 yen, and three in the last band, 90
  // yen.
  EXPECT_EQ(onTuka.fixedRow, (ChargeRow{150, 120, 120, 90}));
  EXPECT_EQ(onTuka.sameGroupMobile->group, CompanyGroup::Tuka);
}

// スタンダードプラン of ジェイフォン関西 is priced by table 5 at home and by ジェイフォン東京's
// table 3, which has a same-prefecture row, in 東京都.
TEST(TukaJphoneCharge, PricesCallsWithinThePrefectureByTheSamePrefectureRowWherePresent) {
  const ChargeResult atHome = charge(JphoneKansai, 0, Osaka, Osaka);
  EXPECT_EQ(atHome.fixedRow, (ChargeRow{50, 40, 30, 20}));
  EXPECT_EQ(atHome.sameGroupMobile->group, CompanyGroup::JphoneDigitalPhone);
  const ChargeResult inTokyo = charge(JphoneKansai, 0, Tokyo, Tokyo);
  // Only the last two bands differ from the price at home: 40 and 30 against 30 and 20.
  EXPECT_EQ(inTokyo.fixedRow, (ChargeRow{50, 40, 40, 30}));
  EXPECT_EQ(inTokyo.sameGroupMobile->group, CompanyGroup::JphoneDigitalPhone);
}

// ジェイフォン東京's スタンダードプラン from 東京都, table 3.
TEST(TukaJphoneCharge, ChoosesTheRowsByHowFarTheCalledPrefectureLies) {
  struct Case {
    Prefecture called;
    ChargeRow fixed;
    std::optional<CompanyGroup> sameGroupMobile;
  };
  // Only the fixed row's first band separates the same prefecture from the own area, 50 against
  // 70; the same-group row appears only inside the own area and is the same in every case that has
  // it.
  const Case cases[] = {
      {Tokyo, {50, 40, 40, 30}, CompanyGroup::JphoneDigitalPhone},  // same prefecture
      {Chiba, {70, 40, 40, 30}, CompanyGroup::JphoneDigitalPhone},  // own area: apart
      {Aichi, {70, 40, 40, 30}, std::nullopt},     // adjacent: near, but all mobiles alike
      {Osaka, {80, 50, 50, 40}, std::nullopt},     // far
      {Hokkaido, {80, 50, 50, 40}, std::nullopt},  // far
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "called " << c.called);
    const ChargeResult result = charge(JphoneTokyo, 0, Tokyo, c.called);
    EXPECT_EQ(result.status, ChargeStatus::Charged);
    EXPECT_EQ(result.fixedRow, c.fixed);
    if (c.sameGroupMobile) {
      EXPECT_EQ(result.sameGroupMobile, (GroupMobileRow{*c.sameGroupMobile, {70, 40, 40, 30}}));
    } else {
      EXPECT_FALSE(result.sameGroupMobile.has_value());
    }
    // Other-mobile and PHS rows do not depend on the called prefecture.
    EXPECT_EQ(result.otherMobileRow, (ChargeRow{70, 50, 40, 30}));
    EXPECT_EQ(result.phsRow, (ChargeRow{80, 50, 50, 50}));
  }
}

// A tariff without rate rows never has calls within the prefecture or own-group mobiles
// priced apart.
TEST(TukaJphoneCharge, NeverPricesSameGroupMobilesApartWithoutRateRows) {
  const ChargeResult result = charge(TukaTokyo, 4, Tokyo, Tokyo);
  EXPECT_FALSE(result.sameGroupMobile.has_value());
  // しゃべロープラン, whose table format is WeekdayExceptLunch in the format test, gives one row that is
  // used for fixed lines, mobiles and PHS alike.
  EXPECT_EQ(result.fixedRow, (ChargeRow{80, 80, 68, 68}));
  EXPECT_EQ(result.otherMobileRow, result.fixedRow);
  EXPECT_EQ(result.phsRow, result.fixedRow);
}

TEST(TukaJphoneCharge, MarksTalkPackSOfJphoneKansaiOnlyOnAnotherCompanysNetwork) {
  // Plan 4 of ジェイフォン関西 is flagged only when calling from outside 大阪府, whether a sister company or
  // a partner carries the call. Plan 5, other companies' plan 4, and another subscriber roaming on
  // ジェイフォン関西 are not flagged.
  EXPECT_FALSE(charge(JphoneKansai, 4, Osaka, Osaka).notInAllowance);
  EXPECT_TRUE(charge(JphoneKansai, 4, Tokyo, Osaka).notInAllowance);
  EXPECT_TRUE(charge(JphoneKansai, 4, Hokkaido, Osaka, JphoneHokkaido).notInAllowance);
  EXPECT_FALSE(charge(JphoneKansai, 5, Tokyo, Osaka).notInAllowance);
  EXPECT_FALSE(charge(JphoneTokai, 4, Osaka, Osaka).notInAllowance);
  EXPECT_FALSE(charge(TukaTokyo, 4, Osaka, Osaka).notInAllowance);
  EXPECT_FALSE(charge(JphoneKyushu, 4, Osaka, Osaka, JphoneKansai).notInAllowance);
}

TEST(TukaJphoneCharge, HandsTheTariffsTableFormatToTheReport) {
  struct Case {
    CompanyId company;
    int plan;
    Prefecture calling;
    std::optional<CompanyId> partner;
    TableFormat tableFormat;
  };
  using enum TableFormat;
  const Case cases[] = {
      {TukaTokyo, 0, Tokyo, std::nullopt, Day17Night19},        // ファーストプラン
      {TukaTokyo, 4, Tokyo, std::nullopt, WeekdayExceptLunch},  // しゃべロープラン
      {TukaTokyo, 7, Tokyo, std::nullopt, Day7Night21},         // しゃべらナイトプラン
      {TukaTokyo, 5, Tokyo, std::nullopt, WeekdayLunch},        // しゃべロービッグプラン
      {TukaKansai, 4, Osaka, std::nullopt, WeekdayDay9To17},    // フリートークL
      {JphoneTokyo, 7, Tokyo, std::nullopt, Daily8To20},        // ビジネスパックバリュー
      {JphoneTokai, 8, Aichi, std::nullopt, Daily8To17},        // デイタイムパック
      {JphoneHokkaido, 3, Osaka, TukaKansai, BusinessTime},  // スーパーローコールプラン
      {JphoneHokkaido, 3, Osaka, JphoneKansai, Plain},
  };
  for (const Case& c : cases) {
    // Calling and called prefecture are the same; the format comes from the tariff record chosen,
    // so ジェイフォン北海道's plan 3 reports BusinessTime on ツーカーホン関西 and Plain on ジェイフォン関西.
    EXPECT_EQ(charge(c.company, c.plan, c.calling, c.calling, c.partner).tableFormat, c.tableFormat)
        << "company " << c.company << " plan " << c.plan;
  }
}

// しゃべらナイトプラン: one stepped tariff for every kind of call.
TEST(TukaJphoneCharge, ChargesEveryKindOfCallAlikeUnderTheSteppedTariff) {
  const ChargeResult result = charge(TukaTokyo, 7, Tokyo, Osaka, std::nullopt, {181, false});
  // Matches the 181 s row of the routine seven test, where the stepped tariff gives the same row
  // for every destination kind.
  EXPECT_EQ(result.fixedRow, (ChargeRow{175, 90, 100, 40}));
  EXPECT_EQ(result.otherMobileRow, result.fixedRow);
  EXPECT_EQ(result.phsRow, result.fixedRow);
}

// Every company, calling and called prefecture, block and plan at the shortest and longest
// calls: each is priced, with no negative or overflowing amounts (the sanitizer build
// checks the arithmetic itself).
TEST(TukaJphoneCharge, PricesEveryReachableCallUpToTheLongestLength) {
  // A zero-length call, a long whole-second call, and one half a second shorter that sets the
  // half-second flag: 63244800 and 63244799 half seconds.
  const CallDuration lengths[] = {{0, false}, {31622400, false}, {31622399, true}};
  for (const CompanyId subscriber : allCompanies()) {
    if (!tuka_jphone::TukaJphoneCompanies.contains(subscriber)) {
      continue;
    }
    const int plans = planCount(subscriber);
    for (const Prefecture calling : allPrefectures()) {
      for (const Block& block : blocksOf(subscriber, calling)) {
        const std::optional<CompanyId> partner = block.partner;
        // A same-group row, when present, must belong to the group of the company carrying the
        // block.
        const CompanyGroup servingGroup = groupOf(servingCompany(block));
        for (const Prefecture called : allPrefectures()) {
          for (int plan = 0; plan < plans; ++plan) {
            for (const CallDuration& length : lengths) {
              const ChargeResult result =
                  charge(subscriber, plan, calling, called, partner, length);
              // Zero-length calls may cost nothing, but every band of a long call must cost
              // something.
              const bool longest = length.wholeSeconds() > 0;
              // A sound result is charged and has no daily basic charge, own-network PHS row or
              // short-distance row, and its same-group row, if any, is in the serving group.
              bool sound =
                  result.status == ChargeStatus::Charged &&
                  (!result.sameGroupMobile || result.sameGroupMobile->group == servingGroup) &&
                  result.dailyBasicCharge == 0 && !result.ownNetworkPhsRow &&
                  !result.shortDistanceRow;
              // Pointers let one loop walk all three rows; each row iterates as its four band
              // amounts.
              for (const ChargeRow* row :
                   {&result.fixedRow, &result.otherMobileRow, &result.phsRow}) {
                for (std::int32_t amount : *row) {
                  sound = sound && (longest ? amount > 0 : amount >= 0);
                }
              }
              if (!sound) {
                // An absent partner prints as -1.
                ADD_FAILURE() << "subscriber " << subscriber << " calling " << calling
                              << " partner " << (partner ? index(*partner) : -1) << " called "
                              << called << " plan " << plan << " length " << length.halfSeconds()
                              << " half seconds";
                // Stops at the first unsound result, so one fault is reported once instead of for
                // every remaining combination of the nested loops.
                return;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarivo

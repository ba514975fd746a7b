#include "tariff/engines/tuka_jphone/engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/id_lists.h"
#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/engines/tuka_jphone/routines.h"
#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using support::listed;

constexpr CallDuration HundredSeconds = {100, 0};

// The partners the report passes for a subscriber calling from a prefecture: its roaming
// partners, or -1 (no partner) when its group has a company there.
std::vector<CompanyId> reportedPartners(CompanyId subscriber, Prefecture calling) {
  std::vector<CompanyId> partners = listed(roamingPartners(subscriber, calling));
  if (partners.empty()) {
    partners.push_back(-1);
  }
  return partners;
}

// The company that carries the call of a block the report shows.
CompanyId servingCompany(CompanyId subscriber, Prefecture calling, CompanyId partner) {
  return partner >= 0 ? partner : groupCompanyInPrefecture(groupOf(subscriber), calling);
}

int planCount(CompanyId company) {
  const PlanNameList names = planNames(company, Network1500MHz);
  int count = 0;
  while (names[count] != nullptr) {
    ++count;
  }
  return count;
}

ChargeResult charge(CompanyId company, int plan, Prefecture calling, Prefecture called,
                    CompanyId partner = -1, CallDuration duration = HundredSeconds) {
  return computeCharge({duration, calling, called}, {company, Network1500MHz, plan, partner});
}

TEST(TukaJphonePlans, AreListedForTheDigital15GHzSystemOnly) {
  EXPECT_EQ(planNames(TukaTokyo, Network1500MHz),
            tuka_jphone::companyPlanBlock(TukaTokyo).planNames.data());
  EXPECT_STREQ(planNames(JphoneKyushu, Network1500MHz)[7], "スーパービジネスプラン");
  const std::optional<PlanFee> fee = planFee({JphoneTokai, Network1500MHz, 6, -1});
  ASSERT_TRUE(fee.has_value());
  EXPECT_EQ(fee->basicCharge, 14500);
  EXPECT_EQ(fee->includedCharge, 8100);
  for (NetworkKind network : {NetworkAnalog, Network800MHz, NetworkCdmaOne}) {
    EXPECT_EQ(planNames(JphoneTokai, network), nullptr);
    EXPECT_FALSE(planFee({JphoneTokai, network, 0, -1}).has_value());
  }
  EXPECT_FALSE(planFee({JphoneTokai, Network1500MHz, 9, -1}).has_value());
}

TEST(TukaJphoneCharge, IsNotServedOnAnotherRadioSystem) {
  const ChargeResult result =
      computeCharge({HundredSeconds, Tokyo, Tokyo}, {JphoneTokyo, Network800MHz, 0, -1});
  EXPECT_EQ(result.status, StatusNotServed);
  EXPECT_EQ(result.sameGroupMobile, 0);
  EXPECT_EQ(result.fixedRow, (ChargeRow{}));
  EXPECT_EQ(result.phsRow, (ChargeRow{}));
}

// A ツーカー plan carried by a J-フォン(旧デジタルホン) company has no tariff; the roaming
// rules never produce this pair, and the engine must not price it.
TEST(TukaJphoneCharge, IsNotServedWhereThePlanHasNoTariff) {
  const ChargeResult result = charge(TukaTokyo, 3, Tokyo, Tokyo, JphoneTokyo);
  EXPECT_EQ(result.status, StatusNotServed);
  EXPECT_EQ(result.tableFormat, 0);
  EXPECT_EQ(result.fixedRow, (ChargeRow{}));
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{}));
}

// Every plan that a report can show, in every block the report can show it in, has a
// tariff that its routine can price.
TEST(TukaJphoneCharge, FindsATariffForEveryReachablePlan) {
  using namespace tuka_jphone;
  for (CompanyId subscriber = TukaTokyo; subscriber <= JphoneKyushu; ++subscriber) {
    for (Prefecture calling = 0; calling < PrefectureCount; ++calling) {
      for (CompanyId partner : reportedPartners(subscriber, calling)) {
        const CompanyId serving = servingCompany(subscriber, calling, partner);
        ASSERT_GE(serving, TukaTokyo);
        ASSERT_LE(serving, JphoneKyushu);
        for (int plan = 0; plan < planCount(subscriber); ++plan) {
          SCOPED_TRACE(testing::Message() << "subscriber " << subscriber << " calling " << calling
                                          << " serving " << serving << " plan " << plan);
          const TariffRecord& record =
              tariffRecord(companyPlanBlock(subscriber).tariffRows[plan], serving);
          ASSERT_GE(record.routine, 0);
          ASSERT_LT(record.routine, ChargeRoutineCount);
          const RateTable& rates = rateTable(record.rateTable);
          switch (record.routine) {
            case RoutineUnitsFromRates:
            case RoutinePricesFromRates:
            case RoutineStretchedFirstBand:
            case RoutineFortyYenMinute:
            case RoutineThirtyYenMinute:
              EXPECT_NE(record.rateTable, DefaultRateTable);
              for (int row : {RateRowNear, RateRowFar, RateRowOtherMobile, RateRowPhs}) {
                EXPECT_TRUE(isPresent(rates[row])) << "rate row " << row;
              }
              break;
            default:
              EXPECT_EQ(record.rateTable, DefaultRateTable);
              break;
          }
          if (record.routine == RoutinePricesFromRates) {
            for (int band = 0; band < TimeBandCount; ++band) {
              EXPECT_GE(record.parameters[band], 1);
            }
          }
          if (record.routine == RoutineFlatRate) {
            EXPECT_GE(record.parameters[1], 1);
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
  EXPECT_EQ(result.status, StatusCharged);
  EXPECT_EQ(result.fixedRow, (ChargeRow{50, 40, 30, 20}));
  EXPECT_EQ(result.phsRow, (ChargeRow{80, 50, 50, 50}));
  EXPECT_EQ(result.sameGroupMobile, GroupTuka);
}

TEST(TukaJphoneCharge, ChargesEachRoamingBlockByItsPartnersColumn) {
  // ジェイフォン九州 in 東京都: the same rates, but the same-group row belongs to the
  // partner's group.
  EXPECT_EQ(listed(roamingPartners(JphoneKyushu, Tokyo)),
            (std::vector<int>{JphoneTokyo, TukaTokyo}));
  EXPECT_EQ(charge(JphoneKyushu, 0, Tokyo, Tokyo, JphoneTokyo).sameGroupMobile,
            GroupJphoneDigitalPhone);
  EXPECT_EQ(charge(JphoneKyushu, 0, Tokyo, Tokyo, TukaTokyo).sameGroupMobile, GroupTuka);

  // ジェイフォン北海道's スーパーローコールプラン: on ジェイフォン東京 80 yen a unit of 30 s
  // (60 s outside weekday daytime) and no same-group row; on ツーカーセルラー東京 30 yen a
  // unit of its own same-prefecture row.
  const ChargeResult onJphone = charge(JphoneHokkaido, 3, Tokyo, Tokyo, JphoneTokyo);
  EXPECT_EQ(onJphone.fixedRow, (ChargeRow{320, 160, 160, 160}));
  EXPECT_EQ(onJphone.sameGroupMobile, -1);
  const ChargeResult onTuka = charge(JphoneHokkaido, 3, Tokyo, Tokyo, TukaTokyo);
  EXPECT_EQ(onTuka.fixedRow, (ChargeRow{150, 120, 120, 90}));
  EXPECT_EQ(onTuka.sameGroupMobile, GroupTuka);
}

// スタンダードプラン of ジェイフォン関西 is priced by table 5 at home and by ジェイフォン東京's
// table 3, which has a same-prefecture row, in 東京都.
TEST(TukaJphoneCharge, PricesCallsWithinThePrefectureByTheSamePrefectureRowWherePresent) {
  const ChargeResult atHome = charge(JphoneKansai, 0, Osaka, Osaka);
  EXPECT_EQ(atHome.fixedRow, (ChargeRow{50, 40, 30, 20}));
  EXPECT_EQ(atHome.sameGroupMobile, GroupJphoneDigitalPhone);
  const ChargeResult inTokyo = charge(JphoneKansai, 0, Tokyo, Tokyo);
  EXPECT_EQ(inTokyo.fixedRow, (ChargeRow{50, 40, 40, 30}));
  EXPECT_EQ(inTokyo.sameGroupMobile, GroupJphoneDigitalPhone);
}

// ジェイフォン東京's スタンダードプラン from 東京都, table 3.
TEST(TukaJphoneCharge, ChoosesTheRowsByHowFarTheCalledPrefectureLies) {
  struct Case {
    Prefecture called;
    ChargeRow fixed;
    int sameGroupMobile;
  };
  const Case cases[] = {
      {Tokyo, {50, 40, 40, 30}, GroupJphoneDigitalPhone},  // same prefecture
      {Chiba, {70, 40, 40, 30}, GroupJphoneDigitalPhone},  // own area: own-group mobiles apart
      {Aichi, {70, 40, 40, 30}, -1},                       // adjacent: near, but all mobiles alike
      {Osaka, {80, 50, 50, 40}, -1},                       // far
      {Hokkaido, {80, 50, 50, 40}, -1},                    // far
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "called " << c.called);
    const ChargeResult result = charge(JphoneTokyo, 0, Tokyo, c.called);
    EXPECT_EQ(result.status, StatusCharged);
    EXPECT_EQ(result.fixedRow, c.fixed);
    EXPECT_EQ(result.sameGroupMobile, c.sameGroupMobile);
    if (c.sameGroupMobile >= 0) {
      EXPECT_EQ(result.sameGroupMobileRow, (ChargeRow{70, 40, 40, 30}));
    }
    EXPECT_EQ(result.otherMobileRow, (ChargeRow{70, 50, 40, 30}));
    EXPECT_EQ(result.phsRow, (ChargeRow{80, 50, 50, 50}));
  }
}

// A tariff without rate rows never has calls within the prefecture or own-group mobiles
// priced apart.
TEST(TukaJphoneCharge, NeverPricesSameGroupMobilesApartWithoutRateRows) {
  const ChargeResult result = charge(TukaTokyo, 4, Tokyo, Tokyo);
  EXPECT_EQ(result.sameGroupMobile, -1);
  EXPECT_EQ(result.fixedRow, (ChargeRow{80, 80, 68, 68}));
  EXPECT_EQ(result.otherMobileRow, result.fixedRow);
  EXPECT_EQ(result.phsRow, result.fixedRow);
}

TEST(TukaJphoneCharge, MarksTalkPackSOfJphoneKansaiOnlyOnAnotherCompanysNetwork) {
  EXPECT_EQ(charge(JphoneKansai, 4, Osaka, Osaka).flags, 0);
  EXPECT_EQ(charge(JphoneKansai, 4, Tokyo, Osaka).flags, FlagNotInAllowance);
  EXPECT_EQ(charge(JphoneKansai, 4, Hokkaido, Osaka, JphoneHokkaido).flags, FlagNotInAllowance);
  EXPECT_EQ(charge(JphoneKansai, 5, Tokyo, Osaka).flags, 0);
  EXPECT_EQ(charge(JphoneTokai, 4, Osaka, Osaka).flags, 0);
  EXPECT_EQ(charge(TukaTokyo, 4, Osaka, Osaka).flags, 0);
  EXPECT_EQ(charge(JphoneKyushu, 4, Osaka, Osaka, JphoneKansai).flags, 0);
}

TEST(TukaJphoneCharge, HandsTheTariffsTableFormatToTheReport) {
  struct Case {
    CompanyId company;
    int plan;
    Prefecture calling;
    CompanyId partner;
    int tableFormat;
  };
  const Case cases[] = {
      {TukaTokyo, 0, Tokyo, -1, 1},               // ファーストプラン
      {TukaTokyo, 4, Tokyo, -1, 3},               // しゃべロープラン
      {TukaTokyo, 7, Tokyo, -1, 4},               // しゃべらナイトプラン
      {TukaTokyo, 5, Tokyo, -1, 7},               // しゃべロービッグプラン
      {TukaKansai, 4, Osaka, -1, 6},              // フリートークL
      {JphoneTokyo, 7, Tokyo, -1, 8},             // ビジネスパックバリュー
      {JphoneTokai, 8, Aichi, -1, 9},             // デイタイムパック
      {JphoneHokkaido, 3, Osaka, TukaKansai, 2},  // スーパーローコールプラン
      {JphoneHokkaido, 3, Osaka, JphoneKansai, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(charge(c.company, c.plan, c.calling, c.calling, c.partner).tableFormat, c.tableFormat)
        << "company " << c.company << " plan " << c.plan;
  }
}

// しゃべらナイトプラン: one stepped tariff for every kind of call.
TEST(TukaJphoneCharge, ChargesEveryKindOfCallAlikeUnderTheSteppedTariff) {
  const ChargeResult result = charge(TukaTokyo, 7, Tokyo, Osaka, -1, {181, 0});
  EXPECT_EQ(result.fixedRow, (ChargeRow{175, 90, 100, 40}));
  EXPECT_EQ(result.otherMobileRow, result.fixedRow);
  EXPECT_EQ(result.phsRow, result.fixedRow);
}

// Every company, calling and called prefecture, block and plan at the shortest and longest
// calls: each is priced, with no negative or overflowing amounts (the sanitizer build
// checks the arithmetic itself).
TEST(TukaJphoneCharge, PricesEveryReachableCallUpToTheLongestLength) {
  const CallDuration lengths[] = {{0, 0}, {31622400, 0}, {31622399, 1}};
  for (CompanyId subscriber = TukaTokyo; subscriber <= JphoneKyushu; ++subscriber) {
    const int plans = planCount(subscriber);
    for (Prefecture calling = 0; calling < PrefectureCount; ++calling) {
      for (CompanyId partner : reportedPartners(subscriber, calling)) {
        const CompanyGroup servingGroup = groupOf(servingCompany(subscriber, calling, partner));
        for (Prefecture called = 0; called < PrefectureCount; ++called) {
          for (int plan = 0; plan < plans; ++plan) {
            for (const CallDuration& length : lengths) {
              const ChargeResult result =
                  charge(subscriber, plan, calling, called, partner, length);
              const bool longest = length.whole > 0;
              bool sound =
                  result.status == StatusCharged && (result.flags & ~FlagNotInAllowance) == 0 &&
                  (result.sameGroupMobile == -1 || result.sameGroupMobile == servingGroup) &&
                  result.dailyBasicCharge == 0 && result.ownNetworkPhsRow == ChargeRow{} &&
                  result.shortDistanceRow == ChargeRow{};
              for (const ChargeRow* row :
                   {&result.fixedRow, &result.otherMobileRow, &result.phsRow}) {
                for (std::int32_t amount : *row) {
                  sound = sound && (longest ? amount > 0 : amount >= 0);
                }
              }
              if (!sound) {
                ADD_FAILURE() << "subscriber " << subscriber << " calling " << calling
                              << " partner " << partner << " called " << called << " plan " << plan
                              << " length " << length.whole << "+" << length.half;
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

/*
 * Exercises the cellular pricing engine through computeCellularCharge, which fills a ChargeResult
 * for a call and a plan, optionally with a roaming partner. The tests cover per-minute pricing,
 * which company's tables price a call from a given prefecture, and roaming onto a partner's plan
 * with a daily basic charge. They also cover the combinations that are not served, plan name
 * lists, fees, the mapping of plans to cellular::Tariff, and pinned unit-time rows. Plan indices
 * follow the order of cellularPlanNames, which lists four common plans and sometimes a fifth.
 */
#include "tariff/engines/cellular/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_names.h"
#include "support/printing.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;
using cellular::UnitRow;

// Positions in a company's plan list, matching the order the names test below expects.
constexpr int Standard = 0, Chotto = 1, KomikomiS = 2, KomikomiL = 3, FifthPlan = 4;

ChargeResult cellularCharge(CallDuration duration, Prefecture calling, Prefecture called,
                            CompanyId company, NetworkKind network, int plan,
                            std::optional<CompanyId> partner = std::nullopt) {
  // Value-initialized, so any field the engine leaves alone compares as zero or empty.
  ChargeResult result{};
  computeCellularCharge(result, {duration, calling, called}, {company, network, plan, partner});
  return result;
}

using support::names;

TEST(CellularMinuteCharges, TenYenUpToTenSecondsThenEveryStartedMinute) {
  struct Case {
    CallDuration duration;
    std::int32_t yen;
  };
  for (const Case& c :
       {Case{{10, false}, 10}, Case{{0, false}, 10}, Case{{10, true}, 40}, Case{{60, false}, 40},
        Case{{60, true}, 80}, Case{{120, false}, 80}, Case{{121, false}, 120}}) {
    // The half-second count identifies the failing case.
    SCOPED_TRACE(c.duration.halfSeconds());
    const ChargeResult result =
        cellularCharge(c.duration, Osaka, Tokyo, KansaiCellular, NetworkKind::Pdc800MHz, KomikomiS);
    EXPECT_EQ(result.fixedRow, (ChargeRow{c.yen, c.yen, c.yen, c.yen}));
    EXPECT_EQ(result.otherMobileRow, result.fixedRow);
    EXPECT_EQ(result.phsRow, result.fixedRow);
  }
}

TEST(CellularServing, ACallIsPricedByTheCellularCompanyOfTheCallingPrefecture) {
  // A 関西セルラー subscriber in 北海道: 北海道セルラー's units and neighbours.
  const ChargeResult adjacent = cellularCharge({60, false}, Hokkaido, Aomori, KansaiCellular,
                                               NetworkKind::Pdc800MHz, Standard);
  // 60 s at 16, 26, 29 and 40 s units is 4, 3, 3 and 2 started units at 10 yen each.
  EXPECT_EQ(adjacent.fixedRow, (ChargeRow{40, 30, 30, 20}));  // 16 / 26 / 29 / 40 s
  EXPECT_EQ(adjacent.sameGroupMobile->group, CompanyGroup::Cellular);
  EXPECT_EQ(adjacent.sameGroupMobile->row, (ChargeRow{40, 30, 30, 20}));  // 15 / 24 / 26.5 / 36.5 s
  const ChargeResult far = cellularCharge({60, false}, Hokkaido, Tokyo, KansaiCellular,
                                          NetworkKind::Pdc800MHz, Standard);
  EXPECT_EQ(far.fixedRow, (ChargeRow{50, 30, 30, 20}));  // 13 / 20 / 22.5 / 31.5 s
  // Calling a non-adjacent prefecture yields no same-group row, and also no own-network PHS row,
  // no short-distance row, and no allowance flag.
  EXPECT_FALSE(far.sameGroupMobile.has_value());
  EXPECT_EQ(far.otherMobileRow, (ChargeRow{50, 30, 30, 20}));  // 14 / 23.5 / 25.5 / 35 s
  EXPECT_FALSE(far.ownNetworkPhsRow.has_value());
  EXPECT_FALSE(far.shortDistanceRow.has_value());
  EXPECT_FALSE(far.notInAllowance);
}

// With a partner, the rows are copied from the partner engine's charge for plan 0 or plan 1 of
// that partner. Standard and KomikomiL map to plan 0 with a daily basic charge of 270. Chotto and
// KomikomiS map to plan 1 with 210. KomikomiL and KomikomiS are marked not in the allowance.
TEST(CellularDocomoRoaming, UsesTheMappedDocomoPlanAndADailyBasicCharge) {
  ChargeResult docomoPlanA{};
  computeDocomoCharge(docomoPlanA, {{75, false}, Tokyo, Osaka},
                      {DocomoCentral, NetworkKind::Pdc800MHz, 0, std::nullopt});

  const ChargeResult standard = cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular,
                                               NetworkKind::Pdc800MHz, Standard, DocomoCentral);
  EXPECT_EQ(standard.fixedRow, docomoPlanA.fixedRow);
  EXPECT_EQ(standard.otherMobileRow, docomoPlanA.otherMobileRow);
  EXPECT_EQ(standard.dailyBasicCharge, 270);
  EXPECT_FALSE(standard.notInAllowance);

  const ChargeResult large = cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular,
                                            NetworkKind::Pdc800MHz, KomikomiL, DocomoCentral);
  EXPECT_EQ(large.fixedRow, docomoPlanA.fixedRow);
  EXPECT_EQ(large.dailyBasicCharge, 270);
  EXPECT_TRUE(large.notInAllowance);

  ChargeResult docomoPlanB{};
  computeDocomoCharge(docomoPlanB, {{75, false}, Tokyo, Osaka},
                      {DocomoCentral, NetworkKind::Pdc800MHz, 1, std::nullopt});
  for (int plan : {Chotto, KomikomiS}) {
    const ChargeResult result = cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular,
                                               NetworkKind::Pdc800MHz, plan, DocomoCentral);
    EXPECT_EQ(result.fixedRow, docomoPlanB.fixedRow) << plan;
    EXPECT_EQ(result.dailyBasicCharge, 210) << plan;
  }
  EXPECT_TRUE(cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular, NetworkKind::Pdc800MHz,
                             KomikomiS, DocomoCentral)
                  .notInAllowance);
}

// Four combinations are not served: one company even with a partner, an AnalogTacs plan with a
// partner, a call from Tokyo without a partner, and a Pdc1500MHz plan even in the home prefecture.
TEST(CellularDocomoRoaming, IsNotServedForOkinawaCellularOrOtherRadioSystems) {
  EXPECT_EQ(cellularCharge({75, false}, Tokyo, Osaka, OkinawaCellular, NetworkKind::Pdc800MHz,
                           Standard, DocomoCentral)
                .status,
            ChargeStatus::NotServed);
  EXPECT_EQ(cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular, NetworkKind::AnalogTacs,
                           Standard, DocomoCentral)
                .status,
            ChargeStatus::NotServed);
  EXPECT_EQ(
      cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular, NetworkKind::Pdc800MHz, Standard)
          .status,
      ChargeStatus::NotServed);
  EXPECT_EQ(
      cellularCharge({75, false}, Osaka, Osaka, KansaiCellular, NetworkKind::Pdc1500MHz, Standard)
          .status,
      ChargeStatus::NotServed);
}

TEST(CellularPlans, ListsPlansPerCompanyAndRadioSystem) {
  const std::vector<std::string> four = {"標準プラン", "ちょっとコール", "コミコミコールS",
                                         "コミコミコールL"};
  // Copies the four common names and appends the fifth.
  auto withFifth = [&](const char* fifth) {
    std::vector<std::string> list = four;
    list.push_back(fifth);
    return list;
  };
  EXPECT_EQ(names(cellularPlanNames(HokkaidoCellular, NetworkKind::AnalogTacs)),
            withFifth("たすかるプラン"));
  EXPECT_EQ(names(cellularPlanNames(ShikokuCellular, NetworkKind::AnalogTacs)),
            withFifth("たすかるプラン"));
  EXPECT_EQ(names(cellularPlanNames(KansaiCellular, NetworkKind::AnalogTacs)), four);
  EXPECT_EQ(names(cellularPlanNames(OkinawaCellular, NetworkKind::Pdc800MHz)),
            withFifth("B.B.プラン"));
  EXPECT_EQ(names(cellularPlanNames(HokkaidoCellular, NetworkKind::Pdc800MHz)), four);
  EXPECT_EQ(names(cellularPlanNames(KansaiCellular, NetworkKind::CdmaOne)),
            withFifth("コミコミコールジャンボ"));
  // Pdc1500MHz has neither a plan list nor a fee.
  EXPECT_FALSE(cellularPlanNames(KansaiCellular, NetworkKind::Pdc1500MHz).has_value());
  EXPECT_FALSE(
      cellularPlanFee({KansaiCellular, NetworkKind::Pdc1500MHz, 0, std::nullopt}).has_value());
}

// The basic and included charges of sampled company, radio system and plan combinations, including
// several fifth plans.
TEST(CellularPlans, PlanFeesFollowRadioSystemCompanyAndPlan) {
  struct Case {
    CompanyId company;
    NetworkKind network;
    int plan;
    std::int16_t basic;
    std::int16_t included;
  };
  for (const Case& c : {Case{HokkaidoCellular, NetworkKind::AnalogTacs, 4, 2500, 0},
                        Case{ShikokuCellular, NetworkKind::AnalogTacs, 4, 2500, 0},
                        Case{OkinawaCellular, NetworkKind::Pdc800MHz, 4, 2200, 0},
                        Case{TohokuCellular, NetworkKind::Pdc800MHz, 2, 3900, 1400},
                        Case{KansaiCellular, NetworkKind::AnalogTacs, 3, 5700, 3000},
                        Case{HokurikuCellular, NetworkKind::Pdc800MHz, 3, 5600, 3000},
                        Case{KyushuCellular, NetworkKind::Pdc800MHz, 0, 4400, 0},
                        Case{ChugokuCellular, NetworkKind::AnalogTacs, 1, 3400, 0},
                        Case{HokkaidoCellular, NetworkKind::CdmaOne, 0, 4600, 0},
                        Case{TohokuCellular, NetworkKind::CdmaOne, 2, 4000, 1400},
                        Case{ChugokuCellular, NetworkKind::CdmaOne, 3, 5900, 3000},
                        Case{KansaiCellular, NetworkKind::CdmaOne, 4, 8900, 4000},
                        Case{HokurikuCellular, NetworkKind::CdmaOne, 4, 8800, 4000},
                        Case{OkinawaCellular, NetworkKind::CdmaOne, 4, 8800, 4000}}) {
    SCOPED_TRACE(testing::Message() << c.company << "/" << c.network << "/" << c.plan);
    const std::optional<PlanFee> fee =
        cellularPlanFee({c.company, c.network, c.plan, std::nullopt});
    ASSERT_TRUE(fee.has_value());
    EXPECT_EQ(fee->basicCharge, c.basic);
    EXPECT_EQ(fee->includedCharge, c.included);
  }
}

// cellular::tariffOf maps a plan to its Tariff, or to nullopt when there is none.
// IdoSubscriberPlan lies outside every list yet maps to IdoSubscribers on AnalogTacs and
// Pdc800MHz, but not on CdmaOne.
TEST(CellularPlans, MapsPlansToTariffs) {
  using cellular::Tariff;
  const auto tariffOf = [](CompanyId company, NetworkKind network, int plan) {
    return cellular::tariffOf({company, network, plan, std::nullopt});
  };
  EXPECT_EQ(tariffOf(HokkaidoCellular, NetworkKind::AnalogTacs, 4), Tariff::Tasukaru);
  EXPECT_EQ(tariffOf(OkinawaCellular, NetworkKind::Pdc800MHz, 4), Tariff::BB);
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::CdmaOne, 4), Tariff::KomikomiCallJumbo);
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::CdmaOne, 2), Tariff::KomikomiCallS);
  // The plan of IDO subscribers whose calls a セルラー network carries stands in no list.
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::AnalogTacs, cellular::IdoSubscriberPlan),
            Tariff::IdoSubscribers);
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::Pdc800MHz, cellular::IdoSubscriberPlan),
            Tariff::IdoSubscribers);
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::CdmaOne, cellular::IdoSubscriberPlan),
            std::nullopt);
  // Pdc800MHz for this company has no fifth plan, so index 4 maps to nothing.
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::Pdc800MHz, 4), std::nullopt);
  EXPECT_EQ(tariffOf(KansaiCellular, NetworkKind::Pdc1500MHz, 0), std::nullopt);
}

// Within one prefecture, 60 s is 3, 2, 2 and 2 started units. At 10 yen that gives 30, 20, 20, 20,
// and Chotto's first band is 3 × 14 = 42.
TEST(CellularPlans, EachPlanHasItsPrice) {
  // 60 s inside the calling prefecture, 関西セルラー: 20 / 32.5 / 36.5 / 50 s per unit.
  EXPECT_EQ(
      cellularCharge({60, false}, Osaka, Osaka, KansaiCellular, NetworkKind::Pdc800MHz, Standard)
          .fixedRow,
      (ChargeRow{30, 20, 20, 20}));
  EXPECT_EQ(
      cellularCharge({60, false}, Osaka, Osaka, KansaiCellular, NetworkKind::Pdc800MHz, Chotto)
          .fixedRow,
      (ChargeRow{42, 20, 20, 20}));
  EXPECT_EQ(
      cellularCharge({60, false}, Osaka, Osaka, KansaiCellular, NetworkKind::Pdc800MHz, KomikomiL)
          .fixedRow,
      (ChargeRow{30, 30, 30, 30}));
  EXPECT_EQ(
      cellularCharge({61, false}, Osaka, Osaka, KansaiCellular, NetworkKind::CdmaOne, FifthPlan)
          .fixedRow,
      (ChargeRow{40, 40, 40, 40}));  // ジャンボ: 20 yen a minute
  // たすかるプラン, 四国セルラー: 20 / 32.5 / 36.5 / 50 s at 25 yen.
  EXPECT_EQ(cellularCharge({60, false}, Kagawa, Kagawa, ShikokuCellular, NetworkKind::AnalogTacs,
                           FifthPlan)
                .fixedRow,
            (ChargeRow{75, 50, 50, 50}));
}

// Pins unit-time rows per company and row kind, and checks that no cellular-group company has an
// own-network PHS row.
TEST(CellularTables, PinCharacteristicUnitTimes) {
  EXPECT_EQ(cellular::unitTable(HokurikuCellular)[index(UnitRow::Far)],
            (UnitTimeRow{12.5f, 20, 22.5f, 31.5f}));
  EXPECT_EQ(cellular::unitTable(OkinawaCellular)[index(UnitRow::Far)],
            (UnitTimeRow{18, 29, 32.5f, 45}));
  EXPECT_EQ(cellular::unitTable(KyushuCellular)[index(UnitRow::Near)],
            (UnitTimeRow{20.5f, 32.5f, 36.5f, 50}));
  EXPECT_EQ(cellular::unitTable(KyushuCellular)[index(UnitRow::Phs)],
            (UnitTimeRow{13.5f, 21, 21, 21}));
  EXPECT_EQ(cellular::unitTable(ShikokuCellular)[index(UnitRow::SameGroupMobile)],
            (UnitTimeRow{17.5f, 29, 32, 44}));
  EXPECT_EQ(cellular::unitTable(TohokuCellular)[index(UnitRow::SameGroupMobile)],
            (UnitTimeRow{16.5f, 27, 30, 41.5f}));
  EXPECT_EQ(cellular::unitTable(ChugokuCellular)[index(UnitRow::Near)],
            (UnitTimeRow{19, 30.5f, 34.5f, 47.5f}));
  EXPECT_EQ(cellular::unitTable(KansaiCellular)[index(UnitRow::OtherMobile)],
            (UnitTimeRow{16, 26.5f, 29, 40}));
  EXPECT_EQ(cellular::unitTable(HokkaidoCellular)[index(UnitRow::OtherMobile)],
            (UnitTimeRow{14, 23.5f, 25.5f, 35}));
  for (const CompanyId serving : allCompanies()) {
    if (groupOf(serving) == CompanyGroup::Cellular) {
      EXPECT_FALSE(cellular::unitTable(serving)[index(UnitRow::OwnNetworkPhs)].has_value())
          << serving;
    }
  }
}

// The single PHS row prices 60 s as 5 units of 13 s, which is 50, or 3 units of 21 s, which is 30.
TEST(CellularTables, NoCompanySplitsPhs) {
  const ChargeResult result =
      cellularCharge({60, false}, Osaka, Osaka, KansaiCellular, NetworkKind::Pdc800MHz, Standard);
  EXPECT_FALSE(result.ownNetworkPhsRow.has_value());
  EXPECT_EQ(result.phsRow, (ChargeRow{50, 30, 30, 30}));  // 13 / 21 s
}

}  // namespace
}  // namespace tarivo

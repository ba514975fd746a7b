#include "tariff/engines/cellular/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_names.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/identifiers.h"

namespace tarivo {
namespace {

constexpr int Standard = 0, Chotto = 1, KomikomiS = 2, KomikomiL = 3, FifthPlan = 4;

ChargeResult cellularCharge(CallDuration duration, Prefecture calling, Prefecture called,
                            CompanyId company, NetworkKind network, int plan,
                            CompanyId partner = -1) {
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
  for (const Case& c : {Case{{10, 0}, 10}, Case{{0, 0}, 10}, Case{{10, 1}, 40}, Case{{60, 0}, 40},
                        Case{{60, 1}, 80}, Case{{120, 0}, 80}, Case{{121, 0}, 120}}) {
    SCOPED_TRACE(c.duration.whole);
    const ChargeResult result =
        cellularCharge(c.duration, Osaka, Tokyo, KansaiCellular, Network800MHz, KomikomiS);
    EXPECT_EQ(result.fixedRow, (ChargeRow{c.yen, c.yen, c.yen, c.yen}));
    EXPECT_EQ(result.otherMobileRow, result.fixedRow);
    EXPECT_EQ(result.phsRow, result.fixedRow);
  }
}

TEST(CellularServing, ACallIsPricedByTheCellularCompanyOfTheCallingPrefecture) {
  // A 関西セルラー subscriber in 北海道: 北海道セルラー's units and neighbours.
  const ChargeResult adjacent =
      cellularCharge({60, 0}, Hokkaido, Aomori, KansaiCellular, Network800MHz, Standard);
  EXPECT_EQ(adjacent.fixedRow, (ChargeRow{40, 30, 30, 20}));  // 16 / 26 / 29 / 40 s
  EXPECT_EQ(adjacent.sameGroupMobile, 1);
  EXPECT_EQ(adjacent.sameGroupMobileRow, (ChargeRow{40, 30, 30, 20}));  // 15 / 24 / 26.5 / 36.5 s
  const ChargeResult far =
      cellularCharge({60, 0}, Hokkaido, Tokyo, KansaiCellular, Network800MHz, Standard);
  EXPECT_EQ(far.fixedRow, (ChargeRow{50, 30, 30, 20}));  // 13 / 20 / 22.5 / 31.5 s
  EXPECT_EQ(far.sameGroupMobile, -1);
  EXPECT_EQ(far.otherMobileRow, (ChargeRow{50, 30, 30, 20}));  // 14 / 23.5 / 25.5 / 35 s
  EXPECT_EQ(far.flags, 0);
}

TEST(CellularDocomoRoaming, UsesTheMappedDocomoPlanAndADailyBasicCharge) {
  ChargeResult docomoPlanA{};
  computeDocomoCharge(docomoPlanA, {{75, 0}, Tokyo, Osaka}, {DocomoCentral, Network800MHz, 0, -1});

  const ChargeResult standard =
      cellularCharge({75, 0}, Tokyo, Osaka, KansaiCellular, Network800MHz, Standard, DocomoCentral);
  EXPECT_EQ(standard.fixedRow, docomoPlanA.fixedRow);
  EXPECT_EQ(standard.otherMobileRow, docomoPlanA.otherMobileRow);
  EXPECT_EQ(standard.dailyBasicCharge, 270);
  EXPECT_EQ(standard.flags, 0);

  const ChargeResult large = cellularCharge({75, 0}, Tokyo, Osaka, KansaiCellular, Network800MHz,
                                            KomikomiL, DocomoCentral);
  EXPECT_EQ(large.fixedRow, docomoPlanA.fixedRow);
  EXPECT_EQ(large.dailyBasicCharge, 270);
  EXPECT_EQ(large.flags, FlagNotInAllowance);

  ChargeResult docomoPlanB{};
  computeDocomoCharge(docomoPlanB, {{75, 0}, Tokyo, Osaka}, {DocomoCentral, Network800MHz, 1, -1});
  for (int plan : {Chotto, KomikomiS}) {
    const ChargeResult result =
        cellularCharge({75, 0}, Tokyo, Osaka, KansaiCellular, Network800MHz, plan, DocomoCentral);
    EXPECT_EQ(result.fixedRow, docomoPlanB.fixedRow) << plan;
    EXPECT_EQ(result.dailyBasicCharge, 210) << plan;
  }
  EXPECT_EQ(
      cellularCharge({75, 0}, Tokyo, Osaka, KansaiCellular, Network800MHz, KomikomiS, DocomoCentral)
          .flags,
      FlagNotInAllowance);
}

TEST(CellularDocomoRoaming, IsNotServedForOkinawaCellularOrOtherRadioSystems) {
  EXPECT_EQ(
      cellularCharge({75, 0}, Tokyo, Osaka, OkinawaCellular, Network800MHz, Standard, DocomoCentral)
          .status,
      StatusNotServed);
  EXPECT_EQ(
      cellularCharge({75, 0}, Tokyo, Osaka, KansaiCellular, NetworkAnalog, Standard, DocomoCentral)
          .status,
      StatusNotServed);
  EXPECT_EQ(
      cellularCharge({75, 0}, Tokyo, Osaka, KansaiCellular, Network800MHz, Standard, -1).status,
      StatusNotServed);
  EXPECT_EQ(cellularCharge({75, 0}, Osaka, Osaka, KansaiCellular, Network1500MHz, Standard).status,
            StatusNotServed);
}

TEST(CellularPlans, ListsPlansPerCompanyAndRadioSystem) {
  const std::vector<std::string> four = {"標準プラン", "ちょっとコール", "コミコミコールS",
                                         "コミコミコールL"};
  auto withFifth = [&](const char* fifth) {
    std::vector<std::string> list = four;
    list.push_back(fifth);
    return list;
  };
  EXPECT_EQ(names(cellularPlanNames(HokkaidoCellular, NetworkAnalog)), withFifth("たすかるプラン"));
  EXPECT_EQ(names(cellularPlanNames(ShikokuCellular, NetworkAnalog)), withFifth("たすかるプラン"));
  EXPECT_EQ(names(cellularPlanNames(KansaiCellular, NetworkAnalog)), four);
  EXPECT_EQ(names(cellularPlanNames(OkinawaCellular, Network800MHz)), withFifth("B.B.プラン"));
  EXPECT_EQ(names(cellularPlanNames(HokkaidoCellular, Network800MHz)), four);
  EXPECT_EQ(names(cellularPlanNames(KansaiCellular, NetworkCdmaOne)),
            withFifth("コミコミコールジャンボ"));
  EXPECT_EQ(cellularPlanNames(KansaiCellular, Network1500MHz), nullptr);
  EXPECT_FALSE(cellularPlanFee({KansaiCellular, Network1500MHz, 0, -1}).has_value());
}

TEST(CellularPlans, PlanFeesFollowRadioSystemCompanyAndPlan) {
  struct Case {
    CompanyId company;
    NetworkKind network;
    int plan;
    std::int16_t basic;
    std::int16_t included;
  };
  for (const Case& c : {Case{HokkaidoCellular, NetworkAnalog, 4, 2500, 0},
                        Case{ShikokuCellular, NetworkAnalog, 4, 2500, 0},
                        Case{OkinawaCellular, Network800MHz, 4, 2200, 0},
                        Case{TohokuCellular, Network800MHz, 2, 3900, 1400},
                        Case{KansaiCellular, NetworkAnalog, 3, 5700, 3000},
                        Case{HokurikuCellular, Network800MHz, 3, 5600, 3000},
                        Case{KyushuCellular, Network800MHz, 0, 4400, 0},
                        Case{ChugokuCellular, NetworkAnalog, 1, 3400, 0},
                        Case{HokkaidoCellular, NetworkCdmaOne, 0, 4600, 0},
                        Case{TohokuCellular, NetworkCdmaOne, 2, 4000, 1400},
                        Case{ChugokuCellular, NetworkCdmaOne, 3, 5900, 3000},
                        Case{KansaiCellular, NetworkCdmaOne, 4, 8900, 4000},
                        Case{HokurikuCellular, NetworkCdmaOne, 4, 8800, 4000},
                        Case{OkinawaCellular, NetworkCdmaOne, 4, 8800, 4000}}) {
    SCOPED_TRACE(testing::Message() << c.company << "/" << c.network << "/" << c.plan);
    const std::optional<PlanFee> fee = cellularPlanFee({c.company, c.network, c.plan, -1});
    ASSERT_TRUE(fee.has_value());
    EXPECT_EQ(fee->basicCharge, c.basic);
    EXPECT_EQ(fee->includedCharge, c.included);
  }
}

TEST(CellularPlans, MapsPlansToTariffIndices) {
  EXPECT_EQ(cellular::tariffIndex(NetworkAnalog, 4), 4);   // たすかるプラン
  EXPECT_EQ(cellular::tariffIndex(Network800MHz, 4), 7);   // B.B.プラン
  EXPECT_EQ(cellular::tariffIndex(NetworkCdmaOne, 4), 5);  // コミコミコールジャンボ
  EXPECT_EQ(cellular::tariffIndex(NetworkAnalog, 6), 6);
  EXPECT_EQ(cellular::tariffIndex(Network800MHz, 5), 0);
  EXPECT_EQ(cellular::tariffIndex(NetworkCdmaOne, 2), 2);
}

TEST(CellularPlans, EachPlanHasItsPrice) {
  // 60 s inside the calling prefecture, 関西セルラー: 20 / 32.5 / 36.5 / 50 s per unit.
  EXPECT_EQ(cellularCharge({60, 0}, Osaka, Osaka, KansaiCellular, Network800MHz, Standard).fixedRow,
            (ChargeRow{30, 20, 20, 20}));
  EXPECT_EQ(cellularCharge({60, 0}, Osaka, Osaka, KansaiCellular, Network800MHz, Chotto).fixedRow,
            (ChargeRow{42, 20, 20, 20}));
  EXPECT_EQ(
      cellularCharge({60, 0}, Osaka, Osaka, KansaiCellular, Network800MHz, KomikomiL).fixedRow,
      (ChargeRow{30, 30, 30, 30}));
  EXPECT_EQ(
      cellularCharge({61, 0}, Osaka, Osaka, KansaiCellular, NetworkCdmaOne, FifthPlan).fixedRow,
      (ChargeRow{40, 40, 40, 40}));  // ジャンボ: 20 yen a minute
  // たすかるプラン, 四国セルラー: 20 / 32.5 / 36.5 / 50 s at 25 yen.
  EXPECT_EQ(
      cellularCharge({60, 0}, Kagawa, Kagawa, ShikokuCellular, NetworkAnalog, FifthPlan).fixedRow,
      (ChargeRow{75, 50, 50, 50}));
}

TEST(CellularTables, PinCharacteristicUnitTimes) {
  EXPECT_EQ(cellular::unitTable(HokurikuCellular)[cellular::RowFar],
            (UnitTimeRow{12.5f, 20, 22.5f, 31.5f}));
  EXPECT_EQ(cellular::unitTable(OkinawaCellular)[cellular::RowFar],
            (UnitTimeRow{18, 29, 32.5f, 45}));
  EXPECT_EQ(cellular::unitTable(KyushuCellular)[cellular::RowNear],
            (UnitTimeRow{20.5f, 32.5f, 36.5f, 50}));
  EXPECT_EQ(cellular::unitTable(KyushuCellular)[cellular::RowPhs],
            (UnitTimeRow{13.5f, 21, 21, 21}));
  EXPECT_EQ(cellular::unitTable(ShikokuCellular)[cellular::RowSameGroupMobile],
            (UnitTimeRow{17.5f, 29, 32, 44}));
  EXPECT_EQ(cellular::unitTable(TohokuCellular)[cellular::RowSameGroupMobile],
            (UnitTimeRow{16.5f, 27, 30, 41.5f}));
  EXPECT_EQ(cellular::unitTable(ChugokuCellular)[cellular::RowNear],
            (UnitTimeRow{19, 30.5f, 34.5f, 47.5f}));
  EXPECT_EQ(cellular::unitTable(KansaiCellular)[cellular::RowOtherMobile],
            (UnitTimeRow{16, 26.5f, 29, 40}));
  EXPECT_EQ(cellular::unitTable(HokkaidoCellular)[cellular::RowOtherMobile],
            (UnitTimeRow{14, 23.5f, 25.5f, 35}));
  for (CompanyId serving = HokkaidoCellular; serving <= OkinawaCellular; ++serving) {
    EXPECT_LT(cellular::unitTable(serving)[cellular::RowOwnNetworkPhs][0], 0.0f) << serving;
  }
}

TEST(CellularTables, NoCompanySplitsPhs) {
  const ChargeResult result =
      cellularCharge({60, 0}, Osaka, Osaka, KansaiCellular, Network800MHz, Standard);
  EXPECT_EQ(result.flags & FlagPhsSplit, 0);
  EXPECT_EQ(result.phsRow, (ChargeRow{50, 30, 30, 30}));  // 13 / 21 s
}

}  // namespace
}  // namespace tarivo

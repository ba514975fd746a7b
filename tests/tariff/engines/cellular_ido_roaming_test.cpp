/*
 * Checks how one company's engine prices a call when the subscriber has the other company as
 * partner. cellularCharge and idoCharge each fill a fresh ChargeResult through the engine entry
 * point, and expectSameCharges compares two results member by member. Where a plan is taken over,
 * the partner-priced result must equal what the home engine gives for the mapped plan and network.
 * Where it is not taken over, the subscriber's own rows and area must still decide the charge.
 * Expected yen round the call up to whole units and multiply by the unit price.
 */
#include "tariff/engines/cellular_ido_roaming.h"

#include <gtest/gtest.h>

#include "support/printing.h"
#include "tariff/engines/cellular/engine.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/ido/engine.h"
#include "tariff/engines/ido/tables.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

// Value-initialises the result before the engine fills it, so every call starts from the same
// state. Tests leave the partner empty when they want the home-pricing baseline.
ChargeResult cellularCharge(CallDuration duration, Prefecture calling, Prefecture called,
                            CompanyId company, NetworkKind network, int plan,
                            std::optional<CompanyId> partner = std::nullopt) {
  ChargeResult result{};
  computeCellularCharge(result, {duration, calling, called}, {company, network, plan, partner});
  return result;
}

// Same as cellularCharge, but the company is fixed to Ido, so callers give only network, plan and
// partner.
ChargeResult idoCharge(CallDuration duration, Prefecture calling, Prefecture called,
                       NetworkKind network, int plan,
                       std::optional<CompanyId> partner = std::nullopt) {
  ChargeResult result{};
  computeIdoCharge(result, {duration, calling, called}, {Ido, network, plan, partner});
  return result;
}

// Checks the named members one at a time rather than the whole struct, so a failure reports which
// row differs. Members not listed here are not compared.
void expectSameCharges(const ChargeResult& actual, const ChargeResult& expected) {
  EXPECT_EQ(actual.status, expected.status);
  EXPECT_EQ(actual.notInAllowance, expected.notInAllowance);
  EXPECT_EQ(actual.shortDistanceRow, expected.shortDistanceRow);
  EXPECT_EQ(actual.ownNetworkPhsRow, expected.ownNetworkPhsRow);
  EXPECT_EQ(actual.sameGroupMobile, expected.sameGroupMobile);
  EXPECT_EQ(actual.fixedRow, expected.fixedRow);
  EXPECT_EQ(actual.otherMobileRow, expected.otherMobileRow);
  EXPECT_EQ(actual.phsRow, expected.phsRow);
}

TEST(CellularToIdo, TasukaruIsPricedAsIdoPlanSix) {
  const ChargeResult result =
      cellularCharge({60, false}, Tokyo, Tokyo, HokkaidoCellular, NetworkKind::AnalogTacs, 4, Ido);
  expectSameCharges(result, idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::AnalogTacs,
                                      ido::CellularTasukaruPlan));
  // 60 s rounds up to 4, 3, 2 and 2 units (60/18 = 3.3, 60/28.5 = 2.1, 60/31 = 1.9, 60/42.5 =
  // 1.4), which at 25 yen gives 100, 75, 50 and 50.
  EXPECT_EQ(result.fixedRow, (ChargeRow{100, 75, 50, 50}));  // 18 / 28.5 / 31 / 42.5 s at 25 yen
  EXPECT_FALSE(result.sameGroupMobile.has_value());
}

TEST(CellularToIdo, PlansNotTakenKeepTheSubscribersOwnTablesAndArea) {
  // コミコミコールS of 北海道セルラー in 東京都: 40 yen a minute, the area measured against
  // 北海道セルラー, to which 東京都 is far and 青森県 adjacent.
  const ChargeResult far =
      cellularCharge({60, false}, Tokyo, Tokyo, HokkaidoCellular, NetworkKind::Pdc800MHz, 2, Ido);
  // A flat per-minute price makes one minute cost 40 in every column. A far prefecture yields no
  // same-group row.
  EXPECT_EQ(far.fixedRow, (ChargeRow{40, 40, 40, 40}));
  EXPECT_FALSE(far.sameGroupMobile.has_value());
  const ChargeResult adjacent =
      cellularCharge({60, false}, Tokyo, Aomori, HokkaidoCellular, NetworkKind::Pdc800MHz, 2, Ido);
  // Aomori is judged adjacent from the subscriber's own area, so the same-group row appears and
  // carries the Cellular group.
  EXPECT_EQ(adjacent.sameGroupMobile->group, CompanyGroup::Cellular);
  // 標準プラン would have been taken; with the own tables 東京都 would have used the far row.
  const ChargeResult standardFar =
      cellularCharge({60, false}, Tokyo, Tokyo, HokkaidoCellular, NetworkKind::Pdc800MHz, 0, Ido);
  // Comparing the whole result catches any row still taken from the subscriber's own tables.
  expectSameCharges(standardFar,
                    idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, 0, std::nullopt));
}

TEST(CellularToIdo, CdmaOneIsPricedByIdoAsEightHundredMegahertz) {
  // The expected result uses IDO's Pdc800MHz pricing, so the network kind is remapped as well as
  // the plan. The 75 s far call covers more than one minute.
  expectSameCharges(
      cellularCharge({75, false}, Tokyo, Osaka, KansaiCellular, NetworkKind::CdmaOne, 0, Ido),
      idoCharge({75, false}, Tokyo, Osaka, NetworkKind::Pdc800MHz, 0, std::nullopt));
  const ChargeResult chotto =
      cellularCharge({60, false}, Tokyo, Tokyo, KansaiCellular, NetworkKind::CdmaOne, 1, Ido);
  expectSameCharges(chotto, idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz,
                                      ido::CellularChottoCallPlan));
  // The four columns come from 4, 3, 2 and 2 units at the quoted prices: 4 × 14 = 56, 3 × 10 = 30,
  // 2 × 10 = 20.
  EXPECT_EQ(chotto.fixedRow, (ChargeRow{56, 30, 20, 20}));  // 14 / 10 / 10 / 10 yen per IDO unit
  // コミコミコールジャンボ is not taken: 関西セルラー's own 20 yen a minute.
  EXPECT_EQ(cellularCharge({60, false}, Tokyo, Tokyo, KansaiCellular, NetworkKind::CdmaOne, 4, Ido)
                .fixedRow,
            (ChargeRow{20, 20, 20, 20}));
}

TEST(CellularToIdo, BBPlanIsPricedAsIdoPlanSeven) {
  const ChargeResult result =
      cellularCharge({60, false}, Tokyo, Tokyo, OkinawaCellular, NetworkKind::Pdc800MHz, 4, Ido);
  expectSameCharges(
      result, idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, ido::CellularBBPlan));
  // 60 s spans 4, 3, 2 and 2 IDO units, so 24 yen each gives 96, 72, 48 and 48.
  EXPECT_EQ(result.fixedRow, (ChargeRow{96, 72, 48, 48}));  // 24 yen per IDO unit
}

TEST(IdoToCellular, PlansZeroToThreeArePricedByTheCellularPartner) {
  // Maps each IDO plan index to the cellular plan the partner engine is expected to match. IDO
  // plans 1 and 2 both land on cellular plan 1, and plan 3 lands on cellular::IdoSubscriberPlan.
  const int cellularPlan[4] = {0, 1, 1, cellular::IdoSubscriberPlan};
  for (NetworkKind network : {NetworkKind::Pdc800MHz, NetworkKind::AnalogTacs}) {
    for (int plan = 0; plan < 4; ++plan) {
      // Every iteration shares one assertion, so the trace tells which network and plan failed.
      SCOPED_TRACE(testing::Message() << "network " << network << " plan " << plan);
      expectSameCharges(idoCharge({75, false}, Osaka, Kyoto, network, plan, KansaiCellular),
                        cellularCharge({75, false}, Osaka, Kyoto, KansaiCellular, network,
                                       cellularPlan[plan], std::nullopt));
    }
  }
  // イーザ on 関西セルラー: 25 yen per unit of 20 / 32.5 / 36.5 / 50 s, a セルラー mobile row.
  const ChargeResult eza =
      idoCharge({60, false}, Osaka, Kyoto, NetworkKind::AnalogTacs, 3, KansaiCellular);
  // 60/20 = 3 units gives 75. 60/32.5, 60/36.5 and 60/50 each round up to 2 units, giving 50.
  EXPECT_EQ(eza.fixedRow, (ChargeRow{75, 50, 50, 50}));
  EXPECT_EQ(eza.sameGroupMobile->group, CompanyGroup::Cellular);
}

TEST(IdoToCellular, KomikomiPlansAndCdmaOneKeepIdosOwnTariff) {
  // Measured against IDO's area: 京都府 is adjacent, so near; 大阪府 is the calling prefecture.
  const ChargeResult nearCall =
      idoCharge({60, false}, Osaka, Kyoto, NetworkKind::Pdc800MHz, 4, KansaiCellular);
  // Three 20 s units give 30 in every column, and no same-group row is expected.
  EXPECT_EQ(nearCall.fixedRow, (ChargeRow{30, 30, 30, 30}));  // 10 yen per 20 s
  EXPECT_FALSE(nearCall.sameGroupMobile.has_value());
  const ChargeResult local =
      idoCharge({60, false}, Osaka, Osaka, NetworkKind::CdmaOne, 0, KansaiCellular);
  // 60/40 = 1.5 rounds up to 2 units, giving 20.
  EXPECT_EQ(local.fixedRow, (ChargeRow{20, 20, 20, 20}));  // 10 yen per 40 s
  // Plan 5 on Pdc800MHz is also kept on IDO's own tariff, at a flat 40 for the minute.
  EXPECT_EQ(
      idoCharge({60, false}, Osaka, Osaka, NetworkKind::Pdc800MHz, 5, KansaiCellular).fixedRow,
      (ChargeRow{40, 40, 40, 40}));
}

}  // namespace
}  // namespace tarivo

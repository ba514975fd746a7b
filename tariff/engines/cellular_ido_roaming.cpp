#include "tariff/engines/cellular_ido_roaming.h"

#include "tariff/engines/cellular/engine.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/engines/ido/engine.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr std::int16_t NotTaken = -1;

// clang-format off

// The IDO plan that prices a セルラー subscriber's call, by セルラー tariff index. IDO plans 6,
// 7 and 8 stand in no IDO plan list.
constexpr std::int16_t IdoRoamingPlan[8] = {
    /* 0 標準プラン             */ 0,  // おてごろプラン(標準)
    /* 1 ちょっとコール         */ 8,  // 14/10/10/10 yen per unit
    /* 2 コミコミコールS        */ NotTaken,
    /* 3 コミコミコールL        */ NotTaken,
    /* 4 たすかるプラン         */ 6,  // 25 yen per unit
    /* 5 コミコミコールジャンボ */ NotTaken,
    /* 6 (IDO subscribers)      */ NotTaken,
    /* 7 B.B.プラン             */ 7,  // 24 yen per unit
};

// The セルラー plan that prices an IDO subscriber's call, by IDO plan index. セルラー plan 6
// stands in no plan list.
constexpr std::int16_t CellularRoamingPlan[6] = {
    /* 0 おてごろプラン(標準)         */ 0,  // 標準プラン
    /* 1 おきがるプラン(セレクトI)    */ 1,  // ちょっとコール
    /* 2 おふたいむプラン(セレクトII) */ 1,  // ちょっとコール
    /* 3 イーザ                       */ 6,  // 25 yen per unit
    /* 4 コミコミプランL              */ NotTaken,
    /* 5 コミコミプランS              */ NotTaken,
};

// clang-format on

void markNotServed(ChargeResult& result) {
  result.status = StatusNotServed;
}

}  // namespace

bool priceOnPartnerNetwork(ChargeResult& result, const Call& call, const Plan& plan,
                           const DocomoRoaming* onDocomo) {
  const CompanyGroup partnerGroup = plan.partner >= 0 ? groupOf(plan.partner) : -1;
  if (partnerGroup == GroupDocomo) {
    if (onDocomo == nullptr || plan.network != Network800MHz) {
      markNotServed(result);
      return true;
    }
    computeDocomoCharge(result, call, {plan.partner, Network800MHz, onDocomo->docomoPlan, -1});
    result.dailyBasicCharge = onDocomo->dailyBasicCharge;
    if (onDocomo->notInAllowance) {
      result.flags |= FlagNotInAllowance;
    }
    return true;
  }
  const bool cellularSubscriber = groupOf(plan.company) == GroupCellular;
  if (partnerGroup != (cellularSubscriber ? GroupIdo : GroupCellular)) {
    markNotServed(result);
    return true;
  }
  return cellularSubscriber ? handOverCellularToIdo(result, call, plan)
                            : handOverIdoToCellular(result, call, plan);
}

bool handOverCellularToIdo(ChargeResult& result, const Call& call, const Plan& plan) {
  const int idoPlan = IdoRoamingPlan[cellular::tariffIndex(plan.network, plan.index)];
  if (idoPlan == NotTaken) {
    return false;
  }
  const NetworkKind idoNetwork = plan.network == NetworkCdmaOne ? Network800MHz : plan.network;
  computeIdoCharge(result, call, {Ido, idoNetwork, idoPlan, -1});
  return true;
}

bool handOverIdoToCellular(ChargeResult& result, const Call& call, const Plan& plan) {
  if (plan.network == NetworkCdmaOne) {
    return false;
  }
  const int cellularPlan = CellularRoamingPlan[plan.index];
  if (cellularPlan == NotTaken) {
    return false;
  }
  computeCellularCharge(result, call, {plan.partner, plan.network, cellularPlan, -1});
  return true;
}

}  // namespace tarivo

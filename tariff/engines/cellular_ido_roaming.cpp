#include "tariff/engines/cellular_ido_roaming.h"

#include "tariff/engines/cellular/engine.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/engines/ido/engine.h"
#include "tariff/engines/ido/tables.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using cellular::Tariff;

// clang-format off

// The IDO plan that prices a セルラー subscriber's call, by セルラー tariff; nothing where the
// call keeps the subscriber's own tariff. IDO's plans for セルラー subscribers stand in no
// IDO plan list.
constexpr std::optional<int> IdoRoamingPlan[cellular::TariffCount] = {
    /* Standard          標準プラン             */ 0,  // おてごろプラン(標準)
    /* ChottoCall        ちょっとコール         */ ido::CellularChottoCallPlan,
    /* KomikomiCallS     コミコミコールS        */ std::nullopt,
    /* KomikomiCallL     コミコミコールL        */ std::nullopt,
    /* Tasukaru          たすかるプラン         */ ido::CellularTasukaruPlan,
    /* KomikomiCallJumbo コミコミコールジャンボ */ std::nullopt,
    /* IdoSubscribers                           */ std::nullopt,
    /* BB                B.B.プラン             */ ido::CellularBBPlan,
};

// The セルラー plan that prices an IDO subscriber's call, by IDO plan index; nothing where the
// call keeps IDO's own tariff.
constexpr std::optional<int> CellularRoamingPlan[6] = {
    /* 0 おてごろプラン(標準)         */ 0,  // 標準プラン
    /* 1 おきがるプラン(セレクトI)    */ 1,  // ちょっとコール
    /* 2 おふたいむプラン(セレクトII) */ 1,  // ちょっとコール
    /* 3 イーザ                       */ cellular::IdoSubscriberPlan,
    /* 4 コミコミプランL              */ std::nullopt,
    /* 5 コミコミプランS              */ std::nullopt,
};

// clang-format on

void markNotServed(ChargeResult& result) {
  result.status = ChargeStatus::NotServed;
}

}  // namespace

bool priceOnPartnerNetwork(ChargeResult& result, const Call& call, const Plan& plan,
                           const std::optional<DocomoRoaming>& onDocomo) {
  if (!plan.partner) {
    markNotServed(result);
    return true;
  }
  const CompanyId partner = *plan.partner;
  const CompanyGroup partnerGroup = groupOf(partner);
  if (partnerGroup == CompanyGroup::Docomo) {
    if (!onDocomo || plan.network != NetworkKind::Pdc800MHz) {
      markNotServed(result);
      return true;
    }
    computeDocomoCharge(result, call,
                        {partner, NetworkKind::Pdc800MHz, onDocomo->docomoPlan, std::nullopt});
    result.dailyBasicCharge = onDocomo->dailyBasicCharge;
    if (onDocomo->notInAllowance) {
      result.notInAllowance = true;
    }
    return true;
  }
  const bool cellularSubscriber = groupOf(plan.company) == CompanyGroup::Cellular;
  if (partnerGroup != (cellularSubscriber ? CompanyGroup::Ido : CompanyGroup::Cellular)) {
    markNotServed(result);
    return true;
  }
  return cellularSubscriber ? handOverCellularToIdo(result, call, plan)
                            : handOverIdoToCellular(result, call, plan);
}

bool handOverCellularToIdo(ChargeResult& result, const Call& call, const Plan& plan) {
  const std::optional<Tariff>& tariff = cellular::tariffOf(plan);
  if (!tariff) {
    return false;
  }
  const std::optional<int>& idoPlan = IdoRoamingPlan[cellular::index(*tariff)];
  if (!idoPlan) {
    return false;
  }
  const NetworkKind idoNetwork =
      plan.network == NetworkKind::CdmaOne ? NetworkKind::Pdc800MHz : plan.network;
  computeIdoCharge(result, call, {CompanyId::Ido, idoNetwork, *idoPlan, std::nullopt});
  return true;
}

bool handOverIdoToCellular(ChargeResult& result, const Call& call, const Plan& plan) {
  if (plan.network == NetworkKind::CdmaOne || plan.index < 0 ||
      plan.index >= static_cast<int>(std::size(CellularRoamingPlan))) {
    return false;
  }
  const std::optional<int>& cellularPlan = CellularRoamingPlan[plan.index];
  if (!cellularPlan || !plan.partner) {
    return false;
  }
  computeCellularCharge(result, call, {*plan.partner, plan.network, *cellularPlan, std::nullopt});
  return true;
}

}  // namespace tarivo

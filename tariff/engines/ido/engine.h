// The charge engine of IDO. In its own area IDO prices calls with its own tables. Outside
// it, the call goes over a roaming partner's network, as the roaming step shared with the
// セルラー engine decides; the plans that step leaves keep IDO's own tariff.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/engines/ido/plans.h"
#include "tariff/types.h"

namespace tarivo {

// The plan names of IDO on analog, 800MHz or cdmaOne; nothing for 1.5GHz.
constexpr std::optional<PlanNameList> idoPlanNames(CompanyId, NetworkKind network) {
  return ido::planList(network);
}

std::optional<PlanFee> idoPlanFee(const Plan& plan);

// Fills the result for the plan. Plan indices 6 to 8, which stand in no plan list, price
// セルラー subscribers roaming on IDO. The plan's company is not read.
void computeIdoCharge(ChargeResult& result, const Call& call, const Plan& plan);

constexpr ChargeEngine IdoEngine = {idoPlanNames, idoPlanFee, computeIdoCharge};

}  // namespace tarivo

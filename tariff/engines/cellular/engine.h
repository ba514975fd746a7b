// The charge engine of the セルラー group. Calls are priced with the tables of the セルラー
// company of the calling prefecture. Where the group has no company (the IDO area), the
// call goes over a roaming partner's network, as the roaming step shared with IDO decides.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/engines/cellular/plans.h"
#include "tariff/types.h"

namespace tarivo {

// The plan names of a company on analog, 800MHz or cdmaOne; nothing for 1.5GHz.
constexpr std::optional<PlanNameList> cellularPlanNames(CompanyId company, NetworkKind network) {
  return cellular::planList(company, network);
}

std::optional<PlanFee> cellularPlanFee(const Plan& plan);

// Fills the result for the subscriber's plan. Plan index 6, which stands in no plan list,
// prices IDO subscribers roaming on this network.
void computeCellularCharge(ChargeResult& result, const Call& call, const Plan& plan);

constexpr ChargeEngine CellularEngine = {cellularPlanNames, cellularPlanFee, computeCellularCharge};

}  // namespace tarivo

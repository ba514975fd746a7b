// The charge engine of the NTTドコモ group. Calls are always priced by the NTTドコモ company
// of the calling prefecture, on 800MHz for every company and on 1.5GHz where that company
// offers it; elsewhere a 1.5GHz plan is out of area. The セルラー and IDO engines price their
// subscribers roaming on this network with computeDocomoCharge.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/engines/docomo/plans.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// The plan names of a company on a radio system that it offers; nothing for any other.
constexpr std::optional<PlanNameList> docomoPlanNames(CompanyId company, NetworkKind network) {
  if (!offers(company, network)) {
    return std::nullopt;
  }
  return docomo::planList(company, network);
}

std::optional<PlanFee> docomoPlanFee(const Plan& plan);

// Fills the result for the plan on its radio system, as served by the NTTドコモ company of
// the calling prefecture; the plan's company and partner are not read.
void computeDocomoCharge(ChargeResult& result, const Call& call, const Plan& plan);

constexpr ChargeEngine DocomoEngine = {docomoPlanNames, docomoPlanFee, computeDocomoCharge};

}  // namespace tarivo

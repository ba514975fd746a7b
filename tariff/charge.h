// The three operations through which the report reaches the charge engine of a company's
// group: the plan names of a radio system, the monthly charges of a plan, and the charges
// of one call. Dispatch is by the company's group; the engines do the pricing.
#pragma once

#include <optional>

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

// A list of plan display names ended by a null entry; a null list means "none".
using PlanNameList = const char* const*;

// The plans of the company on the radio system, or null when the engine has none.
PlanNameList planNames(CompanyId company, NetworkKind network);

// The monthly charges of a listed plan, or nothing when the engine has no plans for the
// radio system.
std::optional<PlanFee> planFee(CompanyId company, NetworkKind network, int plan);

// Clears the single shared ChargeResult, lets the engine of the company's group fill it and
// returns it. `partner` is the roaming partner whose network carries the call, or -1. The
// record stays valid until the next call.
const ChargeResult& computeCharge(CallDuration duration, Prefecture calling, Prefecture called,
                                  CompanyId company, NetworkKind network, int plan,
                                  CompanyId partner);

}  // namespace tarivo

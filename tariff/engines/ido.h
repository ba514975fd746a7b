// The charge engine of the IDO with its tariff tables.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate IdoDataDate = 19990807;

PlanNameList idoPlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> idoPlanFee(CompanyId company, NetworkKind network, int plan);
void computeIdoCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                      Prefecture called, CompanyId company, NetworkKind network, int plan,
                      CompanyId partner);

constexpr ChargeEngine IdoEngine = {idoPlanNames, idoPlanFee, computeIdoCharge};

}  // namespace tarivo

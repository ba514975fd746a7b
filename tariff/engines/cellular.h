// The charge engine of the Cellular group (セルラー) with its tariff tables.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate CellularDataDate = 19990807;

PlanNameList cellularPlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> cellularPlanFee(CompanyId company, NetworkKind network, int plan);
void computeCellularCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, CompanyId company, NetworkKind network, int plan,
                           CompanyId partner);

constexpr ChargeEngine CellularEngine = {cellularPlanNames, cellularPlanFee, computeCellularCharge};

}  // namespace tarivo

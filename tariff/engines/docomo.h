// The charge engine of the NTT DoCoMo group (NTTドコモ) with its tariff tables.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate DocomoDataDate = 19991206;

PlanNameList docomoPlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> docomoPlanFee(CompanyId company, NetworkKind network, int plan);
void computeDocomoCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                         Prefecture called, CompanyId company, NetworkKind network, int plan,
                         CompanyId partner);

constexpr ChargeEngine DocomoEngine = {docomoPlanNames, docomoPlanFee, computeDocomoCharge};

}  // namespace tarivo

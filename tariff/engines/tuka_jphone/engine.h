// The charge engine of the Tu-Ka and J-Phone groups (ツーカー, J-フォン) with its tariff tables.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate TukaJphoneDataDate = 19991206;

PlanNameList tukaJphonePlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> tukaJphonePlanFee(CompanyId company, NetworkKind network, int plan);
void computeTukaJphoneCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                             Prefecture called, CompanyId company, NetworkKind network, int plan,
                             CompanyId partner);

constexpr ChargeEngine TukaJphoneEngine = {tukaJphonePlanNames, tukaJphonePlanFee,
                                           computeTukaJphoneCharge};

}  // namespace tarivo

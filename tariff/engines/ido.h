// The charge engine of IDO with its tariff tables. In its own area IDO prices calls with its
// own tables. Outside it, a subscriber roaming on NTTドコモ is priced by the NTTドコモ engine
// with a mapped plan and a daily basic charge, and one roaming on a セルラー network as the
// hand-over to the Cellular engine decides; the plans it does not take keep IDO's tariff.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate IdoDataDate = 19990807;

PlanNameList idoPlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> idoPlanFee(CompanyId company, NetworkKind network, int plan);

// Fills the result for the plan. Plan indices 6 to 8, which stand in no plan list, price
// セルラー subscribers roaming on IDO. The company argument is not read.
void computeIdoCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                      Prefecture called, CompanyId company, NetworkKind network, int plan,
                      CompanyId partner);

// One flat price per started unit of whole seconds, at least one unit even for a call of
// length 0, the same in every band; a half second counts as a whole one. The price is the
// record's first amount and the unit length its second.
void computeFlatUnitCharges(CallDuration duration, ChargeRow& row, const PriceRecord& price);

constexpr ChargeEngine IdoEngine = {idoPlanNames, idoPlanFee, computeIdoCharge};

}  // namespace tarivo

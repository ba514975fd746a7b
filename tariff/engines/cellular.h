// The charge engine of the セルラー group with its tariff tables. Calls are priced with the
// tables of the セルラー company of the calling prefecture. Where the group has no company
// (the IDO area), a subscriber roaming on NTTドコモ is priced by the NTTドコモ engine with a
// mapped plan and a daily basic charge, and one roaming on IDO as the hand-over to the IDO
// engine decides.
#pragma once

#include <array>
#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate CellularDataDate = 19990807;

PlanNameList cellularPlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> cellularPlanFee(CompanyId company, NetworkKind network, int plan);

// Fills the result for the subscriber's company and plan. Plan index 6, which stands in no
// plan list, prices IDO subscribers roaming on this network.
void computeCellularCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, CompanyId company, NetworkKind network, int plan,
                           CompanyId partner);

// Seconds per unit for the kinds of call: fixed line near, fixed line far, セルラー mobile near,
// other mobile, PHS, own-network PHS (a negative first value: no such rate).
using CellularUnitTable = std::array<UnitTimeRow, 6>;

// The unit table of a serving company 9..16.
const CellularUnitTable& cellularUnitTable(CompanyId serving);

// The tariff index that prices the plan on the radio system.
int cellularTariffIndex(NetworkKind network, int plan);

// The per-minute tariff of the コミコミコール plans: 10 yen for calls up to 10 seconds, else the
// price of band 0 for every started minute, the same in every band; a half second counts as
// a whole one. The unit times are not read.
void computeMinuteCharges(CallDuration duration, ChargeRow& row, const UnitTimeRow& unitTimes,
                          const PriceRecord& price);

constexpr ChargeEngine CellularEngine = {cellularPlanNames, cellularPlanFee, computeCellularCharge};

}  // namespace tarivo

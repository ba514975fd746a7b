// The hand-overs between the セルラー and IDO engines for calls placed on the other group's
// network. Each either prices the call with the other engine and a plan mapped from the
// subscriber's plan, answering true, or answers false and leaves the call to the
// subscriber's own engine and tables.
#pragma once

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

// A セルラー subscriber in the IDO area, by the Cellular tariff index of the plan. cdmaOne
// calls are priced by IDO as 800MHz calls.
bool handOverCellularToIdo(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, NetworkKind network, int cellularTariff);

// An IDO subscriber outside the IDO area, on the network of the セルラー partner, by the IDO
// plan index. cdmaOne calls are never handed over.
bool handOverIdoToCellular(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, CompanyId partner, NetworkKind network, int idoPlan);

}  // namespace tarivo

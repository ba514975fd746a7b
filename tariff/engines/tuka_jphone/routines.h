// The charge routines of the ツーカー and J-フォン tariffs: eleven ways of turning a call
// length into the four charges of one charge row, as a TariffRecord names them. Each is
// built from the calculators of tariff/calculators.h, and writes only the row it is given,
// which holds 0 on entry.
#pragma once

#include <optional>

#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/types.h"

namespace tarivo::tuka_jphone {

// Fills `row` for a call to a line of `kind`. `rates` is the rate row the engine chose for
// that kind of call, which a routine that reads it finds present (readsRateRow; the tables
// make sure of it at compile time); `record` supplies the parameters P0..P3.
using RoutineFunction = void (*)(DestinationKind kind, CallDuration duration, ChargeRow& row,
                                 const std::optional<RateValues>& rates,
                                 const TariffRecord& record);

// The function of a routine.
RoutineFunction routineFunction(ChargeRoutine routine);

}  // namespace tarivo::tuka_jphone

// The charge routines of the Tu-Ka and J-Phone tariffs: eleven ways of turning a call
// length into the four charges of one charge row, numbered 0..10 as a TariffRecord names
// them. Integer pricing counts a half second as a whole one, in 32-bit arithmetic; the
// routines built on the shared calculator count the half second as it is. Every routine
// writes only the row it is given, which holds 0 on entry.
#pragma once

#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/types.h"

namespace tarivo::tuka_jphone {

// Fills `row` for a call to a line of `kind`. `rates` is the rate row the engine chose for
// that kind of call; `record` supplies the parameters P0..P3.
using ChargeRoutine = void (*)(DestinationKind kind, CallDuration duration, ChargeRow& row,
                               const RateRow& rates, const TariffRecord& record);

constexpr int ChargeRoutineCount = 11;

// The routine of an index 0..10.
ChargeRoutine chargeRoutine(int index);

}  // namespace tarivo::tuka_jphone

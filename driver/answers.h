// Turns the call length answered in seconds into the CallDuration that the tariffs price,
// and checks all answers once more before the report is written.
#pragma once

#include "geography/geography.h"
#include "tariff/types.h"

namespace tarivo {

// Rounds the length up to the next multiple of half a second: a remainder above 0.5 gives
// the next whole second, a remainder up to 0.5 sets the half-second flag. A length whose
// whole seconds do not fit 32 bits comes back as the largest whole count with the flag set,
// which checkAnswers rejects.
CallDuration splitCallLength(double seconds);

// True when every value lies in its range and the call, its half second counting as one,
// is no longer than MaximumCallSeconds.
bool checkAnswers(CallDuration duration, Prefecture representative, Prefecture calling,
                  Prefecture called, Region region, DestinationKind line);

}  // namespace tarivo

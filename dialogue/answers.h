// Turns the call length answered in seconds into the CallDuration that the tariffs price,
// and checks all answers once more before the report is written.
#pragma once

#include "tariff/question.h"
#include "tariff/types.h"

namespace tarivo {

// Rounds the length up to the next multiple of half a second: a remainder above 0.5 gives
// the next whole second, a remainder up to 0.5 sets the half-second flag. A length whose
// whole seconds do not fit 32 bits comes back as the largest whole count with the flag set,
// which checkAnswers rejects.
CallDuration splitCallLength(double seconds);

// True when the call, its half second counting as one, is no longer than
// MaximumCallSeconds, with whole seconds not negative and a flag of 0 or 1.
bool isPricedLength(CallDuration duration);

// True when every value of the question lies in its range (the region, its representative
// prefecture, the calling and called prefectures and the kind of line) and its call has a
// length that is priced.
bool checkAnswers(const Question& question);

}  // namespace tarivo

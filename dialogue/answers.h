// Checks all answers once more before the report is written (the rules of a call's length,
// splitCallLength and isPricedLength, are the tariffs': tariff/types.h).
#pragma once

#include "tariff/question.h"
#include "tariff/types.h"

namespace tarivo {

// True when every value of the question lies in its range (the region, its representative
// prefecture, the calling and called prefectures and the kind of line) and its call has a
// length that is priced.
bool checkAnswers(const Question& question);

}  // namespace tarivo

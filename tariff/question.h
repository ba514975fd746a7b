// The question that a report answers: the region whose companies are compared, the call,
// and the kind of line called, whose rows of the charge tables are shown.
#pragma once

#include "geography/geography.h"
#include "tariff/types.h"

namespace tarivo {

struct Question {
  Region region;
  Call call;
  DestinationKind line;
};

// The name of a kind of line called: 一般加入電話, 携帯電話 or PHS.
const char* lineName(DestinationKind line);

}  // namespace tarivo

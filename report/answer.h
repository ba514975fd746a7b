// The pieces of the sentence that answers a ranking, written before its heading: the plan
// as the answer names it (company, radio system in a few letters, plan: planPhrase of the
// registry) and amounts of yen with thousands separators. The ranking of a call and the
// bills of a log both use them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// Writes the amount with a comma every three digits: 12,190, -2,290.
void groupedNumber(std::int64_t amount, char* text, std::size_t size);

}  // namespace tarivo

// Turns a plan-name list into a vector of names, for comparisons in tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tariff/charge.h"

namespace tarivo::support {

// A list that is not there gives no names.
inline std::vector<std::string> names(const std::optional<PlanNameList>& plans) {
  if (!plans) {
    return {};
  }
  return {plans->begin(), plans->end()};
}

}  // namespace tarivo::support

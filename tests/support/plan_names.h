// Turns a plan-name list into a vector of names, for comparisons in tests.
#pragma once

#include <string>
#include <vector>

#include "tariff/charge.h"

namespace tarivo::support {

inline std::vector<std::string> names(PlanNameList plans) {
  std::vector<std::string> list;
  for (; *plans != nullptr; ++plans) {
    list.push_back(*plans);
  }
  return list;
}

}  // namespace tarivo::support

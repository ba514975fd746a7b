// Turns an end-marked identifier list into a vector, for comparisons in tests.
#pragma once

#include <vector>

#include "tariff/id_list.h"

namespace tarivo::support {

inline std::vector<int> listed(IdList list) {
  std::vector<int> ids;
  for (int id : list) {
    ids.push_back(id);
  }
  return ids;
}

}  // namespace tarivo::support

// Turns a list of the tariff library (a FixedList) into a vector, for comparisons in tests.
#pragma once

#include <type_traits>
#include <vector>

namespace tarivo::support {

template <typename List>
auto listed(const List& list) {
  std::vector<std::decay_t<decltype(*list.begin())>> values;
  for (const auto& value : list) {
    values.push_back(value);
  }
  return values;
}

}  // namespace tarivo::support

// Every value of an enumeration whose values are numbered 0 to Count - 1, in order: the
// prefectures, regions, companies and company groups are walked with it.
#pragma once

#include <array>

namespace tarivo {

template <typename Enum, int Count>
constexpr std::array<Enum, Count> everyValue() {
  std::array<Enum, Count> all = {};
  for (int i = 0; i < Count; ++i) {
    all[i] = static_cast<Enum>(i);
  }
  return all;
}

}  // namespace tarivo

// A set of prefectures, one bit per prefecture, so that a membership test is one lookup.
// The tables write their service areas and adjacent prefectures as the tariff sheets list
// them, and the sets are made from those lists when the program is built.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "geography/geography.h"

namespace tarivo {

class PrefectureSet {
 public:
  constexpr PrefectureSet() = default;

  constexpr PrefectureSet(std::initializer_list<Prefecture> prefectures) {
    for (const Prefecture prefecture : prefectures) {
      bits_ |= bit(prefecture);
    }
  }

  constexpr bool contains(Prefecture prefecture) const { return (bits_ & bit(prefecture)) != 0; }

  friend constexpr bool operator==(PrefectureSet, PrefectureSet) = default;

 private:
  static constexpr std::uint64_t bit(Prefecture prefecture) {
    return std::uint64_t{1} << index(prefecture);
  }

  std::uint64_t bits_ = 0;
};

static_assert(PrefectureCount <= 64, "a prefecture set holds one bit per prefecture");

}  // namespace tarivo

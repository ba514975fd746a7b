// A set of prefectures, one bit per prefecture, so that a membership test is one lookup. The
// tables keep their prefecture lists as the tariff sheets give them (ended by -1) and derive
// the sets from them when the program is built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "geography/geography.h"
#include "tariff/id_list.h"

namespace tarivo {

class PrefectureSet {
 public:
  constexpr PrefectureSet() = default;

  // The prefectures of a list ended by a negative entry.
  constexpr explicit PrefectureSet(IdList prefectures) {
    for (const Prefecture prefecture : prefectures) {
      bits_ |= bit(prefecture);
    }
  }

  constexpr PrefectureSet(std::initializer_list<Prefecture> prefectures) {
    for (const Prefecture prefecture : prefectures) {
      bits_ |= bit(prefecture);
    }
  }

  constexpr bool contains(Prefecture prefecture) const { return (bits_ & bit(prefecture)) != 0; }

  friend constexpr bool operator==(PrefectureSet, PrefectureSet) = default;

 private:
  static constexpr std::uint64_t bit(Prefecture prefecture) {
    return std::uint64_t{1} << prefecture;
  }

  std::uint64_t bits_ = 0;
};

static_assert(PrefectureCount <= 64, "a prefecture set holds one bit per prefecture");

// The sets of a table of prefecture lists, each ended by -1.
template <std::size_t Count, std::size_t Slots>
constexpr std::array<PrefectureSet, Count> prefectureSets(
    const std::int16_t (&lists)[Count][Slots]) {
  std::array<PrefectureSet, Count> sets = {};
  for (std::size_t i = 0; i < Count; ++i) {
    sets[i] = PrefectureSet(IdList(lists[i]));
  }
  return sets;
}

}  // namespace tarivo

// The one order in which plans are ranked, wherever they are: the entries of a call at a
// moment, the bills of a log, and every table or picture made of them. The lower figure
// first; of equal figures, which share a rank, the plan with the lower monthly basic charge
// first (a cheaper plan for the same call is the better answer), then the report's order.
#pragma once

#include <cstdint>

namespace tarivo {

// What decides an entry's place in a ranking.
struct RankKey {
  std::int64_t figure;  // the charge or the bill that is compared, in yen
  int basicCharge;      // the plan's monthly basic charge, in yen
  int position;         // the entry's place in the report's order, from 0
};

// True when `a` comes before `b`.
constexpr bool rankedBefore(const RankKey& a, const RankKey& b) {
  if (a.figure != b.figure) {
    return a.figure < b.figure;
  }
  if (a.basicCharge != b.basicCharge) {
    return a.basicCharge < b.basicCharge;
  }
  return a.position < b.position;
}

// True when the two share a rank.
constexpr bool shareRank(const RankKey& a, const RankKey& b) {
  return a.figure == b.figure;
}

}  // namespace tarivo

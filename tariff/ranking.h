// The plans that answer a question, ranked by what the call costs when it starts at a
// given moment. Every charge row that the report shows for the kind of line called is one
// entry (a plan whose tariff prices part of those calls apart gives two), priced whole in
// the band that the plan's own table gives to the minute the call starts. The entries run
// cheapest first; equal charges share a rank (1, 1, 3 ...) and run in the ranking's order
// of ties (tariff/rank_order.h): the lower basic charge first, then the report's order.
//
// Radio systems that the report shows as out of area or without plans give no entry. Nor
// does a plan for which no tariff priced the call (ChargeStatus::NotServed): the report
// would print its rows of zeros, which are no price and must not rank first. With these
// tables no question comes to that (the tests over every question show it).
//
// The ranking is held in place, in an array as large as the most entries any question can
// have; nothing is allocated.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/fixed_list.h"
#include "calendar/moment.h"
#include "tariff/line_rows.h"
#include "tariff/plan_walk.h"
#include "tariff/question.h"
#include "tariff/rank_order.h"
#include "tariff/time_bands.h"
#include "tariff/types.h"

namespace tarivo {

struct RankedEntry {
  int rank;      // 1 for the cheapest; equal charges share the rank of the first of them
  int position;  // the entry's place, from 0, in the report's order

  Block block;
  NetworkKind network;
  const char* planName;
  Plan plan;
  PlanFee fee;
  LineRow row;  // the row as the report shows it: what it prices, and its four amounts

  TableFormat tableFormat;        // the format of the plan's charge table
  const TableColumn* column;      // the column of that table that covers the start
  std::int32_t charge;            // the row's amount in that column's band
  bool runsPastBand;              // the call goes on past the end of that column
  bool notInAllowance;            // not covered by the call charges included in the fee
  std::int32_t dailyBasicCharge;  // yen per day on top; 0 for none

  TimeBand band() const { return column->band; }
  RankKey key() const { return {charge, fee.basicCharge, position}; }
};

// Room for the entries of any question: twice the most plans that the companies of a
// region list for calls made in one prefecture (50), since a plan shows at most two rows.
// It is checked against the tables when the program is built (tariff/ranking.cpp).
constexpr std::size_t RankingCapacity = 100;

class Ranking {
 public:
  const RankedEntry* begin() const { return entries_.begin(); }
  const RankedEntry* end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const RankedEntry& operator[](std::size_t position) const { return entries_[position]; }

  // Keeps the entries whose rank is `top` or better (all that share the rank `top`).
  void keepTopRanks(int top);

 private:
  friend Ranking rankPlans(const Question& question, const Moment& moment);

  // The capacity holds the entries of every question, as the build checks against the
  // tables; a list that would grow past it all the same ends the program rather than write
  // past its end.
  FixedList<RankedEntry, RankingCapacity> entries_;
};

// Every entry of the report for the question, ranked by its charge for a call that starts
// at the moment.
Ranking rankPlans(const Question& question, const Moment& moment);

// The cheapest entry for the same question asked at other call lengths, at the same moment:
// where plans cross as a call grows longer.
struct CheapestAtLength {
  CallDuration length;
  RankedEntry entry;  // the first entry of the ranking of the question at that length
  int others;         // how many more entries share its rank
};

// The lengths compared: 30 seconds, 1, 3, 10 and 30 minutes.
constexpr std::array<CallDuration, 5> ComparedLengths = {
    {{30, false}, {60, false}, {180, false}, {600, false}, {1800, false}}};

using CheapestByLength = FixedList<CheapestAtLength, ComparedLengths.size()>;

// For each compared length, the first entry of rankPlans (the question at that length, the
// moment); a length at which no plan can be ranked gives none.
CheapestByLength cheapestByLength(const Question& question, const Moment& moment);

}  // namespace tarivo

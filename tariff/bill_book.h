// What a log of calls would have cost on each plan of a home region, month by month.
//
// The calls are added one at a time, in any order; the book keeps only totals: for each plan
// and calendar month (of the calls' starts) the call charges that the plan's included call
// charges cover and those they do not, for each plan and day the highest daily basic charge
// of the day's calls, and how many calls each plan cannot carry. Its size is fixed (a few
// megabytes, for every month and day from 1970 to 2050), whatever the number of calls.
//
// The bill of a plan for a month: the monthly basic charge, plus the month's covered call
// charges less the included call charges (never below zero), plus the call charges that are
// not covered (calls whose result is marked not in the allowance), plus, for each day with a
// call priced with a daily basic charge, the highest such charge of that day, once. The
// months billed run from the first call's month to the last call's; a month without calls
// costs the basic charge. Plans that carry every call are ranked by the total of their bills
// over those months; equal totals share a rank, the lower basic charge first, then in the
// report's order.
//
// Every member starts as zero bytes: a static book sits in the program's zero-filled memory,
// and only the pages of the months and days that a log's calls touch are ever used.
//
// Bounds: a charge is below 2^31 yen, and a log holds at most MaximumLogCalls (2^31 - 1)
// calls, so every sum of charges stays below 2^62 + 2^31 * (days and months of the calendar)
// and fits 64 bits with room to spare.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calendar/date.h"
#include "calendar/year_month.h"
#include "tariff/bill_plans.h"
#include "tariff/charge.h"
#include "tariff/logged_call.h"

namespace tarivo {

// The calendar months from 1970-01 to 2050-12 and the days from 1970-01-01 to 2050-12-31, the
// dates a log's calls may start on. The book's months are counted as
// YearMonth::monthsSinceEpoch counts them (1970-01 is 0, 2050-12 is 971).
constexpr int BilledMonthCount = 81 * 12;
constexpr int BilledDayCount = 29'585;

// One plan's bill for one month, and its parts.
struct MonthBill {
  std::int64_t callCharges = 0;           // every call, in full
  std::int64_t notInAllowance = 0;        // of those, the charges not covered by the
                                          // included call charges
  std::int64_t chargesAfterIncluded = 0;  // what the calls add to the bill
  std::int64_t dailyCharges = 0;          // the daily basic charges
  std::int64_t bill = 0;                  // basic charge + chargesAfterIncluded + dailyCharges
};

// One plan's bills over all the months billed.
struct PlanBill {
  std::int64_t basicCharges = 0;  // the basic charge of every month
  std::int64_t chargesAfterIncluded = 0;
  std::int64_t dailyCharges = 0;
  std::int64_t total = 0;    // the sum of the three
  std::int64_t average = 0;  // total / months, to the nearest yen, halves up
};

// A plan that carries every call, in the ranking of the bills.
struct RankedPlan {
  int plan;                  // the plan's position among plans()
  int rank;                  // from 1; equal totals share a rank
  std::int64_t average = 0;  // the plan's average monthly bill (PlanBill::average)
  // With a current plan that carries every call: this plan's average less the current
  // plan's (negative where this plan is cheaper); nothing without one.
  std::optional<std::int64_t> difference;
};
using BillRanking = FixedList<RankedPlan, MostCandidatePlans>;

class BillBook {
 public:
  // Starts a new log, priced on the plans of the home region.
  void begin(Region region);
  // Adds a call, which starts on a date FirstSupportedDate..LastSupportedDate (any other is
  // left out).
  void add(const LoggedCall& call);

  Region region() const { return region_; }
  const CandidatePlans& plans() const { return plans_; }

  std::uint64_t callCount() const { return calls_; }
  // The talk time of all calls, in half seconds.
  std::int64_t talkHalfSeconds() const { return talkHalfSeconds_; }
  // The first and last day on which a call started; with no call, 1970-01-01.
  Date firstDay() const;
  Date lastDay() const;
  // The months billed: from the first call's month to the last's (months since 1970-01).
  int firstMonth() const { return firstMonth_; }
  int lastMonth() const { return lastMonth_; }
  int monthCount() const { return lastMonth() - firstMonth() + 1; }
  // The calls that started in the month.
  std::uint64_t callsIn(int month) const { return monthCalls_[month]; }

  // How many calls the plan cannot carry.
  std::uint64_t unusableCalls(int plan) const { return unusable_[plan]; }
  // True when some call's charge on the plan was the higher of two rows, for want of detail.
  bool upperBound(int plan) const { return upperBound_[plan]; }

  MonthBill monthBill(int plan, int month) const;
  PlanBill planBill(int plan) const;

  // The plans that carry every call, cheapest first, in the ranking's order of ties
  // (tariff/rank_order.h); with the current plan (a position among plans()), each with its
  // difference from it, where the current plan carries every call.
  BillRanking ranking(std::optional<int> current = std::nullopt) const;

 private:
  // A day on which calls start, and its positions.
  struct DayOfCalls {
    Date date;
    int index;  // days since 1970-01-01
    int month;  // months since 1970-01
  };

  void clear();
  // Adds the call, to a line of the kind, to every plan's totals.
  template <DestinationKind Line>
  void addToPlans(const LoggedCall& call, const DayOfCalls& day);

  Region region_ = Region::Hokkaido;
  CandidatePlans plans_;
  // By kind of day, then minute of the day: the band of each table format (worked out once).
  std::array<std::array<StartBands, MinutesPerDay>, 2> bands_{};
  bool bandsKnown_ = false;
  // By calling prefecture, then plan: how the plan prices the calls made there.
  std::array<std::array<CarrierCharges, MostCandidatePlans>, PrefectureCount> carriers_{};
  std::uint64_t calls_ = 0;
  std::int64_t talkHalfSeconds_ = 0;
  // The first and last day of the calls, as days since 1970-01-01 and as months since
  // 1970-01.
  int firstDayIndex_ = 0;
  int lastDayIndex_ = 0;
  int firstMonth_ = 0;
  int lastMonth_ = 0;
  std::optional<DayOfCalls> dayOfLastCall_;

  std::array<std::uint64_t, MostCandidatePlans> unusable_{};
  std::array<bool, MostCandidatePlans> upperBound_{};
  std::array<std::uint64_t, BilledMonthCount> monthCalls_{};
  // By month, then plan: the call charges that the included call charges cover, and those
  // they do not.
  using CallCharges = std::array<std::int64_t, 2>;
  std::array<std::array<CallCharges, MostCandidatePlans>, BilledMonthCount> callCharges_{};
  // By day, then plan: the highest daily basic charge of the day's calls, 0 for none.
  std::array<std::array<std::int32_t, MostCandidatePlans>, BilledDayCount> daily_{};
};

}  // namespace tarivo

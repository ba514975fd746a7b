/*
 * Accumulates what a log of calls would cost on every candidate plan of a home region. begin
 * clears the book and works out the start bands of each minute, once, and each plan's pricing in
 * each calling prefecture. add prices each call on every plan through addToPlans, and folds the
 * result into charges per month, the highest daily basic charge per day and a count of unusable
 * calls per plan. monthBill and planBill turn these totals into bills, and ranking orders the
 * plans that carry every call.
 */
#include "tariff/bill_book.h"

#include <algorithm>

#include "calendar/national_holidays.h"
#include "tariff/charge.h"
#include "tariff/rank_order.h"

namespace tarivo {
namespace {

// The days of the month, as positions from 1970-01-01: [first, last].
struct DaySpan {
  int first;
  int last;
};

DaySpan daysOf(int month) {
  // The month must lie in the calendar, since the optional is dereferenced unchecked; month 0
  // (1970-01) gives days 0 to 30.
  const YearMonth yearMonth = *YearMonth::fromMonthsSinceEpoch(month);
  const int first = yearMonth.firstDay().daysSinceEpoch();
  return {first, first + yearMonth.dayCount() - 1};
}

}  // namespace

void BillBook::clear() {
  // Only the months and days between the first and last call are ever written, so zeroing that
  // range clears all totals without touching the rest of the large arrays.
  if (calls_ > 0) {
    for (int month = firstMonth(); month <= lastMonth(); ++month) {
      monthCalls_[month] = 0;
      callCharges_[month].fill({});
    }
    for (int day = firstDayIndex_; day <= lastDayIndex_; ++day) {
      daily_[day].fill(0);
    }
  }
  unusable_.fill(0);
  upperBound_.fill(false);
  calls_ = 0;
  talkHalfSeconds_ = 0;
  dayOfLastCall_.reset();
  // With no call, firstDay and lastDay give day 0, 1970-01-01.
  firstDayIndex_ = lastDayIndex_ = 0;
  firstMonth_ = lastMonth_ = 0;
}

Date BillBook::firstDay() const {
  return *Date::fromDaysSinceEpoch(firstDayIndex_);
}

Date BillBook::lastDay() const {
  return *Date::fromDaysSinceEpoch(lastDayIndex_);
}

void BillBook::begin(Region region) {
  clear();
  region_ = region;
  plans_ = candidatePlans(region);
  // The bands do not depend on the region, and clear leaves bandsKnown_ set, so they are computed
  // on the first begin only.
  if (!bandsKnown_) {
    for (const DayKind kind : {DayKind::Weekday, DayKind::Holiday}) {
      for (int minute = 0; minute < MinutesPerDay; ++minute) {
        bands_[static_cast<int>(kind)][minute] = startBands(kind, minute);
      }
    }
    bandsKnown_ = true;
  }
  for (const Prefecture calling : allPrefectures()) {
    for (std::size_t plan = 0; plan < plans_.size(); ++plan) {
      carriers_[index(calling)][plan] = carrierChargesOf(plans_[plan].plan, calling);
    }
  }
}

void BillBook::add(const LoggedCall& call) {
  const std::optional<Date> started = call.start.date();
  // Such a call is neither counted nor priced.
  if (!started || !isSupportedDate(*started)) {
    return;  // no log gives such a call: its reader refuses dates the calendar does not know
  }
  // A log's calls come day after day: the positions of a day are worked out once.
  if (!dayOfLastCall_ || dayOfLastCall_->date != *started) {
    dayOfLastCall_ =
        DayOfCalls{*started, started->daysSinceEpoch(), YearMonth::of(*started).monthsSinceEpoch()};
  }
  const DayOfCalls& day = *dayOfLastCall_;
  // The first call sets both ends of the range; later calls only widen it, so calls may come in
  // any order.
  if (calls_ == 0 || day.index < firstDayIndex_) {
    firstDayIndex_ = day.index;
    firstMonth_ = day.month;
  }
  if (calls_ == 0 || day.index > lastDayIndex_) {
    lastDayIndex_ = day.index;
    lastMonth_ = day.month;
  }
  ++calls_;
  ++monthCalls_[day.month];
  talkHalfSeconds_ += call.call.duration.halfSeconds();
  // Each kind of line selects its own instantiation, so the kind is fixed at compile time inside
  // the plan loop.
  switch (call.line.kind) {
    case DestinationKind::Fixed:
      return addToPlans<DestinationKind::Fixed>(call, day);
    case DestinationKind::Mobile:
      return addToPlans<DestinationKind::Mobile>(call, day);
    case DestinationKind::Phs:
      return addToPlans<DestinationKind::Phs>(call, day);
  }
}

template <DestinationKind Line>
void BillBook::addToPlans(const LoggedCall& call, const DayOfCalls& day) {
  const std::array<CarrierCharges, MostCandidatePlans>& carriers =
      carriers_[index(call.call.calling)];
  const StartBands& bands =
      bands_[static_cast<int>(call.start.dayKind())][call.start.minuteOfDay()];
  std::array<CallCharges, MostCandidatePlans>& charges = callCharges_[day.month];
  std::array<std::int32_t, MostCandidatePlans>& daily = daily_[day.index];
  const std::size_t planCount = plans_.size();
  // The call's values copied: the engines cannot change a copy, so it is not read again
  // for every plan. Against pricing the call where it lies, the whole bill takes 5.8% fewer
  // instructions (bill benchmark: 290 million, 307 million without; `--bill` of 18,300
  // calls: 4.8%; cachegrind, Release; benchmarks/SPEED.md).
  const Call priced = call.call;
  const CalledLine line = call.line;
  for (std::size_t plan = 0; plan < planCount; ++plan) {
    const std::optional<CallCharge> charge =
        chargeOnPlan<Line>(carriers[plan], priced, line, bands);
    // A plan that cannot price the call counts it as unusable and adds nothing, so the plan drops
    // out of the ranking.
    if (!charge) {
      ++unusable_[plan];
      continue;
    }
    charges[plan][charge->notInAllowance ? 1 : 0] += charge->yen;
    // A daily basic charge is billed once per day: calls of 100 and 150 yen on one day leave 150.
    daily[plan] = std::max(daily[plan], charge->dailyBasicCharge);
    // Once set for a plan, the flag stays set until the next clear.
    upperBound_[plan] = upperBound_[plan] || charge->upperBound;
  }
}

MonthBill BillBook::monthBill(int plan, int month) const {
  const PlanFee fee = plans_[plan].fee;
  MonthBill bill;
  const std::int64_t covered = callCharges_[month][plan][0];
  bill.notInAllowance = callCharges_[month][plan][1];
  bill.callCharges = covered + bill.notInAllowance;
  // The included call charges offset only the covered part: covered 3,000, included 2,000 and 500
  // not covered give 1,500.
  bill.chargesAfterIncluded =
      std::max<std::int64_t>(0, covered - fee.includedCharge) + bill.notInAllowance;
  const DaySpan days = daysOf(month);
  for (int day = days.first; day <= days.last; ++day) {
    bill.dailyCharges += daily_[day][plan];
  }
  bill.bill = fee.basicCharge + bill.chargesAfterIncluded + bill.dailyCharges;
  return bill;
}

PlanBill BillBook::planBill(int plan) const {
  PlanBill bill;
  for (int month = firstMonth(); month <= lastMonth(); ++month) {
    const MonthBill monthly = monthBill(plan, month);
    // The basic charge is added for every month in the range, including months without calls.
    bill.basicCharges += plans_[plan].fee.basicCharge;
    bill.chargesAfterIncluded += monthly.chargesAfterIncluded;
    bill.dailyCharges += monthly.dailyCharges;
  }
  bill.total = bill.basicCharges + bill.chargesAfterIncluded + bill.dailyCharges;
  const std::int64_t months = monthCount();
  // Rounds half up: a total of 1,001 over 3 months gives 333 with remainder 2, and 4 >= 3 makes it
  // 334.
  bill.average = bill.total / months + (2 * (bill.total % months) >= months ? 1 : 0);
  return bill;
}

BillRanking BillBook::ranking(std::optional<int> current) const {
  struct Entry {
    RankKey key;
    std::int64_t average;
  };
  std::array<Entry, MostCandidatePlans> entries{};
  std::size_t count = 0;
  for (std::size_t plan = 0; plan < plans_.size(); ++plan) {
    // Only plans that carried every call are ranked.
    if (unusable_[plan] == 0) {
      const PlanBill bill = planBill(static_cast<int>(plan));
      entries[count++] = {{bill.total, plans_[plan].fee.basicCharge, static_cast<int>(plan)},
                          bill.average};
    }
  }
  // In the ranking's order (an insertion sort: a few dozen plans, and nothing allocated).
  for (std::size_t at = 1; at < count; ++at) {
    const Entry entry = entries[at];
    std::size_t to = at;
    for (; to > 0 && rankedBefore(entry.key, entries[to - 1].key); --to) {
      entries[to] = entries[to - 1];
    }
    entries[to] = entry;
  }
  std::optional<std::int64_t> currentAverage;
  // A current plan with unusable calls gives no differences.
  if (current && unusable_[*current] == 0) {
    currentAverage = planBill(*current).average;
  }
  BillRanking ranking;
  for (std::size_t at = 0; at < count; ++at) {
    const bool tied = at > 0 && shareRank(entries[at].key, entries[at - 1].key);
    // An entry that shareRank ties to the one before takes that entry's rank, so equal-sharing
    // totals of 5,000, 5,000 and 6,000 rank 1, 1 and 3.
    const int rank = tied ? ranking[at - 1].rank : static_cast<int>(at) + 1;
    std::optional<std::int64_t> difference;
    if (currentAverage) {
      difference = entries[at].average - *currentAverage;
    }
    ranking.push_back({entries[at].key.position, rank, entries[at].average, difference});
  }
  return ranking;
}

}  // namespace tarivo

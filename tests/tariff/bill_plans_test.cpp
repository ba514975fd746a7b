/*
 * Checks the bill-plan layer against the report walk. walkQuestion drives a visitor through the
 * callbacks beginBlock, beginRadioSystem, noPlans, outOfArea and plan, and the two visitors here
 * record only what plan() receives. The tests check that candidatePlans lists what the walk lists,
 * in the same order, and that a radio system's plans are all carried or none are. They check that
 * startBands agrees with momentBand at every minute and that lineCharge picks the right row. They
 * then check that a BillBook's bill for one random call can be rebuilt from the report's figures,
 * and that bills and unusable-call counts never fall as calls are added.
 */
#include "tariff/bill_plans.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "support/printing.h"
#include "tariff/bill_book.h"
#include "tariff/charge.h"
#include "tariff/line_rows.h"
#include "tariff/moment_band.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Collects the plans of the report's walk, in order.
struct PlanCollector {
  // Filled only by plan(), which copies each listed Plan in the order the walk reports it.
  std::vector<Plan> plans;
  // The other callbacks ignore their arguments, so only the plan sequence is compared.
  void beginBlock(const Block&) {}
  void beginRadioSystem(NetworkKind) {}
  void noPlans() {}
  void outOfArea() {}
  void plan(const ListedPlan& listed, const ChargeResult&) { plans.push_back(listed.plan); }
};

// For every region, a walk from its representative prefecture must list exactly the candidate
// plans, in order. Each position must also agree on name and basic charge, and the count may not
// exceed MostCandidatePlans.
TEST(CandidatePlans, AreThePlansTheReportListsForTheRegionInItsOrder) {
  for (const Region region : allRegions()) {
    // From the representative prefecture every company of the region prices its own plans.
    const Question question = {region,
                               {{60, false}, representativePrefecture(region), Prefecture::Tokyo},
                               DestinationKind::Fixed};
    PlanCollector collector;
    walkQuestion(question, collector);
    const CandidatePlans candidates = candidatePlans(region);
    // ASSERT rather than EXPECT, so the indexing of collector.plans below cannot run past its end.
    ASSERT_EQ(candidates.size(), collector.plans.size()) << region;
    ASSERT_LE(collector.plans.size(), static_cast<std::size_t>(MostCandidatePlans));
    for (std::size_t at = 0; at < candidates.size(); ++at) {
      const Plan& plan = candidates[at].plan;
      const Plan& listed = collector.plans[at];
      // std::tie turns the four fields into one tuple comparison, so a mismatch in any field fails
      // this single check.
      EXPECT_EQ(std::tie(plan.company, plan.network, plan.index, plan.partner),
                std::tie(listed.company, listed.network, listed.index, listed.partner))
          << region << " " << at;
      // STREQ compares the strings' contents, because the name must be the entry planNames gives
      // at the plan's index, not a pointer to the same storage.
      EXPECT_STREQ(candidates[at].name,
                   (*planNames(candidates[at].plan.company,
                               candidates[at].plan.network))[candidates[at].plan.index]);
      EXPECT_EQ(candidates[at].fee.basicCharge, planFee(candidates[at].plan)->basicCharge);
    }
  }
}

// Every plan of a listed radio system, priced in every block that offers that radio system, must
// be served and must get the same status as plan 0 of that radio system.
TEST(CandidatePlans, ARadioSystemCarriesAllItsPlansOrNoneAndNothingIsUnserved) {
  // So a plan that cannot carry a call is one that the report shows out of area there, or
  // without a partner, and the report's "out of area" after a radio system's first plan
  // hides no plan that could carry the call.
  for (const Region region : allRegions()) {
    for (const CandidatePlan& candidate : candidatePlans(region)) {
      for (const Prefecture calling : allPrefectures()) {
        for (const Block& block : blocksOf(candidate.plan.company, calling)) {
          // Blocks without this radio system are skipped, because the report never prices the plan
          // there.
          if (!radioSystemsOf(block).contains(candidate.plan.network)) {
            continue;  // the report shows no such radio system in the block
          }
          Plan plan = candidate.plan;
          // The partner comes from the block, as the walk would supply it, so partnered and
          // unpartnered blocks are both covered.
          plan.partner = block.partner;
          // Plan 0 is the reference: matching its status for every index shows that all of a radio
          // system's plans are out of area together or none are.
          Plan first = plan;
          first.index = 0;
          const ChargeResult result =
              computeCharge({{60, false}, calling, Prefecture::Tokyo}, plan);
          EXPECT_NE(result.status, ChargeStatus::NotServed);
          EXPECT_EQ(result.status,
                    computeCharge({{60, false}, calling, Prefecture::Tokyo}, first).status);
        }
      }
    }
  }
}

// For each table format, day kind and minute of the day, the band startBands gives must equal the
// band momentBand gives for a one-second call starting then.
TEST(StartBands, AreTheBandsOfTheMomentTheCallStarts) {
  for (int format = 0; format < TableFormatCount; ++format) {
    for (const DayKind kind : {DayKind::Weekday, DayKind::Holiday}) {
      for (int minute = 0; minute < MinutesPerDay; ++minute) {
        const Moment start =
            Moment::onKindOfDay(kind, *TimeOfDay::fromHourMinute(minute / 60, minute % 60));
        const TableFormat table = static_cast<TableFormat>(format);
        ASSERT_EQ(startBands(kind, minute)[format], momentBand(table, start, {1, false}).band)
            << format << " " << minute;
      }
    }
  }
}

// When a line's detail is unknown, lineCharge takes the higher of the two candidate rows and
// reports the lower as lowest. Fixed with no distance: 40 versus the short-distance 30 gives yen
// 40 and lowest 30. Short distance picks 30. A mobile line whose group differs from the same-group
// row's falls to the other-mobile 50. Once an own-network PHS row exists, Own gives 5, Dependent
// gives 10, and unknown gives 10 with lowest 5.
TEST(LineCharge, PicksTheRowTheLineNamesOrTakesTheHigher) {
  ChargeResult result;
  result.fixedRow = {40, 30, 30, 20};
  result.startShortDistanceRow() = {30, 30, 30, 20};
  result.startSameGroupMobileRow(CompanyGroup::Docomo) = {40, 30, 20, 20};
  result.otherMobileRow = {50, 30, 30, 20};
  result.phsRow = {10, 10, 10, 10};
  const TimeBand day = TimeBand::WeekdayDaytime;
  const TimeBand night = TimeBand::LateNight;
  // The fields are kind, distance, group and phsNetwork, and the last three are optional details
  // left empty here.
  CalledLine line{DestinationKind::Fixed, {}, {}, {}};
  EXPECT_EQ(lineCharge(result, line, day).yen, 40);
  EXPECT_EQ(lineCharge(result, line, day).lowest, 30);
  EXPECT_EQ(lineCharge(result, line, night).lowest, 20);  // the rows agree at night
  line.distance = Distance::Short;
  EXPECT_EQ(lineCharge(result, line, day).yen, 30);
  EXPECT_EQ(lineCharge(result, line, day).lowest, 30);
  line = {DestinationKind::Mobile, {}, CompanyGroup::Ido, {}};
  EXPECT_EQ(lineCharge(result, line, day).yen, 50);
  line.group = CompanyGroup::Docomo;
  EXPECT_EQ(lineCharge(result, line, day).yen, 40);
  line = {DestinationKind::Phs, Distance::Short, CompanyGroup::Docomo, PhsNetwork::Own};
  EXPECT_EQ(lineCharge(result, line, day).yen, 10);  // not split: the details do not matter
  result.startOwnNetworkPhsRow() = {5, 5, 5, 5};
  EXPECT_EQ(lineCharge(result, line, day).yen, 5);
  line.phsNetwork = PhsNetwork::Dependent;
  EXPECT_EQ(lineCharge(result, line, day).yen, 10);
  line.phsNetwork.reset();
  EXPECT_EQ(lineCharge(result, line, day).yen, 10);
  EXPECT_EQ(lineCharge(result, line, day).lowest, 5);
}

// A call at random: anywhere, to any line with or without its details, at any moment of
// 1999 and 2000, up to an hour long.
LoggedCall randomCall(std::mt19937& random) {
  // pick(n) draws uniformly from 0 to n - 1 inclusive, so pick(2) is a coin toss.
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  const int year = 1999 + pick(2);
  const int month = 1 + pick(12);
  // The day is drawn within the month's length, so the optional from fromYearMonthDay always holds
  // a value here.
  const Date date = *Date::fromYearMonthDay(year, month, 1 + pick(daysInMonth(year, month)));
  const Moment start = Moment::onDate(date, *TimeOfDay::fromHourMinute(pick(24), pick(60)));
  // Only the kind values 1 to 3 are drawn.
  CalledLine line{static_cast<DestinationKind>(1 + pick(3)), {}, {}, {}};
  // Each detail is present on half the lines, so both the picked-row and the higher-of-two paths
  // of chargeByRows are exercised.
  if (pick(2) == 0) {
    line.distance = static_cast<Distance>(pick(2));
  }
  if (pick(2) == 0) {
    line.group = static_cast<CompanyGroup>(pick(GroupCount));
  }
  if (pick(2) == 0) {
    line.phsNetwork = static_cast<PhsNetwork>(pick(2));
  }
  // The length is 0 to 3599 whole seconds plus an optional half second, and the calling and called
  // prefectures are drawn independently.
  const Call call = {{pick(3600), pick(2) == 1},
                     static_cast<Prefecture>(pick(PrefectureCount)),
                     static_cast<Prefecture>(pick(PrefectureCount))};
  return {start, call, line};
}

// The charge of the call in the band as the report's rows for the line give it: the row the
// line's details pick, or the higher of two.
std::int32_t chargeByRows(const ChargeResult& result, const CalledLine& line, TimeBand band) {
  // This recomputes lineCharge's choice from rowsForLine alone. With one row, that row's charge in
  // the band is used. With two, the first row's kind says which detail of the line decides between
  // them.
  const LineRows rows = rowsForLine(result, line.kind);
  const std::int32_t first = rows[0].yen[index(band)];
  if (rows.size() == 1) {
    return first;
  }
  const std::int32_t second = rows[1].yen[index(band)];
  std::optional<bool> firstApplies;
  switch (rows[0].kind) {
    case RowKind::ShortDistance:
      if (line.distance) {
        firstApplies = *line.distance == Distance::Short;
      }
      break;
    case RowKind::SameGroupMobile:
      if (line.group) {
        firstApplies = *line.group == rows[0].group;
      }
      break;
    case RowKind::DependentNetworkPhs:
      if (line.phsNetwork) {
        firstApplies = *line.phsNetwork == PhsNetwork::Dependent;
      }
      break;
    // With any other first-row kind, firstApplies stays empty and the higher row is taken.
    default:
      break;
  }
  // For example, a short-distance row of 30 ahead of a fixed row of 40 gives 30 for Short, 40 for
  // any other distance, and 40 when the distance is unknown.
  if (!firstApplies) {
    return std::max(first, second);
  }
  return *firstApplies ? first : second;
}

// What the report prints for a call: for each plan (company, radio system, plan index), the
// charge in the call's band of the row for the line called, from the cheapest of its
// blocks, with what that block's notes say.
struct ReportFigure {
  // The charge in the call's band from the row chosen by chargeByRows.
  std::int32_t yen;
  // When set, the test bills the charge in full instead of first subtracting the plan's included
  // charge.
  bool notInAllowance;
  // Added to the month bill on top of the basic charge.
  std::int32_t dailyBasicCharge;
};

// A walk visitor that keeps one ReportFigure per (company, network, index). The partner is not
// part of the key, so blocks with different partners compete for the same entry.
class ReportFigures {
 public:
  // Only a reference to the call is kept, so the LoggedCall must outlive the visitor. In the test
  // the call is a local that lives for the whole trial.
  ReportFigures(const LoggedCall& call) : call_(call) {}

  void beginBlock(const Block&) {}
  void beginRadioSystem(NetworkKind) {}
  void noPlans() {}
  void outOfArea() {}
  void plan(const ListedPlan& listed, const ChargeResult& result) {
    const Plan& plan = listed.plan;
    // The band comes from the result's table format and from the day kind and minute of day at
    // which the call starts.
    const TimeBand band =
        bandAt(result.tableFormat, call_.start.dayKind(), call_.start.minuteOfDay());
    const std::int32_t yen = chargeByRows(result, call_.line, band);
    const auto key = std::make_tuple(plan.company, plan.network, plan.index);
    const auto found = figures.find(key);
    // A figure replaces the stored one only if it is strictly cheaper, so on a tie the earlier
    // block's notes are kept.
    if (found == figures.end() || yen < found->second.yen) {
      figures[key] = {yen, result.notInAllowance, result.dailyBasicCharge};
    }
  }

  std::map<std::tuple<CompanyId, NetworkKind, int>, ReportFigure> figures;

 private:
  const LoggedCall& call_;
};

// Each trial restarts the book for the next region in turn and adds one random call. Every plan
// missing from the report must count that call as unusable. Otherwise the month's bill must be the
// basic charge plus the call charge plus the daily basic charge. The call charge is max(0, yen -
// included) unless the figure is not in the allowance: yen 2000 with 1400 included adds 600, and
// yen 500 adds 0.
TEST(BillOfOneCall, IsTheBasicChargePlusTheReportsFigureLessTheIncludedCharges) {
  std::mt19937 random(17);
  auto book = std::make_unique<BillBook>();
  for (int trial = 0; trial < 3000; ++trial) {
    const Region region = static_cast<Region>(trial % RegionCount);
    const LoggedCall call = randomCall(random);
    book->begin(region);
    book->add(call);
    ReportFigures report(call);
    walkQuestion({region, call.call, call.line.kind}, report);
    // The key under which monthBill files the call's month.
    const int month = YearMonth::of(*call.start.date()).monthsSinceEpoch();
    for (std::size_t plan = 0; plan < book->plans().size(); ++plan) {
      const CandidatePlan& candidate = book->plans()[plan];
      const auto found = report.figures.find(
          std::make_tuple(candidate.plan.company, candidate.plan.network, candidate.plan.index));
      if (found == report.figures.end()) {
        EXPECT_EQ(book->unusableCalls(static_cast<int>(plan)), 1u);
        continue;
      }
      const ReportFigure& figure = found->second;
      const std::int64_t calls =
          figure.notInAllowance
              ? figure.yen
              : std::max<std::int64_t>(0, figure.yen - candidate.fee.includedCharge);
      EXPECT_EQ(book->monthBill(static_cast<int>(plan), month).bill,
                candidate.fee.basicCharge + calls + figure.dailyBasicCharge)
          << trial << " plan " << plan;
      EXPECT_EQ(book->unusableCalls(static_cast<int>(plan)), 0u);
    }
  }
}

// Forty calls are added per trial. After each one, every plan's total, its unusable-call count and
// each month billed before must not decrease.
TEST(BillOfALog, NeverFallsWhenACallIsAdded) {
  std::mt19937 random(1999);
  auto book = std::make_unique<BillBook>();
  for (int trial = 0; trial < 40; ++trial) {
    book->begin(static_cast<Region>(trial % RegionCount));
    const std::size_t plans = book->plans().size();
    std::vector<std::int64_t> totals(plans, 0);
    std::vector<std::vector<std::int64_t>> months(plans);
    std::vector<std::uint64_t> unusable(plans, 0);
    for (int calls = 0; calls < 40; ++calls) {
      // This is read before add because the new call may move firstMonth earlier. The bills saved
      // last round start at the old first month, so they must be offset from it.
      const int firstMonth = book->firstMonth();
      book->add(randomCall(random));
      for (std::size_t plan = 0; plan < plans; ++plan) {
        const int at = static_cast<int>(plan);
        const std::int64_t total = book->planBill(at).total;
        EXPECT_GE(total, totals[plan]);
        totals[plan] = total;
        EXPECT_GE(book->unusableCalls(at), unusable[plan]);
        unusable[plan] = book->unusableCalls(at);
        // Each month billed before costs as much or more.
        for (std::size_t month = 0; month < months[plan].size(); ++month) {
          EXPECT_GE(book->monthBill(at, firstMonth + static_cast<int>(month)).bill,
                    months[plan][month]);
        }
        // The month range is re-recorded after every call, so the next round compares against the
        // latest bills.
        months[plan].clear();
        for (int month = book->firstMonth(); month <= book->lastMonth(); ++month) {
          months[plan].push_back(book->monthBill(at, month).bill);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarivo

/*
 * Tests the SVG bill chart that writeBillChart draws from a BillBook. The fixture sets a region
 * with begin, adds four logged calls over two months, and renders through pictureText. Each test
 * counts class and data attributes in the drawing and checks them against the book's ranking, its
 * bills and its upper-bound flags. Options choose how many ranks to keep and, through a
 * BillComparison, which plan is marked current and what difference each bar is labelled with.
 */
#include "chart/bill_chart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chart/picture_text.h"
#include "fuzz/output_checks.h"

namespace tarivo {
namespace {

using enum Prefecture;
using support::occurrences;

// Builds a call on the given day of December 1999, starting on the hour, with the given line kind
// and distance. A distance of nullopt means the log does not say it.
LoggedCall callAt(int day, int hour, DestinationKind line, std::optional<Distance> distance) {
  LoggedCall call;
  call.start =
      Moment::onDate(*Date::fromYearMonthDay(1999, 12, day), *TimeOfDay::fromHourMinute(hour, 0));
  call.call = {{95, false}, Tokyo, Tokyo};
  call.line.kind = line;
  call.line.distance = distance;
  return call;
}

// A few calls in 東京都 over two months, one of them to a fixed line whose distance the log
// does not give (so that some bills are upper bounds).
class BillChart : public ::testing::Test {
 protected:
  void SetUp() override {
    book_->begin(Region::KantoKoshin);
    book_->add(callAt(1, 10, DestinationKind::Fixed, Distance::Short));
    book_->add(callAt(2, 21, DestinationKind::Mobile, std::nullopt));
    book_->add(callAt(3, 10, DestinationKind::Fixed, std::nullopt));
    // The date passed here is replaced at once: this call is moved to January 2000, so the calls
    // span two months.
    LoggedCall january = callAt(4, 12, DestinationKind::Phs, std::nullopt);
    january.start =
        Moment::onDate(*Date::fromYearMonthDay(2000, 1, 5), *TimeOfDay::fromHourMinute(12, 0));
    book_->add(january);
  }

  std::string chart(const BillChartOptions& options) const {
    return support::pictureText([&](std::FILE* out) { writeBillChart(out, *book_, options); });
  }

  std::unique_ptr<BillBook> book_ = std::make_unique<BillBook>();
};

TEST_F(BillChart, DrawsABarOfThreePartsForEveryPlanThatCarriesEveryCall) {
  const std::string picture = chart({});
  EXPECT_TRUE(fuzzing::isWellFormedXml(picture));
  const BillRanking ranking = book_->ranking();
  ASSERT_GT(ranking.size(), 3u);
  // One bar per ranked plan, each drawn in three parts.
  EXPECT_EQ(occurrences(picture, "class=\"bill-bar\""), static_cast<int>(ranking.size()));
  EXPECT_EQ(occurrences(picture, "class=\"bar-part\""), 3 * static_cast<int>(ranking.size()));
  EXPECT_EQ(occurrences(picture, "data-months=\"2\""), static_cast<int>(ranking.size()));
  int upperBounds = 0;
  for (const RankedPlan& ranked : ranking) {
    // Only plans whose bill the book marks as an upper bound should carry the upper-bound class
    // and attribute.
    upperBounds += book_->upperBound(ranked.plan) ? 1 : 0;
  }
  EXPECT_GT(upperBounds, 0);
  EXPECT_EQ(occurrences(picture, "class=\"upper-bound\""), upperBounds);
  EXPECT_EQ(occurrences(picture, "data-upper-bound=\"1\""), upperBounds);
  // Without a comparison, no bar is outlined as current and none is labelled with a difference.
  EXPECT_EQ(occurrences(picture, "class=\"current-plan\""), 0);
  EXPECT_EQ(occurrences(picture, "data-difference-yen"), 0);

  const PlanBill first = book_->planBill(ranking[0].plan);
  // The first ranked plan's bar carries rank 1 and that plan's average bill.
  EXPECT_NE(picture.find("data-rank=\"1\" data-average-bill-yen=\"" +
                         std::to_string(first.average) + "\""),
            std::string::npos);
}

TEST_F(BillChart, KeepsTheRanksOfTop) {
  // Plans ranked three or better are counted rather than assuming three bars, as more than one
  // plan can hold the same rank.
  int kept = 0;
  for (const RankedPlan& ranked : book_->ranking()) {
    kept += ranked.rank <= 3 ? 1 : 0;
  }
  EXPECT_EQ(occurrences(chart({3, std::nullopt}), "class=\"bill-bar\""), kept);
}

TEST_F(BillChart, OutlinesTheCurrentPlanAndLabelsEveryBarWithItsDifference) {
  const BillRanking ranking = book_->ranking();
  // The third-ranked plan is taken as current; each difference is a plan's average bill minus the
  // current plan's.
  BillComparison comparison{ranking[2].plan, {}};
  const std::int64_t current = book_->planBill(comparison.currentPlan).average;
  for (const RankedPlan& ranked : ranking) {
    comparison.difference[ranked.plan] = book_->planBill(ranked.plan).average - current;
  }
  const std::string picture = chart({std::nullopt, comparison});
  EXPECT_TRUE(fuzzing::isWellFormedXml(picture));
  EXPECT_EQ(occurrences(picture, "class=\"current-plan\""), 1);
  EXPECT_EQ(occurrences(picture, "data-current=\"1\""), 1);
  EXPECT_EQ(occurrences(picture, "data-difference-yen=\""), static_cast<int>(ranking.size()));
  const std::int64_t cheapest = book_->planBill(ranking[0].plan).average - current;
  // The cheapest plan's difference must appear both as an attribute and in its label.
  EXPECT_NE(picture.find("data-difference-yen=\"" + std::to_string(cheapest) + "\""),
            std::string::npos);
  EXPECT_NE(picture.find(std::to_string(cheapest) + "\xe5\x86\x86)"),  // "-N円)" in UTF-8
            std::string::npos);
}

TEST(BillChartOfNoCall, DrawsTheBasicChargeOfEveryPlan) {
  // Without a call every plan carries every call: a bar of the basic charge alone each.
  auto book = std::make_unique<BillBook>();
  // Okinawa with no call added: the ranking still holds the plans, and each gets one bar.
  book->begin(Region::Okinawa);
  const std::string picture =
      support::pictureText([&](std::FILE* out) { writeBillChart(out, *book, {}); });
  EXPECT_TRUE(fuzzing::isWellFormedXml(picture));
  EXPECT_EQ(occurrences(picture, "class=\"bill-bar\""), static_cast<int>(book->ranking().size()));
}

}  // namespace
}  // namespace tarivo

/*
 * Checks YearMonth: which year and month pairs it accepts, its count of months from 1970-01 in
 * both directions, the first day, last day and day count of each month, and its ordering.
 */
#include "calendar/year_month.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "calendar_values.h"

namespace tarivo {
namespace {

using test::date;

// Dereferences the optional, so only valid pairs may be passed.
YearMonth yearMonth(int year, int month) {
  return *YearMonth::fromYearMonth(year, month);
}

TEST(YearMonth, IsMadeOnlyForMonthsOfTheYearsOneTo9999) {
  struct Case {
    int year, month;
    bool exists;
  };
  const Case cases[] = {{1999, 12, true}, {1999, 1, true},  {1999, 0, false}, {1999, 13, false},
                        {1, 1, true},     {0, 12, false},   {9999, 12, true}, {10000, 1, false},
                        {-1, 1, false},   {1999, -1, false}};
  for (const Case& c : cases) {
    const std::optional<YearMonth> made = YearMonth::fromYearMonth(c.year, c.month);
    EXPECT_EQ(made.has_value(), c.exists) << c.year << '-' << c.month;
    if (made) {
      EXPECT_EQ(made->year(), c.year);
      EXPECT_EQ(made->month(), c.month);
    }
  }
}

// The count is (year − 1970) × 12 + month − 1. 1999-12 gives 29 × 12 + 11 = 359, 0001-01 gives
// −1969 × 12 = −23628, and 9999-12 gives 8029 × 12 + 11 = 96359.
TEST(YearMonth, CountsMonthsFrom1970January) {
  struct Case {
    int year, month;
    int months;
  };
  const Case cases[] = {{1970, 1, 0},    {1970, 12, 11},  {1971, 1, 12},
                        {1969, 12, -1},  {1969, 1, -12},  {1999, 12, 359},
                        {2050, 12, 971}, {1, 1, -23'628}, {9999, 12, 96'359}};
  for (const Case& c : cases) {
    EXPECT_EQ(yearMonth(c.year, c.month).monthsSinceEpoch(), c.months) << c.year << '-' << c.month;
    EXPECT_EQ(YearMonth::fromMonthsSinceEpoch(c.months), yearMonth(c.year, c.month)) << c.months;
  }
  // A default-constructed YearMonth is 1970-01.
  EXPECT_EQ(YearMonth().monthsSinceEpoch(), 0);
}

TEST(YearMonth, GivesNoMonthForACountOutsideTheYears) {
  // One month past each end of the years 1 to 9999, and the int extremes, must all give nullopt.
  for (const int months :
       {-23'629, 96'360, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_EQ(YearMonth::fromMonthsSinceEpoch(months), std::nullopt) << months;
  }
}

TEST(YearMonth, RoundTripsEveryCountOfMonths) {
  for (int months = -23'628; months <= 96'359; ++months) {
    const std::optional<YearMonth> month = YearMonth::fromMonthsSinceEpoch(months);
    ASSERT_TRUE(month.has_value()) << months;
    ASSERT_EQ(month->monthsSinceEpoch(), months);
    ASSERT_GE(month->month(), 1);
    ASSERT_LE(month->month(), 12);
  }
}

TEST(YearMonth, IsTheMonthOfItsDays) {
  EXPECT_EQ(YearMonth::of(date(1999, 12, 23)), yearMonth(1999, 12));
  EXPECT_EQ(yearMonth(1999, 12).firstDay(), date(1999, 12, 1));
  EXPECT_EQ(yearMonth(1999, 12).lastDay(), date(1999, 12, 31));
  EXPECT_EQ(yearMonth(2000, 2).lastDay(), date(2000, 2, 29));
  // 1900 is a century year not divisible by 400, so its February has 28 days, while 2000's has 29.
  EXPECT_EQ(yearMonth(1900, 2).lastDay(), date(1900, 2, 28));
  EXPECT_EQ(yearMonth(1999, 4).dayCount(), 30);
  // The days of a month follow on from those of the month before.
  for (int months = -1; months < 971; ++months) {
    // Counts −1 to 970 are 1969-12 to 2050-11, each paired with the month after it, so every month
    // boundary from 1969-12 to 2050-12 is checked.
    const YearMonth month = *YearMonth::fromMonthsSinceEpoch(months);
    const YearMonth next = *YearMonth::fromMonthsSinceEpoch(months + 1);
    EXPECT_EQ(month.lastDay().next(), next.firstDay()) << months;
    EXPECT_EQ(month.lastDay().daysSinceEpoch() - month.firstDay().daysSinceEpoch() + 1,
              month.dayCount());
  }
}

TEST(YearMonth, IsOrderedByTime) {
  EXPECT_LT(yearMonth(1999, 12), yearMonth(2000, 1));
  EXPECT_LT(yearMonth(1999, 2), yearMonth(1999, 11));
  EXPECT_EQ(yearMonth(1999, 12), YearMonth::of(date(1999, 12, 1)));
}

}  // namespace
}  // namespace tarivo

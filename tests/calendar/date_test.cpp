/*
 * Checks Date over its years 1 to 9999: which year-month-day triples exist, the weekdays of known
 * dates, the count of days from 1970-01-01 in both directions, stepping to the next and previous
 * day, and that a default Date is 1970-01-01. One test walks every day of the range to check that
 * these agree.
 */
#include "calendar/date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include "calendar_values.h"

namespace tarivo {
namespace {

using test::date;

TEST(Date, IsMadeOnlyForDaysThatExist) {
  struct Case {
    int year, month, day;
    bool exists;
  };
  // 1900 and 2100 are divisible by 100 but not by 400, so they have no 29 February, while 2000 is
  // divisible by 400 and does. Years 0 and 10000 fall outside the range.
  const Case cases[] = {
      {1999, 2, 29, false}, {2000, 2, 29, true},  {1900, 2, 29, false}, {2004, 2, 29, true},
      {2100, 2, 29, false}, {1999, 2, 28, true},  {1999, 4, 31, false}, {1999, 12, 31, true},
      {1999, 13, 1, false}, {1999, 0, 10, false}, {1999, 1, 0, false},  {1999, 1, 32, false},
      {0, 1, 1, false},     {1, 1, 1, true},      {9999, 12, 31, true}, {10000, 1, 1, false},
      {-1, 1, 1, false},
  };
  for (const Case& c : cases) {
    const std::optional<Date> made = Date::fromYearMonthDay(c.year, c.month, c.day);
    EXPECT_EQ(made.has_value(), c.exists) << c.year << '-' << c.month << '-' << c.day;
    if (made) {
      EXPECT_EQ(made->year(), c.year);
      EXPECT_EQ(made->month(), c.month);
      EXPECT_EQ(made->day(), c.day);
    }
  }
}

TEST(Date, KnowsTheDayOfTheWeekOfKnownDates) {
  struct Case {
    Date date;
    Weekday weekday;
  };
  const Case cases[] = {
      {date(1970, 1, 1), Weekday::Thursday},   {date(1969, 12, 31), Weekday::Wednesday},
      {date(1999, 12, 23), Weekday::Thursday}, {date(2000, 2, 29), Weekday::Tuesday},
      {date(2019, 5, 1), Weekday::Wednesday},  {date(2050, 12, 31), Weekday::Saturday},
      {date(1, 1, 1), Weekday::Monday},        {date(9999, 12, 31), Weekday::Friday},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.weekday(), c.weekday)
        << c.date.year() << '-' << c.date.month() << '-' << c.date.day();
  }
}

TEST(Date, CountsDaysFromTheUnixEpoch) {
  EXPECT_EQ(date(1970, 1, 1).daysSinceEpoch(), 0);
  EXPECT_EQ(date(1969, 12, 31).daysSinceEpoch(), -1);
  // From 1970 to 1999 there are 30 × 365 + 7 leap days = 10957 days, then 31 for January and 29
  // for February 2000, giving 11017.
  EXPECT_EQ(date(2000, 3, 1).daysSinceEpoch(), 11017);
  EXPECT_EQ(date(1, 1, 1).daysSinceEpoch(), -719162);
  EXPECT_EQ(date(9999, 12, 31).daysSinceEpoch(), 2932896);
}

// Every day of the years 1 to 9999, one after the other: the count of days, the way back
// from it, the next and the previous day and the day of the week agree.
TEST(Date, StepsThroughEveryDayConsistently) {
  Date day = date(1, 1, 1);
  int count = day.daysSinceEpoch();
  int weekday = static_cast<int>(day.weekday());
  // The loop ends at 9999-12-31 before next is called, so no step past the last day is ever taken.
  for (;;) {
    ASSERT_EQ(day.daysSinceEpoch(), count);
    ASSERT_EQ(Date::fromDaysSinceEpoch(count), day);
    ASSERT_EQ(static_cast<int>(day.weekday()), weekday);
    if (day == date(9999, 12, 31)) {
      break;
    }
    const Date next = day.next();
    ASSERT_LT(day, next);
    ASSERT_EQ(next.previous(), day);
    day = next;
    ++count;
    // Wrapping by 7 relies on Weekday's values running 0 to 6 in calendar order.
    weekday = (weekday + 1) % 7;
  }
}

TEST(Date, IsMadeFromACountOfDaysOnlyWithinItsYears) {
  // These are one day before 1-1-1 and one day after 9999-12-31; the int64 extremes must also give
  // no date.
  EXPECT_EQ(Date::fromDaysSinceEpoch(-719163), std::nullopt);
  EXPECT_EQ(Date::fromDaysSinceEpoch(2932897), std::nullopt);
  EXPECT_EQ(Date::fromDaysSinceEpoch(std::numeric_limits<std::int64_t>::min()), std::nullopt);
  EXPECT_EQ(Date::fromDaysSinceEpoch(std::numeric_limits<std::int64_t>::max()), std::nullopt);
}

TEST(Date, StepsAcrossMonthsAndYears) {
  EXPECT_EQ(date(1999, 12, 31).next(), date(2000, 1, 1));
  EXPECT_EQ(date(2000, 2, 28).next(), date(2000, 2, 29));
  EXPECT_EQ(date(1999, 2, 28).next(), date(1999, 3, 1));
  EXPECT_EQ(date(2000, 3, 1).previous(), date(2000, 2, 29));
  EXPECT_EQ(date(1970, 1, 1).previous(), date(1969, 12, 31));
  EXPECT_EQ(Date(), date(1970, 1, 1));
}

}  // namespace
}  // namespace tarivo

/*
 * Checks the national-holiday calendar against a reference file on every supported day, checks
 * holidayKind on dates where the rules changed, and checks dayKindOf for dates and weekdays. The
 * reference is read into a map from YYYY-MM-DD text to holiday name, and each day is looked up in
 * it by its own formatted text.
 */
#include "calendar/national_holidays.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "calendar/day_kind.h"
#include "calendar_values.h"

namespace tarivo {
namespace {

using test::date;

std::string text(Date date) {
  char buffer[16];
  // Gives zero-padded YYYY-MM-DD, ten characters, the same form as the reference file's keys; the
  // 16-byte buffer holds it with its terminator.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year(), date.month(), date.day());
  return buffer;
}

// The independent list (tests/calendar/holidays_reference.txt, written by
// tools/holiday-reference.sh): date -> name, in UTF-8.
std::map<std::string, std::string> referenceHolidays() {
  std::map<std::string, std::string> holidays;
  // If the file cannot be opened, getline fails at once and the map stays empty, which the size
  // check in the test reports.
  std::ifstream in(TARIVO_HOLIDAY_REFERENCE);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') {
      // The first ten characters are the date and anything after the eleventh is the name, so a
      // line of ten or eleven characters gives an empty name. A repeated date keeps the last name.
      holidays[line.substr(0, 10)] = line.size() > 11 ? line.substr(11) : "";
    }
  }
  return holidays;
}

TEST(NationalHolidays, AgreeWithTheIndependentListOnEveryDay) {
  const std::map<std::string, std::string> reference = referenceHolidays();
  // Stops the test with the file's path when the reference is missing or too short, instead of
  // reporting every holiday as a mismatch.
  ASSERT_GT(reference.size(), 1300U) << "cannot read " << TARIVO_HOLIDAY_REFERENCE;
  int holidays = 0;
  for (Date day = FirstSupportedDate; day <= LastSupportedDate; day = day.next()) {
    const auto listed = reference.find(text(day));
    const bool inList = listed != reference.end();
    if (isNationalHoliday(day)) {
      ++holidays;
    }
    // A mismatch in either direction is reported for that day, with the reference's name when the
    // day is listed.
    if (isNationalHoliday(day) != inList) {
      ADD_FAILURE() << text(day) << ": "
                    << (inList ? "listed as " + listed->second + ", not a national holiday here"
                               : "a national holiday here, not in the list");
    }
  }
  // When every day agrees, equal counts also mean that no listed date falls outside the supported
  // range.
  EXPECT_EQ(holidays, static_cast<int>(reference.size()));
}

// holidayKind tells a named holiday from a substitute day and from a day between two holidays, and
// gives None before and after the supported dates.
TEST(NationalHolidays, FollowTheLawAsItStoodOnTheDay) {
  struct Case {
    Date date;
    HolidayKind kind;
    const char* why;
  };
  const Case cases[] = {
      {date(1973, 2, 12), HolidayKind::None, "a Sunday's holiday before the substitute days"},
      {date(1973, 4, 30), HolidayKind::Substitute, "the first substitute day"},
      {date(1986, 5, 4), HolidayKind::None, "a Sunday between two holidays, before 2007"},
      {date(1987, 5, 4), HolidayKind::Substitute, "after Constitution Day on a Sunday"},
      {date(1988, 5, 4), HolidayKind::Between, "the first day between two holidays"},
      {date(1989, 2, 24), HolidayKind::Named, "the funeral of the Showa Emperor"},
      {date(1990, 11, 12), HolidayKind::Named, "the enthronement ceremony of 1990"},
      {date(1993, 6, 9), HolidayKind::Named, "the Crown Prince's wedding"},
      {date(1999, 12, 23), HolidayKind::Named, "the Emperor's Birthday"},
      {date(2000, 1, 10), HolidayKind::Named, "Coming of Age Day on the second Monday"},
      {date(2000, 1, 15), HolidayKind::None, "Coming of Age Day's old day"},
      {date(2008, 5, 6), HolidayKind::Substitute, "two days after Greenery Day on a Sunday"},
      {date(2009, 9, 22), HolidayKind::Between, "between Respect for the Aged Day and the equinox"},
      {date(2018, 12, 24), HolidayKind::Substitute,
       "after the last Emperor's Birthday in December"},
      {date(2019, 4, 30), HolidayKind::Between, "before the enthronement day"},
      {date(2019, 5, 1), HolidayKind::Named, "the enthronement day"},
      {date(2019, 5, 2), HolidayKind::Between, "after the enthronement day"},
      {date(2019, 5, 6), HolidayKind::Substitute, "after Children's Day on a Sunday"},
      {date(2019, 10, 22), HolidayKind::Named, "the enthronement ceremony of 2019"},
      {date(2019, 12, 23), HolidayKind::None, "no Emperor's Birthday in 2019"},
      {date(2020, 2, 23), HolidayKind::Named, "the Emperor's Birthday in February"},
      {date(2020, 7, 24), HolidayKind::Named, "Sports Day moved for 2020"},
      {date(2020, 10, 12), HolidayKind::None, "no Sports Day in October 2020"},
      {date(2021, 8, 9), HolidayKind::Substitute, "after Mountain Day moved to a Sunday"},
      {date(2021, 10, 11), HolidayKind::None, "no Sports Day in October 2021"},
      {date(1969, 1, 1), HolidayKind::None, "before the supported dates"},
      {date(2051, 1, 1), HolidayKind::None, "after the supported dates"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(holidayKind(c.date), c.kind) << text(c.date) << ": " << c.why;
  }
}

// On a date, dayKindOf counts weekends and every kind of national holiday, including a day between
// two holidays; on a bare weekday, only Saturday and Sunday are Holiday.
TEST(DayKind, IsHolidayOnWeekendsAndNationalHolidays) {
  EXPECT_EQ(dayKindOf(date(1999, 12, 22)), DayKind::Weekday);  // Wednesday
  EXPECT_EQ(dayKindOf(date(1999, 12, 23)), DayKind::Holiday);  // Thursday, a national holiday
  EXPECT_EQ(dayKindOf(date(1999, 12, 24)), DayKind::Weekday);  // Friday
  EXPECT_EQ(dayKindOf(date(1999, 12, 25)), DayKind::Holiday);  // Saturday
  EXPECT_EQ(dayKindOf(date(1999, 12, 26)), DayKind::Holiday);  // Sunday
  EXPECT_EQ(dayKindOf(date(2019, 4, 30)), DayKind::Holiday);   // Tuesday, between two holidays
  EXPECT_EQ(dayKindOf(Weekday::Saturday), DayKind::Holiday);
  EXPECT_EQ(dayKindOf(Weekday::Sunday), DayKind::Holiday);
  for (const Weekday weekday : {Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday,
                                Weekday::Thursday, Weekday::Friday}) {
    EXPECT_EQ(dayKindOf(weekday), DayKind::Weekday) << static_cast<int>(weekday);
  }
}

}  // namespace
}  // namespace tarivo

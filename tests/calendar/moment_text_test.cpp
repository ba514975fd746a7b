/*
 * Checks the fixed strings that canonicalText and headingText write, and how a Moment reports its
 * date, weekday, holiday status, kind of day and minute from whichever of these it was built with.
 */
#include "calendar/moment_text.h"

#include <gtest/gtest.h>

#include <string>
#include "calendar_values.h"

namespace tarivo {
namespace {

using test::at;
using test::date;

// The canonical form zero-pads dates and joins them to the time with T. The heading form writes
// the date with 年月日, the weekday in parentheses with ・祝 on national holidays, and an unpadded
// hour. Seconds appear whenever the time was made with them, even 0.
TEST(MomentText, WritesTheCanonicalAndTheHeadingForms) {
  struct Case {
    Moment moment;
    const char* canonical;
    const char* heading;
  };
  const Case cases[] = {
      {Moment::onDate(date(1999, 12, 23), at(21, 30)), "1999-12-23T21:30",
       "1999年12月23日(木・祝) 21:30"},
      {Moment::onDate(date(2000, 1, 5), at(9, 5, 7)), "2000-01-05T09:05:07",
       "2000年1月5日(水) 9:05:07"},
      {Moment::onDate(date(1999, 12, 25), at(0, 0)), "1999-12-25T00:00", "1999年12月25日(土) 0:00"},
      {Moment::onDate(date(2019, 4, 30), at(12, 0)), "2019-04-30T12:00",
       "2019年4月30日(火・祝) 12:00"},
      {Moment::onKindOfDay(DayKind::Holiday, at(21, 30)), "休日 21:30", "休日 21:30"},
      {Moment::onKindOfDay(DayKind::Weekday, at(9, 5)), "平日 09:05", "平日 9:05"},
      {Moment::onWeekday(Weekday::Saturday, at(21, 30)), "土 21:30", "土曜日 21:30"},
      {Moment::onWeekday(Weekday::Sunday, at(23, 59, 0)), "日 23:59:00", "日曜日 23:59:00"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(canonicalText(c.moment).c_str(), c.canonical);
    // view() must agree with c_str() in length as well as in content.
    EXPECT_EQ(canonicalText(c.moment).view(), c.canonical);
    EXPECT_STREQ(headingText(c.moment).c_str(), c.heading);
  }
}

TEST(Moment, KnowsItsDayFromWhatWasNamed) {
  const Moment holiday = Moment::onDate(date(1999, 12, 23), at(21, 30));
  EXPECT_EQ(holiday.named(), Moment::Day::Date);
  EXPECT_EQ(holiday.date(), date(1999, 12, 23));
  EXPECT_EQ(holiday.weekday(), Weekday::Thursday);
  EXPECT_TRUE(holiday.isNationalHoliday());
  EXPECT_EQ(holiday.dayKind(), DayKind::Holiday);
  EXPECT_EQ(holiday.minuteOfDay(), 1290);

  const Moment saturday = Moment::onWeekday(Weekday::Saturday, at(8, 0));
  EXPECT_EQ(saturday.date(), std::nullopt);
  EXPECT_EQ(saturday.weekday(), Weekday::Saturday);
  EXPECT_FALSE(saturday.isNationalHoliday());
  EXPECT_EQ(saturday.dayKind(), DayKind::Holiday);

  const Moment weekday = Moment::onKindOfDay(DayKind::Weekday, at(23, 59, 59));
  EXPECT_EQ(weekday.weekday(), std::nullopt);
  EXPECT_EQ(weekday.dayKind(), DayKind::Weekday);
  EXPECT_EQ(weekday.minuteOfDay(), 1439);
  // at(23, 59, 59) and at(23, 59) share minute 1439 yet the moments differ, so equality compares
  // the seconds.
  EXPECT_NE(weekday, Moment::onKindOfDay(DayKind::Weekday, at(23, 59)));
}

}  // namespace
}  // namespace tarivo

/*
 * Checks momentBand, which takes a table format, a starting moment and a call duration and returns
 * the band the call is priced in, plus whether the call runs past that band. The helpers build a
 * Moment from a calendar date, a kind of day or a weekday. They dereference the optional results
 * of the Date and TimeOfDay factories, so they expect valid values. Each case pairs a description
 * with the expected band and flag, and the loop prints the description on any mismatch.
 */
#include "tariff/moment_band.h"

#include <gtest/gtest.h>

#include "calendar/date.h"
#include "calendar/time_of_day.h"
#include "support/printing.h"

namespace tarivo {
namespace {

// The date and the time in the order they are written: 1999-12-23 21:30(:05).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Moment onDate(int year, int month, int day, int hour, int minute, int second = -1) {
  // The default second of -1 selects the hour-and-minute factory. So onDate(1999, 12, 22, 22, 59)
  // starts at 22:59 sharp, and a sixth argument adds the seconds.
  const TimeOfDay time = second < 0 ? *TimeOfDay::fromHourMinute(hour, minute)
                                    : *TimeOfDay::fromHourMinuteSecond(hour, minute, second);
  return Moment::onDate(*Date::fromYearMonthDay(year, month, day), time);
}

// The moment carries a kind of day but no calendar date, so nothing tells what kind of day follows
// it.
Moment onKind(DayKind kind, int hour, int minute) {
  return Moment::onKindOfDay(kind, *TimeOfDay::fromHourMinute(hour, minute));
}

Moment onWeekday(Weekday weekday, int hour, int minute) {
  return Moment::onWeekday(weekday, *TimeOfDay::fromHourMinute(hour, minute));
}

// One row of the table. The what string names the case in failure output, and band and
// runsPastBand are the expected results for a call of duration from start under format.
struct MomentCase {
  const char* what;
  TableFormat format;
  Moment start;
  CallDuration duration;
  TimeBand band;
  bool runsPastBand;
};

TEST(MomentBand, PricesInTheStartingBandAndTellsWhetherTheCallRunsPastIt) {
  using enum TableFormat;
  using enum TimeBand;
  // 1999-12-23 was a national holiday (a Thursday); 12-24 a Friday, 12-25 a Saturday.
  const MomentCase cases[] = {
      {"weekday evening, ends on the stroke of 23:00",
       Plain,
       onDate(1999, 12, 22, 22, 59),
       {60, false},
       WeekdayEvening,
       false},
      {"weekday evening, half a second into 深夜",
       Plain,
       onDate(1999, 12, 22, 22, 59),
       {60, true},
       WeekdayEvening,
       true},
      {"the start's seconds count",
       Plain,
       onDate(1999, 12, 22, 22, 59, 30),
       {30, false},
       WeekdayEvening,
       false},
      {"the start's seconds count, past",
       Plain,
       onDate(1999, 12, 22, 22, 59, 30),
       {31, false},
       WeekdayEvening,
       true},
      {"a national holiday at 21:30 is 休日",
       Plain,
       onDate(1999, 12, 23, 21, 30),
       {75, false},
       Holiday,
       false},
      {"深夜 into a Saturday morning",
       Plain,
       onDate(1999, 12, 24, 23, 30),
       {9 * 3600, false},
       LateNight,
       true},
      {"深夜 until the stroke of 8:00",
       Plain,
       onDate(1999, 12, 24, 23, 30),
       {8 * 3600 + 1800, false},
       LateNight,
       false},
      {"マイタイム on a holiday, into a weekday's ビジネスタイム",
       BusinessTime,
       onDate(1999, 12, 23, 10, 0),
       {23 * 3600 + 1, false},
       WeekdayEvening,
       true},
      {"マイタイム on a holiday, ending as ビジネスタイム begins",
       BusinessTime,
       onDate(1999, 12, 23, 10, 0),
       {23 * 3600, false},
       WeekdayEvening,
       false},
      {"マイタイム from Saturday to Sunday morning",
       BusinessTime,
       onWeekday(Weekday::Saturday, 10, 0),
       {23 * 3600 + 1, false},
       WeekdayEvening,
       false},
      {"マイタイム on 休日: the next day may be a weekday",
       BusinessTime,
       onKind(DayKind::Holiday, 10, 0),
       {23 * 3600 + 1, false},
       WeekdayEvening,
       true},
      {"21:00-0:00 every day, past midnight",
       Day7Night21,
       onKind(DayKind::Weekday, 23, 59),
       {61, false},
       WeekdayEvening,
       true},
      {"the longest call",
       Daily8To22,
       onDate(2050, 12, 31, 23, 59),
       {MaximumCallSeconds, false},
       LateNight,
       true},
      {"the longest call on the one band of a day of holidays",
       BusinessTime,
       onDate(2050, 12, 31, 23, 59),
       {MaximumCallSeconds, false},
       WeekdayEvening,
       true},
      {"a call of no length",
       Plain,
       onDate(1999, 12, 22, 22, 59, 59),
       {0, false},
       WeekdayEvening,
       false},
  };
  // Worked example: a start of 22:59:30 plus 30 s ends at 23:00:00, exactly on the boundary, so
  // runsPastBand is false. With 31 s the call ends at 23:00:01 and the flag is set.
  for (const MomentCase& c : cases) {
    // The band is the one at the start. A call from 23:30 on Friday lasting nine hours still
    // reports LateNight, with runsPastBand set.
    const MomentBand band = momentBand(c.format, c.start, c.duration);
    EXPECT_EQ(band.band, c.band) << c.what;
    EXPECT_EQ(band.runsPastBand, c.runsPastBand) << c.what;
  }
}

}  // namespace
}  // namespace tarivo

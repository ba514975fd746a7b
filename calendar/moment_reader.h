// Reads WHEN, the moment of a call as the user typed it. Accepted, with blanks around:
//   1999-12-23 21:30, 1999-12-23T21:30   a date and a time; the month and the day may have
//                                          one digit (1999-1-5)
//   1999/12/23 21:30, 1999/12/3 9:05      the same with slashes
//   1999年12月23日 21:30                   the same in Japanese (the blank may be left out)
//   平成11年12月23日, 平成元年1月8日,      the year of an era: 昭和, 平成, 令和 (S, H, R),
//   H11.12.23, H11/12/23                   each from its first day to its last
//   1999年12月23日(木・祝) 21:30           the day of the week after a date, as the headings
//                                          write it (・祝 on a national holiday); it must be
//                                          the date's
//   21時30分, 21時, 21時半, 21時30分15秒,  the time in Japanese, 午前 and 午後 with an hour
//   午後9時30分, 午後9:30                  of 0 to 11
//   平日 21:30, 休日 21:30, 祝日 21:30     a kind of day (祝日 is 休日)
//   weekday 21:30, holiday 21:30          the same in English, in any case
//   土 21:30, 土曜 21:30, 土曜日 21:30      a day of the week, taken as no national holiday
//   sat 21:30, saturday 21:30             the same in English, in any case
//   now                                   the present moment in Japan, to the minute
// A time is H:MM or HH:MM, 0:00 to 23:59, with :SS (00..59) if wanted; the seconds are kept.
// A blank is a space, a tab or an ideographic space. The text may be UTF-8 or Shift-JIS, in
// full-width digits and signs or half-width ones (text/fold.h). Dates run from 1970-01-01 to
// 2050-12-31. Nothing is allocated.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calendar/japan_time.h"
#include "calendar/moment.h"

namespace tarivo {

// Why a WHEN cannot be read.
enum class MomentFault {
  Empty,         // nothing but blanks
  Unreadable,    // not one of the forms above: 土曜日の夜
  NoSuchDate,    // a date that the calendar does not have: 1999-02-29
  OutOfRange,    // a date, or the present, outside 1970-01-01..2050-12-31
  NoSuchTime,    // a time outside 0:00..23:59, or not written H:MM: 25:00, 21:5
  MissingDay,    // a time alone: 21:30
  MissingTime,   // a day alone: 1999-12-23, 土曜日
  MissingYear,   // a date without its year: 12月23日 21:30, 12/23 21:30
  NotInEra,      // a date outside the era its year is counted in: 平成32年1月1日
  WrongWeekday,  // a day of the week that is not the date's: 1999年12月23日(金)
};

// What a WHEN gave: the moment or, without one, the fault.
struct MomentReading {
  std::optional<Moment> moment;
  MomentFault fault = MomentFault::Unreadable;  // meaningful only without a moment
  bool present = false;                         // the moment is the present (now)
};

// The day of the last moment written in full (1999-12-23 21:30) that was read, for a reader
// of many (a log's starts, which come day after day): a moment on the same day reads only
// its time. Against reading every start's date, the whole bill takes 2.9% fewer
// instructions (bill benchmark, whose log has some 55 calls a day: 290 million, 298 million
// without; `--bill` of 18,300 calls, two a day: 1.1%; cachegrind, Release;
// benchmarks/SPEED.md).
struct LastDay {
  static constexpr std::size_t TextSize = 10;  // YYYY-MM-DD
  std::array<char, TextSize> text{};
  Moment moment = Moment::onKindOfDay(DayKind::Weekday, TimeOfDay());
  bool known = false;
};

// `now` is the present, for the word now (currentUnixTime() in the program); `last`, if
// given, the day of the last moment read.
MomentReading readMoment(std::string_view text, UnixTime now, LastDay* last = nullptr);

// The fault as one short Japanese phrase, for the line that refuses the value.
const char* describeMomentFault(MomentFault fault);

}  // namespace tarivo

// Reads WHEN, the moment of a call as the user typed it. Accepted, with blanks around:
//   1999-12-23 21:30, 1999-12-23T21:30   a date and a time; the month and the day may have
//                                          one digit (1999-1-5)
//   1999/12/23 21:30, 1999/12/3 9:05      the same with slashes
//   1999年12月23日 21:30                   the same in Japanese (the blank may be left out)
//   平日 21:30, 休日 21:30, 祝日 21:30     a kind of day (祝日 is 休日)
//   weekday 21:30, holiday 21:30          the same in English, in any case
//   土 21:30, 土曜 21:30, 土曜日 21:30      a day of the week, taken as no national holiday
//   sat 21:30, saturday 21:30             the same in English, in any case
//   now                                   the present moment in Japan, to the minute
// A time is H:MM or HH:MM, 0:00 to 23:59, with :SS (00..59) if wanted; the seconds are kept.
// A blank is a space, a tab or an ideographic space. The Japanese words may be UTF-8 or
// Shift-JIS, each word in one of them. Dates run from 1970-01-01 to 2050-12-31.
// Nothing is allocated.
#pragma once

#include <optional>
#include <string_view>

#include "calendar/japan_time.h"
#include "calendar/moment.h"

namespace tarivo {

// Why a WHEN cannot be read.
enum class MomentFault {
  Empty,        // nothing but blanks
  Unreadable,   // not one of the forms above: 土曜日の夜
  NoSuchDate,   // a date that the calendar does not have: 1999-02-29
  OutOfRange,   // a date, or the present, outside 1970-01-01..2050-12-31
  NoSuchTime,   // a time outside 0:00..23:59, or not written H:MM: 25:00, 21:5
  MissingDay,   // a time alone: 21:30
  MissingTime,  // a day alone: 1999-12-23, 土曜日
};

// What a WHEN gave: the moment or, without one, the fault.
struct MomentReading {
  std::optional<Moment> moment;
  MomentFault fault = MomentFault::Unreadable;  // meaningful only without a moment
  bool present = false;                         // the moment is the present (now)
};

// `now` is the present, for the word now (currentUnixTime() in the program).
MomentReading readMoment(std::string_view text, UnixTime now);

// The fault as one short Japanese phrase, for the line that refuses the value.
const char* describeMomentFault(MomentFault fault);

}  // namespace tarivo

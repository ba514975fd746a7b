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

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calendar/japan_time.h"
#include "calendar/moment.h"
#include "calendar/national_holidays.h"
#include "text/characters.h"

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

// The first branch of the reader: a moment written in full, YYYY-MM-DD HH:MM (or YYYY/MM/DD,
// or T for the blank) with :SS if wanted, of a supported date and a time of the clock, read
// without the rest of the reader's work; nothing for any other text (which the rest reads).
// A log's starts are nearly all written so: defined here, to be inlined where a log is read
// (with the length's first branch, answer_text/call_length.h: `--bill` of 18,300 calls takes
// 300.2 million instructions called, 298.9 million inlined, 0.4% fewer; in Shift-JIS 272.7
// and 271.2 million, 0.6%; cachegrind, Release).
namespace moment_reader_detail {
// The value of the two digits at text[at], or nothing where either is not a digit.
inline std::optional<int> twoDigitsAt(std::string_view text, std::size_t at) {
  if (!isDigit(text[at]) || !isDigit(text[at + 1])) {
    return std::nullopt;
  }
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// A log's starts come day after day: the day of the last one is remembered, and a start on
// the same day reads only its time.
}  // namespace moment_reader_detail

inline std::optional<Moment> readFullMoment(std::string_view text, LastDay* last) {
  if ((text.size() != 16 && text.size() != 19) || (text[4] != '-' && text[4] != '/') ||
      text[7] != text[4] || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
      (text.size() == 19 && text[16] != ':')) {
    return std::nullopt;
  }
  const std::optional<int> hour = moment_reader_detail::twoDigitsAt(text, 11);
  const std::optional<int> minute = moment_reader_detail::twoDigitsAt(text, 14);
  if (!hour || !minute) {
    return std::nullopt;
  }
  std::optional<TimeOfDay> time;
  if (text.size() == 16) {
    time = TimeOfDay::fromHourMinute(*hour, *minute);
  } else if (const std::optional<int> second = moment_reader_detail::twoDigitsAt(text, 17)) {
    time = TimeOfDay::fromHourMinuteSecond(*hour, *minute, *second);
  }
  if (!time) {
    return std::nullopt;
  }
  const std::string_view day = bytesAt(text, 0, LastDay::TextSize);
  if (last != nullptr && last->known &&
      std::string_view(last->text.data(), LastDay::TextSize) == day) {
    return last->moment.at(*time);
  }
  const std::optional<int> century = moment_reader_detail::twoDigitsAt(text, 0);
  const std::optional<int> yearOfCentury = moment_reader_detail::twoDigitsAt(text, 2);
  const std::optional<int> month = moment_reader_detail::twoDigitsAt(text, 5);
  const std::optional<int> dayOfMonth = moment_reader_detail::twoDigitsAt(text, 8);
  if (!century || !yearOfCentury || !month || !dayOfMonth) {
    return std::nullopt;
  }
  const std::optional<Date> date =
      Date::fromYearMonthDay(*century * 100 + *yearOfCentury, *month, *dayOfMonth);
  if (!date || !isSupportedDate(*date)) {
    return std::nullopt;
  }
  const Moment moment = Moment::onDate(*date, *time);
  if (last != nullptr) {
    std::copy(day.begin(), day.end(), last->text.begin());
    last->moment = moment;
    last->known = true;
  }
  return moment;
}

// Every other form of the reader (see above).
MomentReading readMomentInGeneral(std::string_view text, UnixTime now);

// `now` is the present, for the word now (currentUnixTime() in the program); `last`, if
// given, the day of the last moment read.
inline MomentReading readMoment(std::string_view text, UnixTime now, LastDay* last = nullptr) {
  if (const std::optional<Moment> moment = readFullMoment(text, last)) {
    return {moment};
  }
  return readMomentInGeneral(text, now);
}

// The fault as one short Japanese phrase, for the line that refuses the value.
const char* describeMomentFault(MomentFault fault);

}  // namespace tarivo

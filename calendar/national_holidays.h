// Japan's national holidays from 1970 to 2050, worked out by the law as it stood on each day:
//   - the named days (国民の祝日) with their changes over the years, the one-off days of 1989,
//     1990, 1993 and 2019, and the days moved for 2020 and 2021;
//   - the substitute days (振替休日): from 1973-04-12 the Monday after a named day that falls
//     on a Sunday; from 2007 the first day after it that is not a named day;
//   - the days between two named days (国民の休日), from 1985-12-27; until 2006 not on a
//     Sunday nor on a substitute day.
// The equinox days come from the usual approximation of the equinoxes; for years whose days
// are not yet announced they are the days expected.
// Outside FirstSupportedDate..LastSupportedDate no day counts as a national holiday: the
// calendar does not know the law there, and readers of dates refuse such days.
#pragma once

#include "calendar/date.h"

namespace tarivo {

inline constexpr Date FirstSupportedDate = *Date::fromYearMonthDay(1970, 1, 1);
inline constexpr Date LastSupportedDate = *Date::fromYearMonthDay(2050, 12, 31);

constexpr bool isSupportedDate(Date date) {
  return date >= FirstSupportedDate && date <= LastSupportedDate;
}

// Why a day is a national holiday, if it is one.
enum class HolidayKind {
  None,
  Named,       // 国民の祝日, or a one-off day counted as one
  Substitute,  // 振替休日
  Between,     // 国民の休日
};

HolidayKind holidayKind(Date date);

inline bool isNationalHoliday(Date date) {
  return holidayKind(date) != HolidayKind::None;
}

}  // namespace tarivo

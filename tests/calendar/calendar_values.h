// Short ways to write the dates and times of the calendar's tests, for values known to exist.
#pragma once

#include "calendar/date.h"
#include "calendar/time_of_day.h"

namespace tarivo::test {

inline Date date(int year, int month, int day) {
  return *Date::fromYearMonthDay(year, month, day);
}

inline TimeOfDay at(int hour, int minute) {
  return *TimeOfDay::fromHourMinute(hour, minute);
}

inline TimeOfDay at(int hour, int minute, int second) {
  return *TimeOfDay::fromHourMinuteSecond(hour, minute, second);
}

}  // namespace tarivo::test

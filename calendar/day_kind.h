// The kind of a day for the time bands of the tariffs: 休日 on Saturdays, Sundays and national
// holidays, 平日 on every other day.
#pragma once

#include "calendar/date.h"

namespace tarivo {

enum class DayKind {
  Weekday,  // 平日
  Holiday,  // 休日
};

DayKind dayKindOf(Date date);

// The kind of a day known only by its day of the week, taken as no national holiday.
constexpr DayKind dayKindOf(Weekday weekday) {
  return weekday == Weekday::Saturday || weekday == Weekday::Sunday ? DayKind::Holiday
                                                                    : DayKind::Weekday;
}

}  // namespace tarivo

/*
 * A national holiday makes a date 休日; otherwise its weekday decides.
 */
#include "calendar/day_kind.h"

#include "calendar/national_holidays.h"

namespace tarivo {

DayKind dayKindOf(Date date) {
  return isNationalHoliday(date) ? DayKind::Holiday : dayKindOf(date.weekday());
}

}  // namespace tarivo

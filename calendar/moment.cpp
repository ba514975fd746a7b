#include "calendar/moment.h"

#include "calendar/national_holidays.h"

namespace tarivo {

Moment Moment::onDate(Date date, TimeOfDay time) {
  return {Day::Date, date, date.weekday(), dayKindOf(date), time};
}

Moment Moment::onWeekday(Weekday weekday, TimeOfDay time) {
  return {Day::Weekday, Date(), weekday, dayKindOf(weekday), time};
}

Moment Moment::onKindOfDay(DayKind kind, TimeOfDay time) {
  return {Day::Kind, Date(), Weekday::Sunday, kind, time};
}

std::optional<Date> Moment::date() const {
  if (named_ != Day::Date) {
    return std::nullopt;
  }
  return date_;
}

std::optional<Weekday> Moment::weekday() const {
  if (named_ == Day::Kind) {
    return std::nullopt;
  }
  return weekday_;
}

bool Moment::isNationalHoliday() const {
  return named_ == Day::Date && tarivo::isNationalHoliday(date_);
}

}  // namespace tarivo

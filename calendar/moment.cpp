/*
 * Builds moments through three factories that each settle the kind of day once, and answers date,
 * weekday and holiday questions by which alternative the variant holds. The static checks tie
 * Moment::Day to the variant's order of alternatives, because named() casts the variant's index
 * straight to a Day; reordering one side alone fails to compile.
 */
#include "calendar/moment.h"

#include <cstddef>
#include <type_traits>

#include "calendar/national_holidays.h"

namespace tarivo {

// Moment::named gives the position of the alternative as a Day.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Moment::Day::Date),
                                                        Moment::NamedDay>,
                             Date>);
static_assert(std::is_same_v<std::variant_alternative_t<
                                 static_cast<std::size_t>(Moment::Day::Weekday), Moment::NamedDay>,
                             Weekday>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Moment::Day::Kind),
                                                        Moment::NamedDay>,
                             DayKind>);

Moment Moment::onDate(Date date, TimeOfDay time) {
  return {date, dayKindOf(date), time};
}

Moment Moment::onWeekday(Weekday weekday, TimeOfDay time) {
  return {weekday, dayKindOf(weekday), time};
}

// A kind of day is both what is named and the kind itself.
Moment Moment::onKindOfDay(DayKind kind, TimeOfDay time) {
  return {kind, kind, time};
}

std::optional<Date> Moment::date() const {
  if (const Date* date = std::get_if<Date>(&day_)) {
    return *date;
  }
  return std::nullopt;
}

std::optional<Weekday> Moment::weekday() const {
  if (const Date* date = std::get_if<Date>(&day_)) {
    return date->weekday();
  }
  if (const Weekday* weekday = std::get_if<Weekday>(&day_)) {
    return *weekday;
  }
  return std::nullopt;
}

bool Moment::isNationalHoliday() const {
  // Qualified, since the member of the same name hides the free function inside the class.
  const Date* date = std::get_if<Date>(&day_);
  return date != nullptr && tarivo::isNationalHoliday(*date);
}

}  // namespace tarivo

/*
 * Converts between civil dates and a count of days from 1970-01-01 by arithmetic over 400-year
 * eras whose years begin on 1 March, derives the weekday from that count, and steps a date by one
 * day using the month lengths.
 */
#include "calendar/date.h"

namespace tarivo {

namespace {

// Days from 1970-01-01 to 0001-01-01 and to 9999-12-31.
constexpr std::int64_t FirstDay = -719162;
constexpr std::int64_t LastDay = 2932896;

// Day counting in 400-year eras of 146097 days, the year starting on 1 March so that the
// leap day ends it.
constexpr int DaysPerEra = 146097;
constexpr int DaysFromEraStartToEpoch = 719468;  // 0000-03-01 to 1970-01-01

}  // namespace

std::optional<Date> Date::fromDaysSinceEpoch(std::int64_t days) {
  // Checked first so that the cast to int below loses nothing.
  if (days < FirstDay || days > LastDay) {
    return std::nullopt;
  }
  const int shifted = static_cast<int>(days) + DaysFromEraStartToEpoch;
  // Floor division, since / truncates towards zero: a shifted count of -1 gives era -1 and day
  // 146096 of it.
  const int era = (shifted >= 0 ? shifted : shifted - (DaysPerEra - 1)) / DaysPerEra;
  const int dayOfEra = shifted - era * DaysPerEra;
  // Takes out the era's leap days before dividing by 365, giving 0..399; days 0 gives dayOfEra
  // 135080, yearOfEra 369 and dayOfYear 306.
  const int yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (DaysPerEra - 1)) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // January and February close the March-based year, so they fall in the next civil year:
  // dayOfYear 306 gives month 1 of 1970.
  const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return Date(year, month, day);
}

int Date::daysSinceEpoch() const {
  const int year = month_ <= 2 ? year_ - 1 : year_;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int monthFromMarch = month_ > 2 ? month_ - 3 : month_ + 9;
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day_ - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * DaysPerEra + dayOfEra - DaysFromEraStartToEpoch;
}

Weekday Date::weekday() const {
  // 1970-01-01 was a Thursday.
  const int fromThursday = daysSinceEpoch() % 7;
  return static_cast<Weekday>((fromThursday + 7 + 4) % 7);
}

Date Date::next() const {
  if (day_ < daysInMonth(year_, month_)) {
    return Date(year_, month_, day_ + 1);
  }
  if (month_ < 12) {
    return Date(year_, month_ + 1, 1);
  }
  return Date(year_ + 1, 1, 1);
}

Date Date::previous() const {
  if (day_ > 1) {
    return Date(year_, month_, day_ - 1);
  }
  if (month_ > 1) {
    return Date(year_, month_ - 1, daysInMonth(year_, month_ - 1));
  }
  return Date(year_ - 1, 12, 31);
}

}  // namespace tarivo

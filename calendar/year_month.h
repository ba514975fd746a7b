// A month of the calendar (1999-12) as a small value: made only for the months of the years
// 1 to 9999, ordered and compared by value, and counted from 1970-01 as dates count their
// days from 1970-01-01, so that a run of months is a run of numbers (and of array positions).
#pragma once

#include <compare>
#include <optional>

#include "calendar/date.h"

namespace tarivo {

class YearMonth {
 public:
  // 1970-01.
  constexpr YearMonth() = default;

  // The month, when the year is 1..9999 and the month 1..12.
  static constexpr std::optional<YearMonth> fromYearMonth(int year, int month) {
    if (year < FirstDateYear || year > LastDateYear || month < 1 || month > 12) {
      return std::nullopt;
    }
    return YearMonth(year, month);
  }

  // The month a date falls in.
  static constexpr YearMonth of(const Date& date) { return YearMonth(date.year(), date.month()); }

  // The month `months` months after 1970-01 (before it when negative), when its year is
  // 1..9999.
  static constexpr std::optional<YearMonth> fromMonthsSinceEpoch(int months) {
    if (months < FirstMonth || months > LastMonth) {
      return std::nullopt;
    }
    const int fromFirst = months - FirstMonth;  // not negative, so / and % need no care
    return YearMonth(FirstDateYear + fromFirst / 12, fromFirst % 12 + 1);
  }

  constexpr int year() const { return year_; }
  constexpr int month() const { return month_; }

  // Months since 1970-01, which is 0.
  constexpr int monthsSinceEpoch() const { return (year_ - EpochYear) * 12 + (month_ - 1); }

  // The days of the month, and its first and last day.
  constexpr int dayCount() const { return daysInMonth(year_, month_); }
  constexpr Date firstDay() const { return *Date::fromYearMonthDay(year_, month_, 1); }
  constexpr Date lastDay() const { return *Date::fromYearMonthDay(year_, month_, dayCount()); }

  friend constexpr auto operator<=>(const YearMonth&, const YearMonth&) = default;

 private:
  static constexpr int EpochYear = 1970;
  static constexpr int FirstMonth = (FirstDateYear - EpochYear) * 12;
  static constexpr int LastMonth = (LastDateYear - EpochYear) * 12 + 11;

  // Reached only through the makers above, whose names give the order.
  constexpr YearMonth(int year, int month)  // NOLINT(bugprone-easily-swappable-parameters)
      : year_(year), month_(month) {}

  // In this order, so that the default comparison orders months by time.
  int year_ = EpochYear;
  int month_ = 1;
};

}  // namespace tarivo

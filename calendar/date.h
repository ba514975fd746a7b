// Civil dates of the Gregorian calendar, as small values: a Date is made only for a day that
// exists (1999-02-29 gives none) in the years 1 to 9999, is ordered and compared by value,
// and counts its days from 1970-01-01 as the Unix clock does.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace tarivo {

// The days of the week, numbered from Sunday as the C library's tm_wday numbers them.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

constexpr int FirstDateYear = 1;
constexpr int LastDateYear = 9999;

constexpr bool isLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of the month in the year, for any year; 0 for a month outside 1..12.
constexpr int daysInMonth(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) {
    return 0;
  }
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

class Date {
 public:
  // 1970-01-01.
  constexpr Date() = default;

  // The date, when the year is 1..9999 and the month and the day exist.
  static constexpr std::optional<Date> fromYearMonthDay(int year, int month, int day) {
    if (year < FirstDateYear || year > LastDateYear || day < 1 || day > daysInMonth(year, month)) {
      return std::nullopt;
    }
    return Date(year, month, day);
  }

  // The date `days` days after 1970-01-01 (before it when negative), when its year is 1..9999.
  static std::optional<Date> fromDaysSinceEpoch(std::int64_t days);

  constexpr int year() const { return year_; }
  constexpr int month() const { return month_; }
  constexpr int day() const { return day_; }

  // Days since 1970-01-01, which is 0.
  int daysSinceEpoch() const;
  Weekday weekday() const;

  // The next and the previous day. The calendar runs on past 9999-12-31 and before
  // 0001-01-01 here, so that stepping is always defined; no other operation makes such dates.
  Date next() const;
  Date previous() const;

  friend constexpr auto operator<=>(const Date&, const Date&) = default;

 private:
  // Reached only through fromYearMonthDay, whose name gives the order.
  constexpr Date(int year, int month, int day)  // NOLINT(bugprone-easily-swappable-parameters)
      : year_(year), month_(month), day_(day) {}

  // In this order, so that the default comparison orders dates by time.
  int year_ = 1970;
  int month_ = 1;
  int day_ = 1;
};

}  // namespace tarivo

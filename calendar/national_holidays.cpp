#include "calendar/national_holidays.h"

namespace tarivo {

namespace {

// The days made holidays once, each by a law of its own: 昭和天皇の大喪の礼 (1989), 即位礼正殿の儀
// (1990), 皇太子徳仁親王の結婚の儀 (1993), 天皇の即位の日 and 即位礼正殿の儀 (2019). The laws of
// 2019 count their days as named days for the substitute and the between rules.
constexpr Date OneOffDays[] = {
    *Date::fromYearMonthDay(1989, 2, 24),  *Date::fromYearMonthDay(1990, 11, 12),
    *Date::fromYearMonthDay(1993, 6, 9),   *Date::fromYearMonthDay(2019, 5, 1),
    *Date::fromYearMonthDay(2019, 10, 22),
};

// The day of the month of the n-th Monday (n from 1) of the month: the named days that the
// law of 1998 and that of 2001 put on a Monday.
// Its arguments come in the order a date is written; every call names them with literals.
int nthMonday(int year, int month, int n) {  // NOLINT(bugprone-easily-swappable-parameters)
  const Weekday first = Date::fromYearMonthDay(year, month, 1)->weekday();
  const int firstMonday = 1 + (8 - static_cast<int>(first)) % 7;
  return firstMonday + 7 * (n - 1);
}

// The day of the month of an equinox in Japan time, by the approximation in common use for
// the years 1900 to 2099:
//   int(C + 0.242194 (year - 1980) - int((year - Y) / 4))
// with C = 20.8357 (March) or 23.2588 (September) and Y = 1983 before 1980, and C = 20.8431
// or 23.2488 and Y = 1980 from 1980 on; int() rounds towards zero. It is worked out here in
// millionths of a day, so that no rounding of reals enters.
int equinoxDay(int year, int millionthsBefore1980, int millionthsFrom1980) {
  const int since = year < 1980 ? 1983 : 1980;
  const int base = year < 1980 ? millionthsBefore1980 : millionthsFrom1980;
  return (base + 242194 * (year - 1980) - 1000000 * ((year - since) / 4)) / 1000000;
}
int vernalEquinoxDay(int year) {
  return equinoxDay(year, 20835700, 20843100);
}
int autumnalEquinoxDay(int year) {
  return equinoxDay(year, 23258800, 23248800);
}

// The named days of the law of 1948 as amended, and the one-off days.
bool isNamedDay(Date date) {
  const int year = date.year();
  const int day = date.day();
  for (const Date oneOff : OneOffDays) {
    if (date == oneOff) {
      return true;
    }
  }
  switch (date.month()) {
    case 1:  // 元日; 成人の日 on the 15th, from 2000 on the second Monday
      return day == 1 || day == (year < 2000 ? 15 : nthMonday(year, 1, 2));
    case 2:  // 建国記念の日; 天皇誕生日 from 2020
      return day == 11 || (year >= 2020 && day == 23);
    case 3:  // 春分の日
      return day == vernalEquinoxDay(year);
    case 4:  // 天皇誕生日, みどりの日 from 1989, 昭和の日 from 2007
      return day == 29;
    case 5:  // 憲法記念日, こどもの日; みどりの日 on the 4th from 2007
      return day == 3 || day == 5 || (year >= 2007 && day == 4);
    case 7:  // 海の日 from 1996, on the third Monday from 2003; in 2020 and 2021 moved, with
             // スポーツの日, around the Olympic Games
      if (year == 2020) {
        return day == 23 || day == 24;
      }
      if (year == 2021) {
        return day == 22 || day == 23;
      }
      return (year >= 1996 && year < 2003 && day == 20) ||
             (year >= 2003 && day == nthMonday(year, 7, 3));
    case 8:  // 山の日 from 2016, moved in 2020 and 2021
      if (year == 2020) {
        return day == 10;
      }
      if (year == 2021) {
        return day == 8;
      }
      return year >= 2016 && day == 11;
    case 9:  // 敬老の日, on the third Monday from 2003; 秋分の日
      return day == (year < 2003 ? 15 : nthMonday(year, 9, 3)) || day == autumnalEquinoxDay(year);
    case 10:  // 体育の日, on the second Monday from 2000; スポーツの日 from 2020 (in July that year
              // and the next)
      if (year == 2020 || year == 2021) {
        return false;
      }
      return day == (year < 2000 ? 10 : nthMonday(year, 10, 2));
    case 11:  // 文化の日, 勤労感謝の日
      return day == 3 || day == 23;
    case 12:  // 天皇誕生日 from 1989 to 2018
      return year >= 1989 && year <= 2018 && day == 23;
    default:
      return false;
  }
}

bool isSunday(Date date) {
  return date.weekday() == Weekday::Sunday;
}

constexpr Date SubstituteDaysFrom = *Date::fromYearMonthDay(1973, 4, 12);
constexpr Date BetweenDaysFrom = *Date::fromYearMonthDay(1985, 12, 27);
constexpr Date LawOf2007 = *Date::fromYearMonthDay(2007, 1, 1);

// 振替休日, for a day that is not a named day.
bool isSubstituteDay(Date date) {
  const Date before = date.previous();
  if (before < LawOf2007) {
    // The day after a named day on a Sunday.
    return before >= SubstituteDaysFrom && isSunday(before) && isNamedDay(before);
  }
  // The first day that is not a named day after a named day on a Sunday.
  for (Date day = before; isNamedDay(day); day = day.previous()) {
    if (isSunday(day)) {
      return true;
    }
  }
  return false;
}

// 国民の休日, for a day that is not a named day.
bool isBetweenDay(Date date) {
  if (date < BetweenDaysFrom || !isNamedDay(date.previous()) || !isNamedDay(date.next())) {
    return false;
  }
  return date >= LawOf2007 || (!isSunday(date) && !isSubstituteDay(date));
}

}  // namespace

HolidayKind holidayKind(Date date) {
  if (!isSupportedDate(date)) {
    return HolidayKind::None;
  }
  if (isNamedDay(date)) {
    return HolidayKind::Named;
  }
  if (isSubstituteDay(date)) {
    return HolidayKind::Substitute;
  }
  if (isBetweenDay(date)) {
    return HolidayKind::Between;
  }
  return HolidayKind::None;
}

}  // namespace tarivo

// The moment of a call as the user gave it: a time of day on a day that is a date, a day of
// the week, or only a kind of day (平日 or 休日). Whatever was named, the moment knows the kind
// of its day and the minute of its day, which are what the time bands of the tariffs need.
#pragma once

#include <optional>
#include <variant>

#include "calendar/date.h"
#include "calendar/day_kind.h"
#include "calendar/time_of_day.h"

namespace tarivo {

class Moment {
 public:
  // What the moment names besides its time, in the order of the alternatives of NamedDay.
  enum class Day {
    Date,     // a date, and so its day of the week and whether it is a national holiday
    Weekday,  // a day of the week, taken as no national holiday
    Kind,     // 平日 or 休日
  };
  using NamedDay = std::variant<Date, Weekday, DayKind>;

  // A date outside FirstSupportedDate..LastSupportedDate makes a moment whose day counts
  // as no national holiday; readers of dates refuse such days.
  static Moment onDate(Date date, TimeOfDay time);
  static Moment onWeekday(Weekday weekday, TimeOfDay time);
  static Moment onKindOfDay(DayKind kind, TimeOfDay time);

  // The same day (date, day of the week or kind of day) at another time.
  Moment at(TimeOfDay time) const {
    Moment moment = *this;
    moment.time_ = time;
    return moment;
  }

  Day named() const { return static_cast<Day>(day_.index()); }
  DayKind dayKind() const { return kind_; }
  TimeOfDay time() const { return time_; }
  // 0..1439, the seconds left out.
  int minuteOfDay() const { return time_.minuteOfDay(); }

  // The date, for a moment on a date.
  std::optional<Date> date() const;
  // The day of the week, named or of the date; none for a kind of day.
  std::optional<Weekday> weekday() const;
  // Only a date can be a national holiday.
  bool isNationalHoliday() const;

  friend bool operator==(const Moment&, const Moment&) = default;

 private:
  Moment(NamedDay day, DayKind kind, TimeOfDay time) : day_(day), kind_(kind), time_(time) {}

  NamedDay day_;
  DayKind kind_;  // the kind of the day named, worked out once (a date's needs its holidays)
  TimeOfDay time_;
};

}  // namespace tarivo

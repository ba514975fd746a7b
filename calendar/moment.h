// The moment of a call as the user gave it: a time of day on a day that is a date, a day of
// the week, or only a kind of day (平日 or 休日). Whatever was named, the moment knows the kind
// of its day and the minute of its day, which are what the time bands of the tariffs need.
#pragma once

#include <optional>

#include "calendar/date.h"
#include "calendar/day_kind.h"
#include "calendar/time_of_day.h"

namespace tarivo {

class Moment {
 public:
  // What the moment names besides its time.
  enum class Day {
    Date,     // a date, and so its day of the week and whether it is a national holiday
    Weekday,  // a day of the week, taken as no national holiday
    Kind,     // 平日 or 休日
  };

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

  Day named() const { return named_; }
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
  Moment(Day named, Date date, Weekday weekday, DayKind kind, TimeOfDay time)
      : named_(named), date_(date), weekday_(weekday), kind_(kind), time_(time) {}

  Day named_;
  Date date_;        // 1970-01-01 unless a date is named
  Weekday weekday_;  // Sunday for a kind of day
  DayKind kind_;
  TimeOfDay time_;
};

}  // namespace tarivo

// A time of day on the 24-hour clock, 00:00 to 23:59, to the minute, with the seconds when
// they were given. The seconds are kept to be shown again; the minute of the day ignores them.
#pragma once

#include <optional>

namespace tarivo {

constexpr int MinutesPerDay = 24 * 60;

class TimeOfDay {
 public:
  // 00:00.
  constexpr TimeOfDay() = default;

  // The time, when the hour is 0..23 and the minute 0..59.
  static constexpr std::optional<TimeOfDay> fromHourMinute(int hour, int minute) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
      return std::nullopt;
    }
    return TimeOfDay(hour, minute, std::nullopt);
  }
  // The same with the seconds, 0..59.
  static constexpr std::optional<TimeOfDay> fromHourMinuteSecond(int hour, int minute, int second) {
    if (!fromHourMinute(hour, minute) || second < 0 || second > 59) {
      return std::nullopt;
    }
    return TimeOfDay(hour, minute, second);
  }

  constexpr int hour() const { return hour_; }
  constexpr int minute() const { return minute_; }
  constexpr bool hasSeconds() const { return second_.has_value(); }
  // 0 when no seconds were given.
  constexpr int second() const { return second_.value_or(0); }

  // 0..1439, from midnight.
  constexpr int minuteOfDay() const { return hour_ * 60 + minute_; }

  friend constexpr bool operator==(const TimeOfDay&, const TimeOfDay&) = default;

 private:
  // Reached only through the factories above, whose names give the order.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
  constexpr TimeOfDay(int hour, int minute, std::optional<int> second)
      : hour_(hour), minute_(minute), second_(second) {}

  int hour_ = 0;
  int minute_ = 0;
  std::optional<int> second_;  // nothing when no seconds were given
};

}  // namespace tarivo

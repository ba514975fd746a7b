/*
 * Turns Unix seconds into Japan's date and minute by adding a fixed nine-hour offset, after
 * refusing instants whose Japanese date falls outside the supported dates.
 */
#include "calendar/japan_time.h"

#include <ctime>

#include "calendar/national_holidays.h"

namespace tarivo {

namespace {

constexpr std::int64_t SecondsPerDay = std::int64_t{24} * 60 * 60;
constexpr std::int64_t JapanOffset = std::int64_t{9} * 60 * 60;

}  // namespace

UnixTime currentUnixTime() {
  return {static_cast<std::int64_t>(std::time(nullptr))};
}

std::optional<Moment> japanMomentAt(UnixTime time) {
  // Checked first, so that the arithmetic stays far from the limits of the integer.
  const std::int64_t firstSecond =
      FirstSupportedDate.daysSinceEpoch() * SecondsPerDay - JapanOffset;
  const std::int64_t endSecond =
      (LastSupportedDate.daysSinceEpoch() + 1) * SecondsPerDay - JapanOffset;
  // Half-open: endSecond is the first second after the last supported day in Japan.
  if (time.seconds < firstSecond || time.seconds >= endSecond) {
    return std::nullopt;
  }
  const std::int64_t local = time.seconds + JapanOffset;
  std::int64_t days = local / SecondsPerDay;
  std::int64_t secondOfDay = local % SecondsPerDay;
  if (secondOfDay < 0) {  // before 1970-01-01: division rounds towards zero
    secondOfDay += SecondsPerDay;
    --days;
  }
  const int minuteOfDay = static_cast<int>(secondOfDay / 60);
  // Both dereferences hold because the range check keeps the date supported and minuteOfDay below
  // 1440; a local second of -1 becomes day -1 at 23:59.
  return Moment::onDate(*Date::fromDaysSinceEpoch(days),
                        *TimeOfDay::fromHourMinute(minuteOfDay / 60, minuteOfDay % 60));
}

}  // namespace tarivo

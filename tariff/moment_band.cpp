#include "tariff/moment_band.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/fixed_list.h"
#include "calendar/date.h"
#include "calendar/day_kind.h"

namespace tarivo {
namespace {

constexpr std::int64_t SecondsPerDay = 86'400;

// The kind of the day `days` days after the start's, where the moment tells it.
std::optional<DayKind> kindOfDayAfter(const Moment& start, int days) {
  if (days == 0) {
    return start.dayKind();
  }
  switch (start.named()) {
    case Moment::Day::Date:
      return dayKindOf(*Date::fromDaysSinceEpoch(start.date()->daysSinceEpoch() + days));
    case Moment::Day::Weekday:
      return dayKindOf(static_cast<Weekday>((static_cast<int>(*start.weekday()) + days) % 7));
    case Moment::Day::Kind:
      return std::nullopt;
  }
  return std::nullopt;
}

// True when the column at the minute of the day differs from `band`, for the kind of day
// if it is known, else for either kind.
bool bandChanges(TableFormat format, std::optional<DayKind> day, int minuteOfDay, TimeBand band) {
  if (day) {
    return bandAt(format, *day, minuteOfDay) != band;
  }
  return bandAt(format, DayKind::Weekday, minuteOfDay) != band ||
         bandAt(format, DayKind::Holiday, minuteOfDay) != band;
}

// The minutes of the day at which a column of the format may give way to another: where a
// period begins or ends, and midnight, in order. There are at most as many as midnight and
// both ends of every period that a format's columns can hold.
constexpr std::size_t MostBoundaries =
    1 + 2 * TableColumns::capacity() * decltype(TableColumn::periods)::capacity();
using Boundaries = FixedList<int, MostBoundaries>;

Boundaries boundariesOf(TableFormat format) {
  bool boundary[MinutesPerDay] = {};
  boundary[0] = true;
  for (const TableColumn& column : tableColumns(format)) {
    for (const Period& period : column.periods) {
      boundary[period.from] = true;
      boundary[period.to] = true;
    }
  }
  Boundaries minutes;
  for (int minute = 0; minute < MinutesPerDay; ++minute) {
    if (boundary[minute]) {
      minutes.push_back(minute);
    }
  }
  return minutes;
}

}  // namespace

MomentBand momentBand(TableFormat format, const Moment& start, CallDuration duration) {
  const TimeBand band = bandAt(format, start.dayKind(), start.minuteOfDay());
  // Half seconds from the start of the first day: the call runs from `begin` to `end`.
  const std::int64_t begin = 2 * (std::int64_t{start.minuteOfDay()} * 60 + start.time().second());
  const std::int64_t end = begin + duration.halfSeconds();
  const Boundaries boundaries = boundariesOf(format);
  // Look at each boundary after the start until the call has ended. Every format changes
  // columns at least once on a weekday, so this ends within a few days of the start.
  for (int day = 0;; ++day) {
    const std::optional<DayKind> kind = kindOfDayAfter(start, day);
    for (const int minute : boundaries) {
      const std::int64_t at = 2 * (SecondsPerDay * day + std::int64_t{minute} * 60);
      if (at <= begin) {
        continue;
      }
      if (at >= end) {
        return {band, false};
      }
      if (bandChanges(format, kind, minute, band)) {
        return {band, true};
      }
    }
  }
}

}  // namespace tarivo

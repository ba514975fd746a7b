/*
 * Holds each table format's printed columns with the periods they cover, and finds which band a
 * moment of the day falls in. bandAt scans a format's columns left to right and tests each period
 * with covers. covers first checks the day's kind through fallsOn, then checks the minute range,
 * wrapping past midnight when the end is not after the start. The first column that covers the
 * minute gives the band, and a column without periods takes whatever the others leave. columnOf
 * finds a format's column by band instead.
 */
#include "tariff/time_bands.h"

namespace tarivo {
namespace {

using enum TimeBand;
using enum Days;

// The minute of the day at the hour and minute.
constexpr std::int16_t at(int hour, int minute) {
  // Minutes from midnight: at(8, 0) is 480 and at(23, 0) is 1380.
  return static_cast<std::int16_t>(hour * 60 + minute);
}

// The end of a period that runs to midnight (21:00-0:00).
constexpr std::int16_t Midnight = 0;

// clang-format off
constexpr TableColumns Columns[TableFormatCount] = {
    /* Plain */ {
        {WeekdayDaytime, "平日昼間", {{Weekdays, at(8, 0),  at(19, 0)}}},
        {WeekdayEvening, "平日夜間", {{Weekdays, at(19, 0), at(23, 0)}}},
        {Holiday,        "休日",     {{Holidays, at(8, 0),  at(23, 0)}}},
        {LateNight,      "深夜",     {{EveryDay, at(23, 0), at(8, 0)}}}},
    /* Day17Night19 */ {
        {WeekdayDaytime, "平日8:00-17:00",  {{Weekdays, at(8, 0),  at(17, 0)}}},
        {WeekdayEvening, "平日17:00-19:00", {{Weekdays, at(17, 0), at(19, 0)}}},
        {Holiday,        "休日8:00-19:00",  {{Holidays, at(8, 0),  at(19, 0)}}},
        {LateNight,      "毎日19:00-8:00",  {{EveryDay, at(19, 0), at(8, 0)}}}},
    /* BusinessTime */ {
        {WeekdayDaytime, "ビジネスタイム(平日9:00-11:30,13:30-17:00)",
                         {{Weekdays, at(9, 0), at(11, 30)}, {Weekdays, at(13, 30), at(17, 0)}}},
        {WeekdayEvening, "マイタイム(左記以外)", {}}},
    /* WeekdayExceptLunch */ {
        {WeekdayDaytime, "平日8:00-11:30,13:30-23:00",
                         {{Weekdays, at(8, 0), at(11, 30)}, {Weekdays, at(13, 30), at(23, 0)}}},
        {Holiday,        "左記以外", {}}},
    /* Day7Night21 */ {
        {WeekdayDaytime, "平日7:00-21:00", {{Weekdays, at(7, 0),  at(21, 0)}}},
        {Holiday,        "休日7:00-21:00", {{Holidays, at(7, 0),  at(21, 0)}}},
        {WeekdayEvening, "毎日21:00-0:00", {{EveryDay, at(21, 0), Midnight}}},
        {LateNight,      "毎日0:00-7:00",  {{EveryDay, at(0, 0),  at(7, 0)}}}},
    /* Daily8To22 */ {
        {WeekdayDaytime, "毎日8:00-22:00", {{EveryDay, at(8, 0),  at(22, 0)}}},
        {LateNight,      "22:00-翌8:00",   {{EveryDay, at(22, 0), at(8, 0)}}}},
    /* WeekdayDay9To17 */ {
        {WeekdayDaytime, "平日昼間9:00-17:00", {{Weekdays, at(9, 0), at(17, 0)}}},
        {WeekdayEvening, "左記以外", {}}},
    /* WeekdayLunch */ {
        {WeekdayDaytime, "平日8:00-11:30,13:30-23:00",
                         {{Weekdays, at(8, 0), at(11, 30)}, {Weekdays, at(13, 30), at(23, 0)}}},
        {WeekdayEvening, "平日11:30-13:30", {{Weekdays, at(11, 30), at(13, 30)}}},
        {Holiday,        "休日8:00-23:00",  {{Holidays, at(8, 0),   at(23, 0)}}},
        {LateNight,      "毎日23:00-8:00",  {{EveryDay, at(23, 0),  at(8, 0)}}}},
    /* Daily8To20 */ {
        {WeekdayDaytime, "毎日8:00-20:00", {{EveryDay, at(8, 0),  at(20, 0)}}},
        {LateNight,      "20:00-翌8:00",   {{EveryDay, at(20, 0), at(8, 0)}}}},
    /* Daily8To17 */ {
        {WeekdayDaytime, "毎日8:00-17:00", {{EveryDay, at(8, 0),  at(17, 0)}}},
        {LateNight,      "17:00-翌8:00",   {{EveryDay, at(17, 0), at(8, 0)}}}},
};
// clang-format on

bool fallsOn(Days days, DayKind day) {
  switch (days) {
    case Weekdays:
      return day == DayKind::Weekday;
    case Holidays:
      return day == DayKind::Holiday;
    case EveryDay:
      return true;
  }
  // Reached only for a value outside the three enumerators, which falls on no day.
  return false;
}

bool covers(const Period& period, DayKind day, int minuteOfDay) {
  // The day is tested first, and a wrapping period's morning minutes are tested against that same
  // day's kind.
  if (!fallsOn(period.days, day)) {
    return false;
  }
  // For an ordinary range the end is exclusive: 8:00-19:00 covers 480 to 1139. For a wrapping
  // range, 23:00-8:00 covers 1380 and up plus 0 to 479. 21:00-0:00 covers 1260 to 1439, because no
  // minute is below 0.
  if (period.from < period.to) {
    return minuteOfDay >= period.from && minuteOfDay < period.to;
  }
  // On to the next morning.
  return minuteOfDay >= period.from || minuteOfDay < period.to;
}

}  // namespace

const TableColumns& tableColumns(TableFormat format) {
  return Columns[index(format)];
}

const TableColumn& columnOf(TableFormat format, TimeBand band) {
  const TableColumns& columns = tableColumns(format);
  for (const TableColumn& column : columns) {
    if (column.band == band) {
      return column;
    }
  }
  // Gives the first column when no column shows the band, as with Holiday under BusinessTime.
  return columns.front();
}

TimeBand bandAt(TableFormat format, DayKind day, int minuteOfDay) {
  // Remembers a column without periods but keeps scanning, because a column further right may
  // still cover the minute. Each format has at most one such column.
  const TableColumn* rest = nullptr;
  for (const TableColumn& column : tableColumns(format)) {
    // Example: BusinessTime on a weekday at 12:00 (720) misses 540-689 and 810-1019. It also
    // misses everything on a holiday. Either way it ends at the periodless column, WeekdayEvening.
    if (column.periods.empty()) {
      rest = &column;
    }
    for (const Period& period : column.periods) {
      if (covers(period, day, minuteOfDay)) {
        return column.band;
      }
    }
  }
  // Every format without a column for the rest covers every minute with its periods.
  return rest != nullptr ? rest->band : WeekdayDaytime;
}

}  // namespace tarivo

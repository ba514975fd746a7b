// The time bands of a charge and the table formats in which a tariff's charges are shown.
// Every charge row holds four amounts, one per time band. A tariff names the table format
// in which its charges are printed; the format says which bands its columns show, in which
// order, and which minutes of a weekday (平日) and of a holiday (休日: Saturdays, Sundays and
// national holidays) each column covers. The report and the CSV table take their columns
// from here, so that both show the same amounts in the same order, and the band of a moment
// is read off the same columns.
#pragma once

#include <cstdint>

#include "base/fixed_list.h"
#include "calendar/day_kind.h"

namespace tarivo {

// The four amounts of a charge row. Under the plain table format they are the bands that
// the report's note defines, as named here; a tariff shown in another format fills them
// with what that format's columns say (tableColumns below).
enum class TimeBand : std::uint8_t {
  WeekdayDaytime,  // 平日昼間: weekdays 8:00-19:00
  WeekdayEvening,  // 平日夜間: weekdays 19:00-23:00
  Holiday,         // 休日: Saturdays, Sundays and holidays 8:00-23:00
  LateNight,       // 深夜: every day 23:00-8:00
};
constexpr int TimeBandCount = 4;

constexpr int index(TimeBand band) {
  return static_cast<int>(band);
}

// The formats of a charge table, each named by the periods of its columns (their headings
// follow each name, column by column).
enum class TableFormat : std::uint8_t {
  // 平日昼間 | 平日夜間 | 休日 | 深夜
  Plain,
  // 平日8:00-17:00 | 平日17:00-19:00 | 休日8:00-19:00 | 毎日19:00-8:00
  Day17Night19,
  // ビジネスタイム(平日9:00-11:30,13:30-17:00) | マイタイム(左記以外)
  BusinessTime,
  // 平日8:00-11:30,13:30-23:00 | 左記以外
  WeekdayExceptLunch,
  // 平日7:00-21:00 | 休日7:00-21:00 | 毎日21:00-0:00 | 毎日0:00-7:00
  Day7Night21,
  // 毎日8:00-22:00 | 22:00-翌8:00
  Daily8To22,
  // 平日昼間9:00-17:00 | 左記以外
  WeekdayDay9To17,
  // 平日8:00-11:30,13:30-23:00 | 平日11:30-13:30 | 休日8:00-23:00 | 毎日23:00-8:00
  WeekdayLunch,
  // 毎日8:00-20:00 | 20:00-翌8:00
  Daily8To20,
  // 毎日8:00-17:00 | 17:00-翌8:00
  Daily8To17,
};
constexpr int TableFormatCount = 10;

constexpr int index(TableFormat format) {
  return static_cast<int>(format);
}

// The days on which a period of a column falls.
enum class Days : std::uint8_t {
  Weekdays,  // 平日
  Holidays,  // 休日
  EveryDay,  // 毎日
};

// A stretch of the clock on the days named, in minutes from midnight: from its first minute
// up to, and not including, its last. A period whose end is not after its start runs on to
// that time of the next morning (22:00-翌8:00, 21:00-0:00); such a period falls on every day,
// so that the kind of the next day does not matter.
struct Period {
  Days days;
  std::int16_t from;
  std::int16_t to;
};

// One printed column of a charge table: the time band whose amount it shows, its heading on
// one line, without brackets, such as "平日8:00-17:00", and the periods it covers as the
// heading states them. A column without periods (左記以外, or the second column of a table
// whose first is the only one named) covers every moment that the other columns leave.
struct TableColumn {
  TimeBand band;
  const char* heading;
  FixedList<Period, 2> periods;
};

// The columns of a format, left to right: four, or two.
using TableColumns = FixedList<TableColumn, TimeBandCount>;

const TableColumns& tableColumns(TableFormat format);

// The column of the format that shows the band; the first column for a band that the format
// does not show (bandAt gives only bands that it shows).
const TableColumn& columnOf(TableFormat format, TimeBand band);

// The band of the format's column that covers the minute (0..1439) of a day of the kind.
TimeBand bandAt(TableFormat format, DayKind day, int minuteOfDay);

}  // namespace tarivo

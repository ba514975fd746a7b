#include "tariff/time_bands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/printing.h"

namespace tarivo {
namespace {

using enum TimeBand;

std::vector<TimeBand> bandsOf(TableFormat format) {
  std::vector<TimeBand> bands;
  for (const TableColumn& column : tableColumns(format)) {
    bands.push_back(column.band);
  }
  return bands;
}

// Which band each column shows, left to right: four columns in band order but for
// Day7Night21, which shows the holiday band second; two columns show the first band and
// one other.
TEST(TableColumns, ShowTheBandsOfEachFormatInColumnOrder) {
  using enum TableFormat;
  const std::vector<TimeBand> inOrder = {WeekdayDaytime, WeekdayEvening, Holiday, LateNight};
  EXPECT_EQ(bandsOf(Plain), inOrder);
  EXPECT_EQ(bandsOf(Day17Night19), inOrder);
  EXPECT_EQ(bandsOf(WeekdayLunch), inOrder);
  EXPECT_EQ(bandsOf(Day7Night21),
            (std::vector<TimeBand>{WeekdayDaytime, Holiday, WeekdayEvening, LateNight}));
  EXPECT_EQ(bandsOf(BusinessTime), (std::vector<TimeBand>{WeekdayDaytime, WeekdayEvening}));
  EXPECT_EQ(bandsOf(WeekdayDay9To17), (std::vector<TimeBand>{WeekdayDaytime, WeekdayEvening}));
  EXPECT_EQ(bandsOf(WeekdayExceptLunch), (std::vector<TimeBand>{WeekdayDaytime, Holiday}));
  for (const TableFormat format : {Daily8To22, Daily8To20, Daily8To17}) {
    EXPECT_EQ(bandsOf(format), (std::vector<TimeBand>{WeekdayDaytime, LateNight})) << format;
  }
}

TEST(TableColumns, HeadEachColumnOnOneLine) {
  const TableColumns& businessTime = tableColumns(TableFormat::BusinessTime);
  EXPECT_STREQ(businessTime[0].heading, "ビジネスタイム(平日9:00-11:30,13:30-17:00)");
  EXPECT_STREQ(businessTime[1].heading, "マイタイム(左記以外)");
  EXPECT_STREQ(tableColumns(TableFormat::Day7Night21)[2].heading, "毎日21:00-0:00");
  EXPECT_STREQ(tableColumns(TableFormat::Plain)[3].heading, "深夜");
}

// Each minute of a weekday and of a holiday is covered by exactly one column: by the periods
// of one column, or, where a format has a column for the rest, by no period at all.
TEST(BandAt, CoversEveryMinuteOfEitherKindOfDayExactlyOnce) {
  for (int format = 0; format < TableFormatCount; ++format) {
    const TableColumns& columns = tableColumns(static_cast<TableFormat>(format));
    int restColumns = 0;
    for (const TableColumn& column : columns) {
      restColumns += column.periods.empty() ? 1 : 0;
    }
    ASSERT_LE(restColumns, 1) << format;
    for (const DayKind day : {DayKind::Weekday, DayKind::Holiday}) {
      for (int minute = 0; minute < 24 * 60; ++minute) {
        int covering = 0;
        for (const TableColumn& column : columns) {
          for (const Period& period : column.periods) {
            const bool onDay = period.days == Days::EveryDay ||
                               (period.days == Days::Weekdays) == (day == DayKind::Weekday);
            const bool inPeriod = period.from < period.to
                                      ? minute >= period.from && minute < period.to
                                      : minute >= period.from || minute < period.to;
            covering += onDay && inPeriod ? 1 : 0;
          }
        }
        EXPECT_EQ(covering + (covering == 0 ? restColumns : 0), 1)
            << "format " << format << " minute " << minute;
      }
    }
  }
}

// A period that runs on to the next morning falls on every day, so the kind of the next day
// never decides a column.
TEST(BandAt, RunsOnlyEveryDayPeriodsPastMidnight) {
  for (int format = 0; format < TableFormatCount; ++format) {
    for (const TableColumn& column : tableColumns(static_cast<TableFormat>(format))) {
      for (const Period& period : column.periods) {
        if (period.to <= period.from) {
          EXPECT_EQ(period.days, Days::EveryDay) << format;
        }
      }
    }
  }
}

// The column (1 to 4, as printed) at the minute before and the minute of each boundary of
// any format, read off the headings: 0:00, 7:00, 8:00, 9:00, 11:30, 13:30, 17:00, 19:00,
// 20:00, 21:00, 22:00 and 23:00.
struct BoundaryCase {
  TableFormat format;
  DayKind day;
  const char* columns;  // a pair of digits per boundary: before it, at it
};

std::string columnsAtBoundaries(TableFormat format, DayKind day) {
  const int boundaries[] = {0,       7 * 60,  8 * 60,  9 * 60,  11 * 60 + 30, 13 * 60 + 30,
                            17 * 60, 19 * 60, 20 * 60, 21 * 60, 22 * 60,      23 * 60};
  const auto columnAt = [&](int minute) {
    const TimeBand band = bandAt(format, day, (minute + 24 * 60) % (24 * 60));
    const TableColumns& columns = tableColumns(format);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].band == band) {
        return static_cast<int>(i) + 1;
      }
    }
    return 0;
  };
  std::ostringstream text;
  for (const int boundary : boundaries) {
    text << (boundary == 0 ? "" : " ") << columnAt(boundary - 1) << columnAt(boundary);
  }
  return text.str();
}

TEST(BandAt, GivesTheColumnThatTheHeadingNamesOnEitherSideOfEachBoundary) {
  using enum TableFormat;
  constexpr DayKind Weekday = DayKind::Weekday;
  constexpr DayKind Holiday = DayKind::Holiday;
  const BoundaryCase cases[] = {
      //                           0:00 7:00 8:00 9:00 11:30 13:30 17:00 19:00 20:00 21:00 22:00
      //                           23:00
      {Plain, Weekday, "44 44 41 11 11 11 11 12 22 22 22 24"},
      {Plain, Holiday, "44 44 43 33 33 33 33 33 33 33 33 34"},
      {Day17Night19, Weekday, "44 44 41 11 11 11 12 24 44 44 44 44"},
      {Day17Night19, Holiday, "44 44 43 33 33 33 33 34 44 44 44 44"},
      {BusinessTime, Weekday, "22 22 22 21 12 21 12 22 22 22 22 22"},
      {BusinessTime, Holiday, "22 22 22 22 22 22 22 22 22 22 22 22"},
      {WeekdayExceptLunch, Weekday, "22 22 21 11 12 21 11 11 11 11 11 12"},
      {WeekdayExceptLunch, Holiday, "22 22 22 22 22 22 22 22 22 22 22 22"},
      {Day7Night21, Weekday, "34 41 11 11 11 11 11 11 11 13 33 33"},
      {Day7Night21, Holiday, "34 42 22 22 22 22 22 22 22 23 33 33"},
      {Daily8To22, Weekday, "22 22 21 11 11 11 11 11 11 11 12 22"},
      {Daily8To22, Holiday, "22 22 21 11 11 11 11 11 11 11 12 22"},
      {WeekdayDay9To17, Weekday, "22 22 22 21 11 11 12 22 22 22 22 22"},
      {WeekdayDay9To17, Holiday, "22 22 22 22 22 22 22 22 22 22 22 22"},
      {WeekdayLunch, Weekday, "44 44 41 11 12 21 11 11 11 11 11 14"},
      {WeekdayLunch, Holiday, "44 44 43 33 33 33 33 33 33 33 33 34"},
      {Daily8To20, Weekday, "22 22 21 11 11 11 11 11 12 22 22 22"},
      {Daily8To20, Holiday, "22 22 21 11 11 11 11 11 12 22 22 22"},
      {Daily8To17, Weekday, "22 22 21 11 11 11 12 22 22 22 22 22"},
      {Daily8To17, Holiday, "22 22 21 11 11 11 12 22 22 22 22 22"},
  };
  for (const BoundaryCase& c : cases) {
    EXPECT_EQ(columnsAtBoundaries(c.format, c.day), c.columns)
        << "format " << c.format << (c.day == Weekday ? " on a weekday" : " on a holiday");
  }
}

}  // namespace
}  // namespace tarivo

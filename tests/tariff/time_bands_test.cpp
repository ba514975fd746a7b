#include "tariff/time_bands.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarivo

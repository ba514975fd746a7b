#include "tariff/time_bands.h"

namespace tarivo {
namespace {

using enum TimeBand;

// clang-format off
constexpr TableColumns Columns[TableFormatCount] = {
    /* Plain              */ {{WeekdayDaytime, "平日昼間"},
                              {WeekdayEvening, "平日夜間"},
                              {Holiday,        "休日"},
                              {LateNight,      "深夜"}},
    /* Day17Night19       */ {{WeekdayDaytime, "平日8:00-17:00"},
                              {WeekdayEvening, "平日17:00-19:00"},
                              {Holiday,        "休日8:00-19:00"},
                              {LateNight,      "毎日19:00-8:00"}},
    /* BusinessTime       */ {{WeekdayDaytime, "ビジネスタイム(平日9:00-11:30,13:30-17:00)"},
                              {WeekdayEvening, "マイタイム(左記以外)"}},
    /* WeekdayExceptLunch */ {{WeekdayDaytime, "平日8:00-11:30,13:30-23:00"},
                              {Holiday,        "左記以外"}},
    /* Day7Night21        */ {{WeekdayDaytime, "平日7:00-21:00"},
                              {Holiday,        "休日7:00-21:00"},
                              {WeekdayEvening, "毎日21:00-0:00"},
                              {LateNight,      "毎日0:00-7:00"}},
    /* Daily8To22         */ {{WeekdayDaytime, "毎日8:00-22:00"},
                              {LateNight,      "22:00-翌8:00"}},
    /* WeekdayDay9To17    */ {{WeekdayDaytime, "平日昼間9:00-17:00"},
                              {WeekdayEvening, "左記以外"}},
    /* WeekdayLunch       */ {{WeekdayDaytime, "平日8:00-11:30,13:30-23:00"},
                              {WeekdayEvening, "平日11:30-13:30"},
                              {Holiday,        "休日8:00-23:00"},
                              {LateNight,      "毎日23:00-8:00"}},
    /* Daily8To20         */ {{WeekdayDaytime, "毎日8:00-20:00"},
                              {LateNight,      "20:00-翌8:00"}},
    /* Daily8To17         */ {{WeekdayDaytime, "毎日8:00-17:00"},
                              {LateNight,      "17:00-翌8:00"}},
};
// clang-format on

}  // namespace

const TableColumns& tableColumns(TableFormat format) {
  return Columns[index(format)];
}

}  // namespace tarivo

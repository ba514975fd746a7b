/*
 * Holds the header printed above a charge table for each table format, one constant string per
 * format, with a second line where the headings need two. tableHeader looks one up by the format's
 * index. The texts match the headers in the layouts table of table_layouts.cpp.
 */
#include "report/table_headers.h"

namespace tarivo {
namespace {

// clang-format off
constexpr const char* Headers[TableFormatCount] = {
    /* Plain              */ "  [平日昼間][平日夜間]    [休日]    [深夜]\n",
    /* Day17Night19       */ "  [平日8:00 [平日17:00 [休日8:00 [毎日19:00\n"
                             "     -17:00]    -19:00]   -19:00]     -8:00]\n",
    /* BusinessTime       */ "  [ビジネスタイム]            [マイタイム]\n"
                             "(平日9:00-11:30,13:30-17:00)   (左記以外)\n",
    /* WeekdayExceptLunch */ "  [平日8:00-11:30,13:30-23:00]  [左記以外]\n",
    /* Day7Night21        */ "  [平日7:00 [休日7:00 [毎日21:00 [毎日0:00\n"
                             "     -21:00]   -21:00]     -0:00]    -7:00]\n",
    /* Daily8To22         */ "  [毎日8:00-22:00]          [22:00-翌8:00]\n",
    /* WeekdayDay9To17    */ "  [平日昼間9:00-17:00]          [左記以外]\n",
    /* WeekdayLunch       */ "  [平日8:00-11:30 [平日 [休日8:00[毎日23:00\n"
                             "  13:30-23:00] 11:30-13:30]  -23:00] -8:00]\n",
    /* Daily8To20         */ "  [毎日8:00-20:00]          [20:00-翌8:00]\n",
    /* Daily8To17         */ "  [毎日8:00-17:00]          [17:00-翌8:00]\n",
};
// clang-format on

}  // namespace

const char* tableHeader(TableFormat format) {
  // The index is used unchecked, so it must be below TableFormatCount, and the array's order must
  // follow the enumeration's.
  return Headers[index(format)];
}

}  // namespace tarivo

/*
 * Describes each charge table. A constant table of ten layouts, looked up by format number, gives
 * the header, the number of amount columns, the time band each column shows and each column's
 * one-line heading. shownRows chooses which rows of a charge result a table shows, and their
 * labels, from the kind of line called and the result's flags. The bands need not be in column
 * order: format 4 shows bands 0, 2, 1, 3.
 */
#include "report/table_layouts.h"

#include "tariff/identifiers.h"

namespace tarivo {
namespace {

// clang-format off
constexpr TableLayout Layouts[TableFormatCount] = {
    // 0
    {"  [平日昼間][平日夜間]    [休日]    [深夜]\n",
     4, {0, 1, 2, 3},
     {"平日昼間", "平日夜間", "休日", "深夜"}},
    // 1
    {"  [平日8:00 [平日17:00 [休日8:00 [毎日19:00\n     -17:00]    -19:00]   -19:00]     -8:00]\n",
     4, {0, 1, 2, 3},
     {"平日8:00-17:00", "平日17:00-19:00", "休日8:00-19:00", "毎日19:00-8:00"}},
    // 2
    {"  [ビジネスタイム]            [マイタイム]\n(平日9:00-11:30,13:30-17:00)   (左記以外)\n",
     2, {0, 1},
     {"ビジネスタイム(平日9:00-11:30,13:30-17:00)", "マイタイム(左記以外)"}},
    // 3
    {"  [平日8:00-11:30,13:30-23:00]  [左記以外]\n",
     2, {0, 2},
     {"平日8:00-11:30,13:30-23:00", "左記以外"}},
    // 4
    {"  [平日7:00 [休日7:00 [毎日21:00 [毎日0:00\n     -21:00]   -21:00]     -0:00]    -7:00]\n",
     4, {0, 2, 1, 3},
     {"平日7:00-21:00", "休日7:00-21:00", "毎日21:00-0:00", "毎日0:00-7:00"}},
    // 5
    {"  [毎日8:00-22:00]          [22:00-翌8:00]\n",
     2, {0, 3},
     {"毎日8:00-22:00", "22:00-翌8:00"}},
    // 6
    {"  [平日昼間9:00-17:00]          [左記以外]\n",
     2, {0, 1},
     {"平日昼間9:00-17:00", "左記以外"}},
    // 7
    {"  [平日8:00-11:30 [平日 [休日8:00[毎日23:00\n  13:30-23:00] 11:30-13:30]  -23:00] -8:00]\n",
     4, {0, 1, 2, 3},
     {"平日8:00-11:30,13:30-23:00", "平日11:30-13:30", "休日8:00-23:00", "毎日23:00-8:00"}},
    // 8
    {"  [毎日8:00-20:00]          [20:00-翌8:00]\n",
     2, {0, 3},
     {"毎日8:00-20:00", "20:00-翌8:00"}},
    // 9
    {"  [毎日8:00-17:00]          [17:00-翌8:00]\n",
     2, {0, 3},
     {"毎日8:00-17:00", "17:00-翌8:00"}},
};
// clang-format on

}  // namespace

const TableLayout& tableLayout(int tableFormat) {
  // No bounds check: tableFormat must be 0..9.
  return Layouts[tableFormat];
}

// Only as many rows as the returned count are written; when 1 is returned, rows[1] keeps whatever
// it held.
int shownRows(const ChargeResult& result, DestinationKind line, ShownRow (&rows)[2]) {
  switch (line) {
    case DestinationFixed:
      if ((result.flags & FlagFixedSplit) != 0) {
        rows[0] = {&result.shortDistanceRow, "近距離", -1};
        rows[1] = {&result.fixedRow, "それ以外", -1};
        return 2;
      }
      rows[0] = {&result.fixedRow, nullptr, -1};
      return 1;
    case DestinationMobile:
      // A group of 0 or more: the row is named after that group through mobileGroup, not through
      // label.
      if (result.sameGroupMobile >= 0) {
        rows[0] = {&result.sameGroupMobileRow, nullptr, result.sameGroupMobile};
        rows[1] = {&result.otherMobileRow, "それ以外", -1};
        return 2;
      }
      rows[0] = {&result.otherMobileRow, nullptr, -1};
      return 1;
    // Every kind other than fixed and mobile is shown as PHS rows.
    default:
      if ((result.flags & FlagPhsSplit) != 0) {
        rows[0] = {&result.phsRow, "依存網PHS", -1};
        rows[1] = {&result.ownNetworkPhsRow, "独自網PHS", -1};
        return 2;
      }
      rows[0] = {&result.phsRow, nullptr, -1};
      return 1;
  }
}

}  // namespace tarivo

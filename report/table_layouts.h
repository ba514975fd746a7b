// What a charge table shows: for each of the ten table formats its header, the time bands
// of its columns and the heading of each column on one line; and, for a charge result and
// the kind of line called, the rows shown with their labels. The printed report and the CSV
// table both read them, so that the two always show the same amounts in the same order.
#pragma once

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr int TableFormatCount = 10;

struct TableLayout {
  const char* header;             // as printed, its lines ended by line ends
  int columns;                    // 4, or 2 with the second amount under the fourth column
  int bands[4];                   // the time band of each column
  const char* columnHeadings[4];  // each column's heading on one line, without brackets
};

// The layout of a table format 0..9.
const TableLayout& tableLayout(int tableFormat);

// A row of a charge table as shown: its amounts and its label.
struct ShownRow {
  const ChargeRow* amounts;
  const char* label;         // such as "近距離"; null for a row shown without a label
  CompanyGroup mobileGroup;  // 0 or more: the label is that group's name and "の携帯"
};

// The rows of the result that a table for the kind of line shows, in order; gives their
// number, 1 or 2.
int shownRows(const ChargeResult& result, DestinationKind line, ShownRow (&rows)[2]);

}  // namespace tarivo

// Prints one plan of the report: the plan line with its monthly charges, then the charge
// table of a ChargeResult: the header of the table's format when it differs from the header
// printed last, the rows of the chosen kind of line each with its label, and the footnotes.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>

#include "tariff/charge_result.h"
#include "tariff/line_rows.h"
#include "tariff/time_bands.h"
#include "tariff/types.h"

namespace tarivo {

class ChargeTablePrinter {
 public:
  explicit ChargeTablePrinter(std::FILE* out) : out_(out) {}

  // Makes the next table print its header whatever its format.
  void forgetTableHeader() { lastTableFormat_.reset(); }

  // The plan's name padded to 28 bytes, its basic charge and any included call charges.
  void printPlanLine(const char* name, PlanFee fee);

  // The header when the format changes, the rows of the kind of line and the footnotes.
  void printChargeTable(const ChargeResult& result, DestinationKind line);

  // Writes the header of the format unless it was the last one written.
  void showTableHeader(TableFormat format);

  // Writes the amounts of the row in the columns of the last header (of the plain format
  // before any), without a line end.
  void printChargeRow(const ChargeRow& row);

 private:
  std::FILE* out_;
  std::optional<TableFormat> lastTableFormat_;
};

// The label that the report prints after a shown row's amounts, in its two parts: the name of
// a company group for the mobiles of that group ("NTTドコモ"), then fixed words ("の携帯",
// "近距離", "それ以外"). Both parts are empty for a row that is not split; neither is null.
struct RowLabelParts {
  const char* group;
  const char* words;

  bool empty() const { return group[0] == '\0' && words[0] == '\0'; }
};
RowLabelParts rowLabelParts(const LineRow& row);

// The same label as one text, without its leading blank, written into `label`.
void rowLabel(const LineRow& row, char* label, std::size_t size);

// Room for any label.
constexpr std::size_t RowLabelSize = 96;

}  // namespace tarivo

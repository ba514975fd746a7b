// Prints one plan of the report: the plan line with its monthly charges, then the charge
// table of a ChargeResult: the header of the table's format when it differs from the header
// printed last, the rows of the chosen kind of line each with its label, and the footnotes.
#pragma once

#include <cstdio>

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

class ChargeTablePrinter {
 public:
  explicit ChargeTablePrinter(std::FILE* out) : out_(out) {}

  // Makes the next table print its header whatever its format.
  void forgetTableHeader() { lastTableFormat_ = -1; }

  // The plan's name padded to 28 bytes, its basic charge and any included call charges.
  void printPlanLine(const char* name, const Plan& plan);

  // The header when the format changes, the rows of the kind of line and the footnotes.
  void printChargeTable(const ChargeResult& result, DestinationKind line);

  // Writes the header of the format unless it was the last one written.
  void showTableHeader(int tableFormat);

  // Writes the amounts of the row in the columns of the last header, without a line end.
  void printChargeRow(const ChargeRow& row);

 private:
  std::FILE* out_;
  int lastTableFormat_ = -1;
};

}  // namespace tarivo

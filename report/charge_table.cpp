/*
 * Prints a plan's line and its charge table. The header is written only when the format differs
 * from the last one written, and printChargeRow lays out its amounts by that remembered format, so
 * the header must be shown before the rows. rowLabelParts names the split rows, and rowLabel joins
 * its parts into one buffer.
 */
#include "report/charge_table.h"

#include "report/table_headers.h"
#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {

void ChargeTablePrinter::printPlanLine(const char* name, PlanFee fee) {
  // The included charge is shown only when it is positive; zero or less prints the basic charge
  // alone.
  if (fee.includedCharge > 0) {
    std::fprintf(out_, "%-28s  基本使用料 %d円  %d円分の通話料込み\n", name, fee.basicCharge,
                 fee.includedCharge);
  } else {
    std::fprintf(out_, "%-28s  基本使用料 %d円\n", name, fee.basicCharge);
  }
}

void ChargeTablePrinter::printChargeTable(const ChargeResult& result, DestinationKind line) {
  showTableHeader(result.tableFormat);
  for (const LineRow& row : rowsForLine(result, line)) {
    printChargeRow(row.yen);
    // Printed in its parts, with no copy into a buffer: whole reports print a label for
    // every row, and the copy made them 10% slower (instructions of the report benchmark).
    const RowLabelParts label = rowLabelParts(row);
    if (!label.empty()) {
      std::fprintf(out_, " %s%s\n", label.group, label.words);
    } else {
      std::fputs("\n", out_);
    }
  }
  if (result.notInAllowance) {
    std::fputs("  *この通話料金は、基本使用料込みの無料通話分に含まれません。\n", out_);
  }
  if (result.dailyBasicCharge != 0) {
    std::fprintf(out_, "  *日額基本料%ld円が別途必要。\n", long{result.dailyBasicCharge});
  }
}

void ChargeTablePrinter::showTableHeader(TableFormat format) {
  if (format != lastTableFormat_) {
    std::fputs(tableHeader(format), out_);
    lastTableFormat_ = format;
  }
}

void ChargeTablePrinter::printChargeRow(const ChargeRow& row) {
  const TableColumns& columns = tableColumns(lastTableFormat_.value_or(TableFormat::Plain));
  // Each amount is picked by the band of its column, not by its position in the row.
  const auto amount = [&](int column) { return long{row[index(columns[column].band)]}; };
  if (columns.size() == 4) {
    std::fprintf(out_, "  %9ld %9ld %9ld %9ld", amount(0), amount(1), amount(2), amount(3));
  } else {
    // The two amounts sit under the first and fourth columns of a four-column table: both layouts
    // end the last amount at byte 41 (2 blanks and 9 digits, then 21 blanks, then 9).
    std::fprintf(out_, "  %9ld                     %9ld", amount(0), amount(1));
  }
}

RowLabelParts rowLabelParts(const LineRow& row) {
  switch (row.kind) {
    case RowKind::Fixed:
    case RowKind::Mobile:
    case RowKind::Phs:
      break;
    case RowKind::ShortDistance:
      return {"", "近距離"};
    case RowKind::OtherFixed:
    case RowKind::OtherMobile:
      return {"", "それ以外"};
    case RowKind::SameGroupMobile:
      // A row without a group falls back to the name of CompanyGroup::Docomo.
      return {groupName(row.group.value_or(CompanyGroup::Docomo)), "の携帯"};
    case RowKind::DependentNetworkPhs:
      return {"", "依存網PHS"};
    case RowKind::OwnNetworkPhs:
      return {"", "独自網PHS"};
  }
  return {"", ""};
}

void rowLabel(const LineRow& row, char* label, std::size_t size) {
  const RowLabelParts parts = rowLabelParts(row);
  std::snprintf(label, size, "%s%s", parts.group, parts.words);
}

}  // namespace tarivo

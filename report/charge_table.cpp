#include "report/charge_table.h"

#include "report/table_layouts.h"
#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {

void ChargeTablePrinter::printPlanLine(const char* name, const Plan& plan) {
  const PlanFee fee = planFee(plan).value_or(PlanFee{0, 0});
  std::fprintf(out_, "%-28s", name);
  std::fprintf(out_, "  基本使用料 %d円", fee.basicCharge);
  if (fee.includedCharge > 0) {
    std::fprintf(out_, "  %d円分の通話料込み", fee.includedCharge);
  }
  std::fputs("\n", out_);
}

void ChargeTablePrinter::printChargeTable(const ChargeResult& result, DestinationKind line) {
  showTableHeader(result.tableFormat);
  ShownRow rows[2];
  const int count = shownRows(result, line, rows);
  for (int i = 0; i < count; ++i) {
    printChargeRow(*rows[i].amounts);
    if (rows[i].mobileGroup >= 0) {
      std::fprintf(out_, " %sの携帯\n", groupName(rows[i].mobileGroup));
    } else if (rows[i].label != nullptr) {
      std::fprintf(out_, " %s\n", rows[i].label);
    } else {
      std::fputs("\n", out_);
    }
  }
  if ((result.flags & FlagNotInAllowance) != 0) {
    std::fputs("  *この通話料金は、基本使用料込みの無料通話分に含まれません。\n", out_);
  }
  if (result.dailyBasicCharge != 0) {
    std::fprintf(out_, "  *日額基本料%ld円が別途必要。\n", long{result.dailyBasicCharge});
  }
}

void ChargeTablePrinter::showTableHeader(int tableFormat) {
  if (tableFormat != lastTableFormat_) {
    std::fprintf(out_, "%s", tableLayout(tableFormat).header);
    lastTableFormat_ = tableFormat;
  }
}

void ChargeTablePrinter::printChargeRow(const ChargeRow& row) {
  const TableLayout& layout = tableLayout(lastTableFormat_ < 0 ? 0 : lastTableFormat_);
  const auto amount = [&](int column) { return long{row[layout.bands[column]]}; };
  if (layout.columns == 4) {
    std::fprintf(out_, "  %9ld %9ld %9ld %9ld", amount(0), amount(1), amount(2), amount(3));
  } else {
    std::fprintf(out_, "  %9ld                     %9ld", amount(0), amount(1));
  }
}

}  // namespace tarivo

#include "report/charge_table.h"

#include "report/table_headers.h"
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
  for (const LineRow& row : rowsForLine(result, line)) {
    printChargeRow(row.yen);
    char label[RowLabelSize];
    rowLabel(row, label, sizeof label);
    if (label[0] != '\0') {
      std::fprintf(out_, " %s\n", label);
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
  const auto amount = [&](int column) { return long{row[index(columns[column].band)]}; };
  if (columns.size() == 4) {
    std::fprintf(out_, "  %9ld %9ld %9ld %9ld", amount(0), amount(1), amount(2), amount(3));
  } else {
    std::fprintf(out_, "  %9ld                     %9ld", amount(0), amount(1));
  }
}

void rowLabel(const LineRow& row, char* label, std::size_t size) {
  const char* text = "";
  switch (row.kind) {
    case RowKind::Fixed:
    case RowKind::Mobile:
    case RowKind::Phs:
      break;
    case RowKind::ShortDistance:
      text = "近距離";
      break;
    case RowKind::OtherFixed:
    case RowKind::OtherMobile:
      text = "それ以外";
      break;
    case RowKind::SameGroupMobile:
      std::snprintf(label, size, "%sの携帯", groupName(row.group.value_or(CompanyGroup::Docomo)));
      return;
    case RowKind::DependentNetworkPhs:
      text = "依存網PHS";
      break;
    case RowKind::OwnNetworkPhs:
      text = "独自網PHS";
      break;
  }
  std::snprintf(label, size, "%s", text);
}

}  // namespace tarivo

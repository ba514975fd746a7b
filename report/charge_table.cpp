#include "report/charge_table.h"

#include "tariff/charge.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr int TableFormatCount = 10;

// A table format: its header and the time bands printed, in column order. Indexed by the
// TableFormat that a ChargeResult names.
struct TableLayout {
  const char* header;
  int columns;  // 4, or 2 with the second amount under the fourth column
  int bands[4];
};

// clang-format off
constexpr TableLayout Layouts[TableFormatCount] = {
    // 0
    {"  [平日昼間][平日夜間]    [休日]    [深夜]\n",
     4, {0, 1, 2, 3}},
    // 1
    {"  [平日8:00 [平日17:00 [休日8:00 [毎日19:00\n     -17:00]    -19:00]   -19:00]     -8:00]\n",
     4, {0, 1, 2, 3}},
    // 2
    {"  [ビジネスタイム]            [マイタイム]\n(平日9:00-11:30,13:30-17:00)   (左記以外)\n",
     2, {0, 1}},
    // 3
    {"  [平日8:00-11:30,13:30-23:00]  [左記以外]\n",
     2, {0, 2}},
    // 4
    {"  [平日7:00 [休日7:00 [毎日21:00 [毎日0:00\n     -21:00]   -21:00]     -0:00]    -7:00]\n",
     4, {0, 2, 1, 3}},
    // 5
    {"  [毎日8:00-22:00]          [22:00-翌8:00]\n",
     2, {0, 3}},
    // 6
    {"  [平日昼間9:00-17:00]          [左記以外]\n",
     2, {0, 1}},
    // 7
    {"  [平日8:00-11:30 [平日 [休日8:00[毎日23:00\n  13:30-23:00] 11:30-13:30]  -23:00] -8:00]\n",
     4, {0, 1, 2, 3}},
    // 8
    {"  [毎日8:00-20:00]          [20:00-翌8:00]\n",
     2, {0, 3}},
    // 9
    {"  [毎日8:00-17:00]          [17:00-翌8:00]\n",
     2, {0, 3}},
};
// clang-format on

}  // namespace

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
  switch (line) {
    case DestinationFixed:
      if (result.flags & FlagFixedSplit) {
        printChargeRow(result.shortDistanceRow);
        std::fputs(" 近距離\n", out_);
        printChargeRow(result.fixedRow);
        std::fputs(" それ以外\n", out_);
      } else {
        printChargeRow(result.fixedRow);
        std::fputs("\n", out_);
      }
      break;
    case DestinationMobile:
      if (result.sameGroupMobile >= 0) {
        printChargeRow(result.sameGroupMobileRow);
        std::fprintf(out_, " %sの携帯\n", groupName(result.sameGroupMobile));
        printChargeRow(result.otherMobileRow);
        std::fputs(" それ以外\n", out_);
      } else {
        printChargeRow(result.otherMobileRow);
        std::fputs("\n", out_);
      }
      break;
    case DestinationPhs:
      if (result.flags & FlagPhsSplit) {
        printChargeRow(result.phsRow);
        std::fputs(" 依存網PHS\n", out_);
        printChargeRow(result.ownNetworkPhsRow);
        std::fputs(" 独自網PHS\n", out_);
      } else {
        printChargeRow(result.phsRow);
        std::fputs("\n", out_);
      }
      break;
  }
  if (result.flags & FlagNotInAllowance) {
    std::fputs("  *この通話料金は、基本使用料込みの無料通話分に含まれません。\n", out_);
  }
  if (result.dailyBasicCharge != 0) {
    std::fprintf(out_, "  *日額基本料%ld円が別途必要。\n", long{result.dailyBasicCharge});
  }
}

void ChargeTablePrinter::showTableHeader(int tableFormat) {
  if (tableFormat != lastTableFormat_) {
    std::fprintf(out_, "%s", Layouts[tableFormat].header);
    lastTableFormat_ = tableFormat;
  }
}

void ChargeTablePrinter::printChargeRow(const ChargeRow& row) {
  const TableLayout& layout = Layouts[lastTableFormat_ < 0 ? 0 : lastTableFormat_];
  const auto amount = [&](int column) { return long{row[layout.bands[column]]}; };
  if (layout.columns == 4) {
    std::fprintf(out_, "  %9ld %9ld %9ld %9ld", amount(0), amount(1), amount(2), amount(3));
  } else {
    std::fprintf(out_, "  %9ld                     %9ld", amount(0), amount(1));
  }
}

}  // namespace tarivo

/*
 * Checks ChargeTablePrinter, which writes table headers, rows of four amounts, plan lines and
 * whole charge tables to one FILE*. The printer remembers the format of the last header it wrote.
 * showTableHeader writes a header only when the format changes, and forgetTableHeader clears that
 * memory. printChargeRow lays the amounts out in the bands of the current format. printChargeTable
 * picks the rows for a kind of line, labels split rows and ends with footnotes. Expected strings
 * are compared byte for byte.
 */
#include "report/charge_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/output_capture.h"
#include "support/printing.h"
#include "tariff/charge.h"
#include "tariff/identifiers.h"

namespace tarivo {
namespace {

using enum TableFormat;
using enum CompanyId;

using support::captureOutput;

// The amounts have one to four digits, so each one's place in a row shows which band it landed in.
constexpr ChargeRow Amounts = {1, 22, 333, 4444};

// The bar separates header from row, because no expected header holds a '|'.
std::string rowUnder(TableFormat tableFormat) {
  return captureOutput([&](std::FILE* out) {
    ChargeTablePrinter printer(out);
    printer.showTableHeader(tableFormat);
    std::fputs("|", out);
    printer.printChargeRow(Amounts);
  });
}

// The row as printed after the header of its format (the header ends at the bar).
std::string rowOnly(TableFormat tableFormat) {
  const std::string text = rowUnder(tableFormat);
  // find gives the first bar, and +1 skips it so only the row remains.
  return text.substr(text.find('|') + 1);
}

TEST(PrintChargeRow, PlacesTheBandsOfEachTableFormat) {
  // The first column is 11 bytes and the others 10, each amount right-aligned. In the two-band
  // layouts the first amount stands at the left and one other amount ends at byte 41.
  const std::string inOrder = "          1        22       333      4444";
  const std::string fourTwoOneThree = "          1       333        22      4444";
  const std::string firstAndSecond = "          1                            22";
  const std::string firstAndThird = "          1                           333";
  const std::string firstAndFourth = "          1                          4444";
  // The entries follow formats[] one for one. Day7Night21, for example, prints the third amount
  // second and the second third.
  const std::vector<std::string> expected = {inOrder,       fourTwoOneThree, firstAndSecond,
                                             firstAndThird, firstAndFourth,  firstAndSecond,
                                             inOrder,       firstAndFourth,  firstAndFourth};
  const TableFormat formats[] = {Plain,      Day7Night21,     BusinessTime, WeekdayExceptLunch,
                                 Daily8To22, WeekdayDay9To17, WeekdayLunch, Daily8To20,
                                 Daily8To17};
  // Nine matches the length of both formats[] and expected.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(rowOnly(formats[i]), expected[i]) << "format " << index(formats[i]);
  }
  // Day17Night19 uses the in-order four-column layout.
  EXPECT_EQ(rowOnly(Day17Night19), inOrder);
}

// 11 + 3 × 10 = 41 for four columns, and 11 + 30 = 41 for two.
TEST(PrintChargeRow, BothLayoutsAre41BytesWide) {
  EXPECT_EQ(rowOnly(Plain).size(), 41u);
  EXPECT_EQ(rowOnly(Daily8To20).size(), 41u);
}

TEST(ShowTableHeader, WritesEachFormatsHeader) {
  // The header is the text before the bar. rowUnder is called twice, and both calls produce the
  // same text.
  EXPECT_EQ(rowUnder(Plain).substr(0, rowUnder(Plain).find('|')),
            "  [平日昼間][平日夜間]    [休日]    [深夜]\n");
  EXPECT_EQ(rowUnder(BusinessTime).substr(0, rowUnder(BusinessTime).find('|')),
            "  [ビジネスタイム]            [マイタイム]\n"
            "(平日9:00-11:30,13:30-17:00)   (左記以外)\n");
  EXPECT_EQ(rowUnder(Day7Night21).substr(0, rowUnder(Day7Night21).find('|')),
            "  [平日7:00 [休日7:00 [毎日21:00 [毎日0:00\n"
            "     -21:00]   -21:00]     -0:00]    -7:00]\n");
  EXPECT_EQ(rowUnder(WeekdayLunch).substr(0, rowUnder(WeekdayLunch).find('|')),
            "  [平日8:00-11:30 [平日 [休日8:00[毎日23:00\n"
            "  13:30-23:00] 11:30-13:30]  -23:00] -8:00]\n");
  EXPECT_EQ(rowUnder(Daily8To17).substr(0, rowUnder(Daily8To17).find('|')),
            "  [毎日8:00-17:00]          [17:00-翌8:00]\n");
}

// Only the previous format is remembered. The first Day17Night19 prints, the repeat does not,
// Plain prints, and Day17Night19 prints again after it.
TEST(ShowTableHeader, PrintsAHeaderOnlyWhenTheFormatChanges) {
  const std::string text = captureOutput([](std::FILE* out) {
    ChargeTablePrinter printer(out);
    for (const TableFormat format : {Day17Night19, Day17Night19, Plain, Day17Night19}) {
      printer.showTableHeader(format);
      std::fputs("plan\n", out);
    }
  });
  EXPECT_EQ(text,
            "  [平日8:00 [平日17:00 [休日8:00 [毎日19:00\n     -17:00]    -19:00]   -19:00]     "
            "-8:00]\n"
            "plan\n"
            "plan\n"
            "  [平日昼間][平日夜間]    [休日]    [深夜]\n"
            "plan\n"
            "  [平日8:00 [平日17:00 [休日8:00 [毎日19:00\n     -17:00]    -19:00]   -19:00]     "
            "-8:00]\n"
            "plan\n");
}

TEST(ShowTableHeader, ForgettingTheHeaderPrintsItAgain) {
  const std::string text = captureOutput([](std::FILE* out) {
    ChargeTablePrinter printer(out);
    printer.showTableHeader(Daily8To22);
    printer.forgetTableHeader();
    printer.showTableHeader(Daily8To22);
  });
  // The same header printed twice shows the forgotten format was written anew.
  const std::string header = "  [毎日8:00-22:00]          [22:00-翌8:00]\n";
  EXPECT_EQ(text, header + header);
}

// value() throws std::bad_optional_access if planFee finds no plan, failing the test.
std::string planLine(const char* name, CompanyId company, NetworkKind network, int index) {
  return captureOutput([&](std::FILE* out) {
    const std::optional<PlanFee> fee = planFee({company, network, index, std::nullopt});
    ChargeTablePrinter(out).printPlanLine(name, fee.value());
  });
}

TEST(PrintPlanLine, PadsTheNameAndShowsTheMonthlyCharges) {
  // プランA is 7 bytes of Shift-JIS. The name field is padded to 28 bytes, then two blanks precede
  // the charges, giving 21 + 2 blanks here.
  EXPECT_EQ(planLine("プランA", DocomoKansai, NetworkKind::Pdc800MHz, 0),
            "プランA                       基本使用料 4500円\n");
  // A plan with an included amount adds it after the basic charge.
  EXPECT_EQ(planLine("プランB", DocomoKansai, NetworkKind::Pdc800MHz, 1),
            "プランB                       基本使用料 3500円  200円分の通話料込み\n");
  // Exactly 28 bytes: no padding.
  EXPECT_EQ(planLine("おふたいむプラン(セレクトII)", Ido, NetworkKind::Pdc800MHz, 2),
            "おふたいむプラン(セレクトII)  基本使用料 3600円\n");
  // Five-digit charges widen the line rather than being cut.
  EXPECT_EQ(planLine("コミコミOneファースト", Ido, NetworkKind::CdmaOne, 0),
            "コミコミOneファースト         基本使用料 32000円  27000円分の通話料込み\n");
}

// A result with the rows of every kind of line and none priced apart.
ChargeResult sampleResult() {
  // Each row's amounts end in a different digit (0, 2, 3), so the printed row shows which kind of
  // line was chosen. The default tableFormat gives the Plain header, Header0.
  ChargeResult result;
  result.fixedRow = {10, 20, 30, 40};
  result.otherMobileRow = {12, 22, 32, 42};
  result.phsRow = {13, 23, 33, 43};
  return result;
}

std::string table(const ChargeResult& result, DestinationKind line) {
  return captureOutput([&](std::FILE* out) {
    ChargeTablePrinter printer(out);
    printer.showTableHeader(result.tableFormat);
    printer.printChargeTable(result, line);
  });
}

const std::string Header0 = "  [平日昼間][平日夜間]    [休日]    [深夜]\n";

TEST(PrintChargeTable, PrintsOnlyTheRowsOfTheKindOfLine) {
  const ChargeResult result = sampleResult();
  EXPECT_EQ(table(result, DestinationKind::Fixed),
            Header0 + "         10        20        30        40\n");
  EXPECT_EQ(table(result, DestinationKind::Mobile),
            Header0 + "         12        22        32        42\n");
  EXPECT_EQ(table(result, DestinationKind::Phs),
            Header0 + "         13        23        33        43\n");
}

TEST(PrintChargeTable, SplitsFixedLinesIntoShortDistanceAndTheRest) {
  ChargeResult result = sampleResult();
  // A short-distance row splits fixed lines into two labelled rows, short distance first.
  result.shortDistanceRow = {15, 25, 35, 45};
  EXPECT_EQ(table(result, DestinationKind::Fixed),
            Header0 +
                "         15        25        35        45 近距離\n"
                "         10        20        30        40 それ以外\n");
}

TEST(PrintChargeTable, SplitsPhsIntoDependentAndOwnNetwork) {
  ChargeResult result = sampleResult();
  // An own-network PHS row is printed after the dependent-network row, each labelled.
  result.ownNetworkPhsRow = {14, 24, 34, 44};
  EXPECT_EQ(table(result, DestinationKind::Phs),
            Header0 +
                "         13        23        33        43 依存網PHS\n"
                "         14        24        34        44 独自網PHS\n");
}

TEST(PrintChargeTable, LabelsTheSameGroupMobileRowWithTheGroupName) {
  ChargeResult result = sampleResult();
  result.sameGroupMobile = {CompanyGroup::Docomo, {11, 21, 31, 41}};
  EXPECT_EQ(table(result, DestinationKind::Mobile),
            Header0 +
                "         11        21        31        41 NTTドコモの携帯\n"
                "         12        22        32        42 それ以外\n");
  result.sameGroupMobile = {CompanyGroup::JphoneDigitalPhone, {11, 21, 31, 41}};
  // Daily8To22 is a two-band layout showing the first and fourth amounts, here 11 and 41.
  result.tableFormat = Daily8To22;
  EXPECT_EQ(table(result, DestinationKind::Mobile),
            "  [毎日8:00-22:00]          [22:00-翌8:00]\n"
            "         11                            41 J-フォン(旧デジタルホン)の携帯\n"
            "         12                            42 それ以外\n");
}

TEST(PrintChargeTable, WritesBothFootnotesAllowanceFirst) {
  ChargeResult result = sampleResult();
  // Both footnotes follow the row. The allowance note comes first, then the daily basic charge
  // with its yen amount.
  result.notInAllowance = true;
  result.dailyBasicCharge = 270;
  EXPECT_EQ(table(result, DestinationKind::Fixed),
            Header0 +
                "         10        20        30        40\n"
                "  *この通話料金は、基本使用料込みの無料通話分に含まれません。\n"
                "  *日額基本料270円が別途必要。\n");
}

}  // namespace
}  // namespace tarivo

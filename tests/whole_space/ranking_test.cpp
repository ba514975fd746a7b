// The ranking adds no figure of its own. For every question of the whole space (11 regions
// x 47 calling x 47 called prefectures x 3 kinds of line) at a few call lengths and three
// moments, the entries of the ranking are exactly the charge rows that the printed report
// shows, and each entry's charge is the report's figure in the column of the entry's band;
// the entries run cheapest first, equal charges sharing a rank, the lower basic charge first,
// then in the report's order.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "geography/geography.h"
#include "report/charge_table.h"
#include "report/report.h"
#include "report/table_headers.h"
#include "support/every_plan.h"
#include "support/memory_stream.h"
#include "support/printing.h"
#include "tariff/charge.h"
#include "tariff/ranking.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// One charge row of the printed report, with what the report printed around it. The texts
// are views of the report.
struct ReportRow {
  std::string_view block;  // the block's heading, after its mark
  std::string_view radio;  // the radio system's line, without its brackets
  std::string_view plan;   // the plan's name, without the padding
  long basicCharge = 0;
  long includedCharge = 0;
  std::string_view header;        // the table header above the row, with its line ends
  std::array<long, 4> amounts{};  // in the order of the columns
  std::size_t amountCount = 0;
  std::string_view label;  // empty for a row printed without one
  bool notInAllowance = false;
  long dailyBasicCharge = 0;
};

// The amount right-aligned in the nine places from `at`, if there is one.
bool amountAt(std::string_view line, std::size_t at, long& amount) {
  if (line.size() < at + 9) {
    return false;
  }
  std::size_t digits = at + 9;
  amount = 0;
  for (long place = 1; digits > at && line[digits - 1] >= '0' && line[digits - 1] <= '9';
       place *= 10) {
    amount += (line[digits - 1] - '0') * place;
    --digits;
  }
  return digits < at + 9 && line.find_first_not_of(' ', at) >= digits;
}

// The number at the start of the text, after blanks.
long numberAt(std::string_view text) {
  const std::string number(text.substr(0, 16));
  return std::strtol(number.c_str(), nullptr, 10);
}

// The charge rows of a report, in order. A row is two blanks and four amounts in nine
// places one blank apart, or two amounts 21 blanks apart, then its label after a blank.
std::vector<ReportRow> reportRows(std::string_view report) {
  constexpr std::string_view PlanMark = "  基本使用料 ";
  constexpr std::string_view AllowanceNote =
      "  *この通話料金は、基本使用料込みの無料通話分に含まれません。";
  constexpr std::string_view DailyNote = "  *日額基本料";
  std::vector<ReportRow> rows;
  rows.reserve(RankingCapacity);
  ReportRow current;
  bool inBlocks = false;
  std::size_t rowsOfPlan = 0;  // the first row of the plan whose table is being read
  std::size_t headerStart = std::string_view::npos;  // of the header being read
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = report.find('\n', start);
    const std::string_view line = report.substr(start, end - start);
    const std::size_t lineStart = start;
    start = end + 1;
    bool headerLine = false;
    long first = 0;
    if (line.starts_with("●")) {
      inBlocks = true;
      current.block = line.substr(std::strlen("●"));
    } else if (!inBlocks) {
      continue;
    } else if (line == "  *料金には別途消費税がかかります。") {
      break;  // the closing notes
    } else if (line.starts_with(" < ")) {
      current.radio = line.substr(3, line.size() - 5);
    } else if (const std::size_t mark = line.find(PlanMark); mark != std::string_view::npos) {
      current.plan = line.substr(0, line.find_last_not_of(' ', mark - 1) + 1);
      current.basicCharge = numberAt(line.substr(mark + PlanMark.size()));
      const std::size_t included = line.find("  ", mark + PlanMark.size());
      current.includedCharge =
          included != std::string_view::npos ? numberAt(line.substr(included)) : 0;
      rowsOfPlan = rows.size();
    } else if (line == AllowanceNote) {
      for (std::size_t row = rowsOfPlan; row < rows.size(); ++row) {
        rows[row].notInAllowance = true;
      }
    } else if (line.starts_with(DailyNote)) {
      for (std::size_t row = rowsOfPlan; row < rows.size(); ++row) {
        rows[row].dailyBasicCharge = numberAt(line.substr(DailyNote.size()));
      }
    } else if (line == "  営業エリア外です。" || line == "        (データ異常)" || line.empty()) {
      // no row
    } else if (line.starts_with("  ") && amountAt(line, 2, first)) {
      ReportRow row = current;
      row.amounts[row.amountCount++] = first;
      long amount = 0;
      if (amountAt(line, 12, amount)) {
        row.amounts[row.amountCount++] = amount;
        amountAt(line, 22, amount);
        row.amounts[row.amountCount++] = amount;
      }
      amountAt(line, 32, amount);
      row.amounts[row.amountCount++] = amount;
      row.label = line.size() > 41 ? line.substr(42) : "";
      rows.push_back(row);
    } else {
      // A line of a table header.
      headerLine = true;
      if (headerStart == std::string_view::npos) {
        headerStart = lineStart;
      }
      current.header = report.substr(headerStart, start - headerStart);
    }
    if (!headerLine) {
      headerStart = std::string_view::npos;
    }
  }
  return rows;
}

// The printed report of the question.
std::string reportOf(const Question& question) {
  support::MemoryStream stream;
  printReport(stream.stream(), question);
  return stream.close();
}

// Checks the ranking against the report's rows; an empty text when they agree.
std::string disagreement(const Ranking& ranking, const std::vector<ReportRow>& rows) {
  if (ranking.size() != rows.size()) {
    return "the ranking has " + std::to_string(ranking.size()) + " entries, the report " +
           std::to_string(rows.size()) + " rows";
  }
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const RankedEntry& entry = ranking[i];
    if (i > 0) {
      const RankedEntry& before = ranking[i - 1];
      const bool inOrder =
          before.charge < entry.charge ||
          (before.charge == entry.charge &&
           (before.fee.basicCharge < entry.fee.basicCharge ||
            (before.fee.basicCharge == entry.fee.basicCharge && before.position < entry.position)));
      const int rank = before.charge == entry.charge ? before.rank : static_cast<int>(i) + 1;
      if (!inOrder || entry.rank != rank) {
        return "entry " + std::to_string(i) + " is out of order or misranked";
      }
    } else if (entry.rank != 1) {
      return "the first entry does not rank 1";
    }
    if (entry.position < 0 || static_cast<std::size_t>(entry.position) >= rows.size()) {
      return "entry " + std::to_string(i) + " has no place in the report";
    }
    const ReportRow& row = rows[static_cast<std::size_t>(entry.position)];
    const auto where = [&](const std::string& what) {
      return "the report's row " + std::to_string(entry.position) + ", " + std::string(row.block) +
             " " + std::string(row.plan) + ": " + what;
    };
    char block[BlockNameSize];
    blockName(entry.block, block, sizeof block);
    char label[RowLabelSize];
    rowLabel(entry.row, label, sizeof label);
    if (row.block != block || row.radio != networkKindName(entry.network) ||
        row.plan != entry.planName || row.label != label) {
      return where("another plan or row");
    }
    if (row.basicCharge != entry.fee.basicCharge ||
        row.includedCharge != entry.fee.includedCharge) {
      return where("other monthly charges");
    }
    if (row.notInAllowance != entry.notInAllowance ||
        row.dailyBasicCharge != entry.dailyBasicCharge) {
      return where("other notes");
    }
    if (row.header != tableHeader(entry.tableFormat)) {
      return where("another table format");
    }
    const TableColumns& columns = tableColumns(entry.tableFormat);
    if (row.amountCount != columns.size()) {
      return where("another number of columns");
    }
    const std::size_t column = static_cast<std::size_t>(entry.column - columns.begin());
    if (column >= columns.size()) {
      return where("the band is no column of the table");
    }
    if (row.amounts[column] != entry.charge) {
      return where("the charge " + std::to_string(entry.charge) + " is not the report's " +
                   std::to_string(row.amounts[column]));
    }
  }
  return "";
}

Moment onKind(DayKind kind, int hour, int minute) {
  return Moment::onKindOfDay(kind, *TimeOfDay::fromHourMinute(hour, minute));
}

// A weekday morning, a weekday at noon (where 平日11:30-13:30 tables have a column of their
// own) and a holiday night.
const Moment Moments[] = {onKind(DayKind::Weekday, 10, 0), onKind(DayKind::Weekday, 12, 0),
                          onKind(DayKind::Holiday, 23, 30)};

// A short call, the usual one, and one that runs on past most bands.
constexpr CallDuration Lengths[] = {{10, true}, {75, false}, {3600, false}};

class EveryRankingOfARegion : public testing::TestWithParam<Region> {};

TEST_P(EveryRankingOfARegion, ShowsTheReportsFiguresInTheColumnsOfTheMoment) {
  const Region region = GetParam();
  std::size_t fewest = RankingCapacity;
  for (const Prefecture calling : allPrefectures()) {
    for (const Prefecture called : allPrefectures()) {
      for (const DestinationKind line :
           {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
        for (const CallDuration length : Lengths) {
          const Question question = {region, {length, calling, called}, line};
          const std::string report = reportOf(question);
          const std::vector<ReportRow> rows = reportRows(report);
          for (const Moment& moment : Moments) {
            const Ranking ranking = rankPlans(question, moment);
            const std::string wrong = disagreement(ranking, rows);
            ASSERT_EQ(wrong, "") << "calling " << number(calling) << ", called " << number(called)
                                 << ", line " << static_cast<int>(line) << ", " << length.seconds()
                                 << " s, at minute " << moment.minuteOfDay() << " of a "
                                 << (moment.dayKind() == DayKind::Holiday ? "holiday" : "weekday");
            fewest = std::min(fewest, ranking.size());
          }
        }
      }
    }
  }
  // Every question has a plan to rank.
  EXPECT_GE(fewest, 1u);
}

INSTANTIATE_TEST_SUITE_P(Regions, EveryRankingOfARegion, testing::ValuesIn(allRegions()));

// The ranking leaves out a plan that no tariff priced (its zeros are no price); the tables
// never come to that, for any plan of any block, calling and called prefecture.
TEST(EveryPricedPlan, IsPricedByATariff) {
  support::forEachPricedPlan(
      [](const support::PricedPlan& p) {
        for (const Prefecture called : allPrefectures()) {
          const ChargeResult result = computeCharge({{75, false}, p.calling, called}, p.plan);
          ASSERT_NE(result.status, ChargeStatus::NotServed)
              << "company " << p.plan.company << ", network " << p.plan.network << ", plan "
              << p.plan.index << ", calling " << number(p.calling) << ", called " << number(called);
        }
      },
      [](CompanyId, NetworkKind) {});
}

}  // namespace
}  // namespace tarivo

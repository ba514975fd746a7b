#include "report/ranking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "calendar/moment_text.h"
#include "report/charge_table.h"
#include "report/closing_notes.h"
#include "report/report.h"
#include "tariff/fixed_list.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// The notes that the marks of the entries point to, numbered among those that occur in a
// fixed order: the allowance note, the daily basic charges from the smallest, then the
// change of band during the call. A mark is an asterisk and the number, as the report's
// notes begin with an asterisk (a reference mark would be one column wide on some
// terminals and two on others, and the columns would not line up).
class Notes {
 public:
  explicit Notes(const Ranking& ranking) {
    for (const RankedEntry& entry : ranking) {
      notInAllowance_ = notInAllowance_ || entry.notInAllowance;
      runsPastBand_ = runsPastBand_ || entry.runsPastBand;
      if (entry.dailyBasicCharge != 0 && !dailyCharges_.contains(entry.dailyBasicCharge)) {
        dailyCharges_.push_back(entry.dailyBasicCharge);
      }
    }
  }

  bool any() const { return notInAllowance_ || !dailyCharges_.empty() || runsPastBand_; }

  // The marks of the entry, such as "*1*3"; empty for none.
  void marksOf(const RankedEntry& entry, char* text, std::size_t size) const {
    std::size_t used = 0;
    text[0] = '\0';
    const auto mark = [&](int number) {
      const int written = std::snprintf(text + used, size - used, "*%d", number);
      used = std::min(size - 1, used + static_cast<std::size_t>(std::max(written, 0)));
    };
    if (entry.notInAllowance) {
      mark(AllowanceNumber);
    }
    if (entry.dailyBasicCharge != 0) {
      mark(dailyNumber(entry.dailyBasicCharge));
    }
    if (entry.runsPastBand) {
      mark(bandNumber());
    }
  }

  // Explains each mark that occurs, in the order of their numbers.
  void print(std::FILE* out) const {
    if (notInAllowance_) {
      std::fprintf(out, "  *%d この通話料金は、基本使用料込みの無料通話分に含まれません。\n",
                   AllowanceNumber);
    }
    for (int number = firstDailyNumber(); number < bandNumber(); ++number) {
      for (const std::int32_t charge : dailyCharges_) {
        if (dailyNumber(charge) == number) {
          std::fprintf(out, "  *%d 日額基本料%ld円が別途必要。\n", number, long{charge});
        }
      }
    }
    if (runsPastBand_) {
      std::fprintf(out,
                   "  *%d 通話の途中で時間帯が変わります。料金は、通話を始めた時間帯のものです。\n",
                   bandNumber());
    }
  }

 private:
  static constexpr int AllowanceNumber = 1;

  int firstDailyNumber() const { return notInAllowance_ ? AllowanceNumber + 1 : 1; }
  // The daily charges in order of size, one number each.
  int dailyNumber(std::int32_t charge) const {
    int smaller = 0;
    for (const std::int32_t other : dailyCharges_) {
      smaller += other < charge ? 1 : 0;
    }
    return firstDailyNumber() + smaller;
  }
  int bandNumber() const { return firstDailyNumber() + static_cast<int>(dailyCharges_.size()); }

  bool notInAllowance_ = false;
  bool runsPastBand_ = false;
  FixedList<std::int32_t, RankingCapacity> dailyCharges_;  // each charge once
};

// The columns of the list, in the order of an entry's line. Where that line would be wider
// than a terminal of WidestLine columns shows, each entry takes two lines instead: the first
// names the plan, the second, indented to the company, names the row where the plan's rows
// are split, and gives the plan's monthly charges and the band of the charge.
enum class Column {
  Rank,
  Charge,
  Marks,
  Company,
  RadioSystem,
  Plan,
  Row,
  BasicCharge,
  IncludedCharge,
  Band,
};
constexpr int ColumnCount = 10;

struct ColumnLayout {
  const char* heading;
  bool right;     // aligned to the right (numbers)
  bool optional;  // left out when no entry has anything in it
};

constexpr ColumnLayout Layouts[ColumnCount] = {
    {"順位", true, false},    {"料金", true, false},       {"注", false, true},
    {"会社", false, false},   {"方式", false, false},      {"プラン", false, false},
    {"通話先", false, true},  {"基本使用料", true, false}, {"通話料込み", true, true},
    {"時間帯", false, false},
};

constexpr int WidestLine = 120;

constexpr Column OneLine[] = {
    Column::Rank, Column::Charge, Column::Marks,       Column::Company,        Column::RadioSystem,
    Column::Plan, Column::Row,    Column::BasicCharge, Column::IncludedCharge, Column::Band};
constexpr Column FirstLine[] = {Column::Rank,    Column::Charge,      Column::Marks,
                                Column::Company, Column::RadioSystem, Column::Plan};
constexpr Column SecondLine[] = {Column::Row, Column::BasicCharge, Column::IncludedCharge,
                                 Column::Band};

// The radio system in a few letters, as it is known: TACS, 800MHz, 1.5GHz, cdmaOne.
const char* shortNetworkName(NetworkKind network) {
  switch (network) {
    case NetworkKind::AnalogTacs:
      return "TACS";
    case NetworkKind::Pdc800MHz:
      return "800MHz";
    case NetworkKind::Pdc1500MHz:
      return "1.5GHz";
    case NetworkKind::CdmaOne:
      return "cdmaOne";
  }
  return "";
}

// The texts of one entry, column by column.
class EntryCells {
 public:
  EntryCells(const RankedEntry& entry, const Notes& notes) {
    std::snprintf(rank_, sizeof rank_, "%d", entry.rank);
    std::snprintf(charge_, sizeof charge_, "%ld", long{entry.charge});
    notes.marksOf(entry, marks_, sizeof marks_);
    blockName(entry.block, company_, sizeof company_);
    network_ = shortNetworkName(entry.network);
    plan_ = entry.planName;
    rowLabel(entry.row, row_, sizeof row_);
    std::snprintf(basicCharge_, sizeof basicCharge_, "%d円", entry.fee.basicCharge);
    included_[0] = '\0';
    if (entry.fee.includedCharge > 0) {
      std::snprintf(included_, sizeof included_, "%d円分", entry.fee.includedCharge);
    }
    band_ = entry.column->heading;
  }

  const char* text(Column column) const {
    switch (column) {
      case Column::Rank:
        return rank_;
      case Column::Charge:
        return charge_;
      case Column::Marks:
        return marks_;
      case Column::Company:
        return company_;
      case Column::RadioSystem:
        return network_;
      case Column::Plan:
        return plan_;
      case Column::Band:
        return band_;
      case Column::BasicCharge:
        return basicCharge_;
      case Column::IncludedCharge:
        return included_;
      case Column::Row:
        return row_;
    }
    return "";
  }

 private:
  char rank_[16];
  char charge_[16];
  char marks_[32];
  char company_[BlockNameSize];
  const char* network_;
  const char* plan_;
  char row_[RowLabelSize];
  char basicCharge_[16];
  char included_[24];
  const char* band_;
};

const char* heading(Column column) {
  return Layouts[static_cast<int>(column)].heading;
}

// The width of each column in bytes, which is its width on a terminal: the widest of its
// heading and its texts; 0 for an optional column that no entry fills.
class ColumnWidths {
 public:
  ColumnWidths(const Ranking& ranking, const Notes& notes) {
    for (const RankedEntry& entry : ranking) {
      const EntryCells cells(entry, notes);
      for (int column = 0; column < ColumnCount; ++column) {
        widths_[column] =
            std::max(widths_[column],
                     static_cast<int>(std::strlen(cells.text(static_cast<Column>(column)))));
      }
    }
    for (int column = 0; column < ColumnCount; ++column) {
      if (widths_[column] > 0 || !Layouts[column].optional) {
        widths_[column] =
            std::max(widths_[column], static_cast<int>(std::strlen(Layouts[column].heading)));
      }
    }
  }

  // 0 for a column left out.
  int of(Column column) const { return widths_[static_cast<int>(column)]; }

  // The width of a line of the columns, two blanks apart.
  template <std::size_t Count>
  int lineWidth(const Column (&columns)[Count]) const {
    int width = 0;
    for (const Column column : columns) {
      width += of(column) > 0 ? of(column) + (width > 0 ? 2 : 0) : 0;
    }
    return width;
  }

  // Where the company's column begins: the indent of an entry's second line.
  int companyOffset() const {
    int offset = 0;
    for (const Column column : {Column::Rank, Column::Charge, Column::Marks}) {
      offset += of(column) > 0 ? of(column) + 2 : 0;
    }
    return offset;
  }

 private:
  std::array<int, ColumnCount> widths_{};
};

// Writes one line: the indent, then the texts of the columns given, two blanks apart, each
// padded to its column's width; blanks at the end of the line are left out.
template <std::size_t Count, typename Text>
void printColumns(std::FILE* out, int indent, const Column (&columns)[Count],
                  const ColumnWidths& widths, Text text) {
  char line[512];
  int used = std::snprintf(line, sizeof line, "%*s", indent, "");
  const char* separator = "";
  for (const Column column : columns) {
    const int width = widths.of(column);
    if (width == 0 || used < 0 || static_cast<std::size_t>(used) >= sizeof line) {
      continue;
    }
    const std::size_t room = sizeof line - static_cast<std::size_t>(used);
    used += Layouts[static_cast<int>(column)].right
                ? std::snprintf(line + used, room, "%s%*s", separator, width, text(column))
                : std::snprintf(line + used, room, "%s%-*s", separator, width, text(column));
    separator = "  ";
  }
  std::size_t end = std::strlen(line);
  while (end > 0 && line[end - 1] == ' ') {
    --end;
  }
  std::fwrite(line, 1, end, out);
  std::fputs("\n", out);
}

}  // namespace

void printRanking(std::FILE* out, const Question& question, const Moment& moment,
                  const Ranking& ranking, std::optional<int> top) {
  printQuestionLines(out, question);
  std::fprintf(out, "通話を%sに始めたときの料金が安い順に、", headingText(moment).c_str());
  if (top) {
    std::fprintf(out, "%d位までの", *top);
  }
  std::fputs("プランを並べます(単位:円)。\n", out);
  std::fputs("\n", out);
  std::fputs("＊料金は、各プランの料金表で通話を始めた時刻が当たる欄(時間帯)のものです。\n", out);
  std::fputs("\n", out);

  const Notes notes(ranking);
  bool restOfTable = false;
  if (ranking.empty()) {
    std::fputs("  料金を計算できるプランがありません。\n", out);
  } else {
    const ColumnWidths widths(ranking, notes);
    const bool oneLine = widths.lineWidth(OneLine) <= WidestLine;
    const auto print = [&](auto text) {
      if (oneLine) {
        printColumns(out, 0, OneLine, widths, text);
      } else {
        printColumns(out, 0, FirstLine, widths, text);
        printColumns(out, widths.companyOffset(), SecondLine, widths, text);
      }
    };
    print(heading);
    for (const RankedEntry& entry : ranking) {
      const EntryCells cells(entry, notes);
      print([&](Column column) { return cells.text(column); });
      restOfTable = restOfTable || entry.column->periods.empty();
    }
  }
  if (notes.any() || restOfTable) {
    std::fputs("\n", out);
    notes.print(out);
    if (restOfTable) {
      std::fputs("  ＊時間帯の「左記以外」は、その料金表のほかの欄に当たらない時間です。\n", out);
    }
  }
  std::fputs("\n", out);
  printClosingNotes(out);
}

}  // namespace tarivo

#include "report/ranking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/fixed_list.h"
#include "calendar/moment_text.h"
#include "report/answer.h"
#include "report/charge_table.h"
#include "report/closing_notes.h"
#include "report/report.h"
#include "report/tariff_date_note.h"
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
  void print(std::FILE* out, int width) const {
    char text[256];
    if (notInAllowance_) {
      std::snprintf(text, sizeof text,
                    "  *%d この通話料金は、基本使用料込みの無料通話分に含まれません。",
                    AllowanceNumber);
      printParagraph(out, text, width);
    }
    for (int number = firstDailyNumber(); number < bandNumber(); ++number) {
      for (const std::int32_t charge : dailyCharges_) {
        if (dailyNumber(charge) == number) {
          std::snprintf(text, sizeof text, "  *%d 日額基本料%ld円が別途必要。", number,
                        long{charge});
          printParagraph(out, text, width);
        }
      }
    }
    if (runsPastBand_) {
      std::snprintf(text, sizeof text,
                    "  *%d 通話の途中で時間帯が変わります。料金は、通話を始めた時間帯のものです。",
                    bandNumber());
      printParagraph(out, text, width);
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
// than the text, each entry takes two lines instead: the first names the plan, the second,
// indented to the company, names the row where the plan's rows are split, and gives the
// plan's monthly charges and the band of the charge. Where even that is too wide, the
// company column names the subscriber's company alone, and the second line names the
// company that carries the call (Carrier); where that is still too wide, the first line
// keeps the rank, the charge, the marks and the plan, and the rest follows on as many lines
// as it takes.
enum class Column {
  Rank,
  Charge,
  Marks,
  Company,
  RadioSystem,
  Plan,
  Carrier,
  Row,
  BasicCharge,
  IncludedCharge,
  Band,
};
constexpr int ColumnCount = 11;

struct ColumnLayout {
  const char* heading;
  bool right;     // aligned to the right (numbers)
  bool optional;  // left out when no entry has anything in it
};

constexpr ColumnLayout Layouts[ColumnCount] = {
    {"順位", true, false},       {"料金", true, false},    {"注", false, true},
    {"会社", false, false},      {"方式", false, false},   {"プラン", false, false},
    {"通話する網", false, true}, {"通話先", false, true},  {"基本使用料", true, false},
    {"通話料込み", true, true},  {"時間帯", false, false},
};

constexpr Column OneLine[] = {Column::Rank,           Column::Charge,      Column::Marks,
                              Column::Company,        Column::RadioSystem, Column::Plan,
                              Column::Carrier,        Column::Row,         Column::BasicCharge,
                              Column::IncludedCharge, Column::Band};
constexpr Column FirstLine[] = {Column::Rank,    Column::Charge,      Column::Marks,
                                Column::Company, Column::RadioSystem, Column::Plan};
constexpr Column SecondLine[] = {Column::Carrier, Column::Row, Column::BasicCharge,
                                 Column::IncludedCharge, Column::Band};
constexpr Column ShortFirstLine[] = {Column::Rank, Column::Charge, Column::Marks, Column::Plan};
constexpr Column ShortRest[] = {Column::Company, Column::RadioSystem, Column::Carrier,
                                Column::Row,     Column::BasicCharge, Column::IncludedCharge,
                                Column::Band};

// The company that carries the calls of a block, where it is not the subscriber's own.
void carrierOf(const Block& block, char* text, std::size_t size) {
  text[0] = '\0';
  if (block.partner) {
    std::snprintf(text, size, "%sにローミング", companyName(*block.partner));
  } else if (block.serving) {
    std::snprintf(text, size, "-> %s", companyName(*block.serving));
  }
}

// The texts of one entry, column by column.
class EntryCells {
 public:
  // With `shortNames`, the company column names the subscriber's company alone, and the
  // carrier column the company that carries the call.
  EntryCells(const RankedEntry& entry, const Notes& notes, bool shortNames) {
    std::snprintf(rank_, sizeof rank_, "%d", entry.rank);
    std::snprintf(charge_, sizeof charge_, "%ld", long{entry.charge});
    notes.marksOf(entry, marks_, sizeof marks_);
    carrier_[0] = '\0';
    if (shortNames) {
      std::snprintf(company_, sizeof company_, "%s", companyName(entry.block.company));
      carrierOf(entry.block, carrier_, sizeof carrier_);
    } else {
      blockName(entry.block, company_, sizeof company_);
    }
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
      case Column::Carrier:
        return carrier_;
    }
    return "";
  }

 private:
  char rank_[16];
  char charge_[16];
  char marks_[32];
  char company_[BlockNameSize];
  char carrier_[BlockNameSize];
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
  ColumnWidths(const Ranking& ranking, const Notes& notes, bool shortNames) {
    for (const RankedEntry& entry : ranking) {
      const EntryCells cells(entry, notes, shortNames);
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
  int companyOffset() const { return offsetAfter({Column::Rank, Column::Charge, Column::Marks}); }

  // Where the column after the given ones begins.
  int offsetAfter(std::initializer_list<Column> columns) const {
    int offset = 0;
    for (const Column column : columns) {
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

// Writes the texts of the columns given that are not empty, two blanks apart, from the
// indent, starting a new line at the same indent where the next would pass the width.
template <std::size_t Count, typename Text>
void printFlow(std::FILE* out, int indent, const Column (&columns)[Count], int width, Text text) {
  int used = 0;
  for (const Column column : columns) {
    const char* cell = text(column);
    const int cellWidth = static_cast<int>(std::strlen(cell));
    if (cellWidth == 0) {
      continue;
    }
    if (used > 0 && used + 2 + cellWidth > width) {
      std::fputs("\n", out);
      used = 0;
    }
    if (used == 0) {
      std::fprintf(out, "%*s%s", indent, "", cell);
      used = indent + cellWidth;
    } else {
      std::fprintf(out, "  %s", cell);
      used += 2 + cellWidth;
    }
  }
  std::fputs("\n", out);
}

// How the entries are laid out to fit the width.
enum class EntryLayout {
  OneLine,        // every column on one line
  TwoLines,       // FirstLine, then SecondLine under the company
  ShortTwoLines,  // the same with the company alone, and the carrier on the second line
  FlowingRest,    // FirstLine with the company alone, then the rest as it fits
  Flowing,        // ShortFirstLine, then the rest as it fits
};

EntryLayout layoutFor(const ColumnWidths& full, const ColumnWidths& brief, int width) {
  if (full.lineWidth(OneLine) <= width) {
    return EntryLayout::OneLine;
  }
  if (full.lineWidth(FirstLine) <= width &&
      full.companyOffset() + full.lineWidth(SecondLine) <= width) {
    return EntryLayout::TwoLines;
  }
  if (brief.lineWidth(FirstLine) <= width &&
      brief.companyOffset() + brief.lineWidth(SecondLine) <= width) {
    return EntryLayout::ShortTwoLines;
  }
  if (brief.lineWidth(FirstLine) <= width) {
    return EntryLayout::FlowingRest;
  }
  return EntryLayout::Flowing;
}

// The entries that share the first rank, less the first.
int othersAtTheTop(const Ranking& ranking) {
  int others = 0;
  while (static_cast<std::size_t>(others) + 1 < ranking.size() &&
         ranking[static_cast<std::size_t>(others) + 1].rank == ranking[0].rank) {
    ++others;
  }
  return others;
}

// The phrase that names the entry: company, radio system, plan, and its row where the
// plan's rows are split.
void entryPhrase(const RankedEntry& entry, char* text, std::size_t size) {
  char row[RowLabelSize];
  rowLabel(entry.row, row, sizeof row);
  planPhrase(entry.block.company, entry.network, entry.planName, row, text, size);
}

// The first entry of the person's plan (the cheapest of its rows and carriers), if any.
const RankedEntry* entryOfPlan(const Ranking& ranking, const Plan& plan) {
  for (const RankedEntry& entry : ranking) {
    if (entry.plan.company == plan.company && entry.plan.network == plan.network &&
        entry.plan.index == plan.index) {
      return &entry;
    }
  }
  return nullptr;
}

// The sentence that answers the question, as a paragraph of its own.
void printAnswer(std::FILE* out, const Ranking& ranking, const RankingText& options) {
  char text[1024];
  char best[PlanPhraseSize];
  std::size_t used = 0;
  const auto add = [&](const char* format, auto... values) {
    const int written = std::snprintf(text + used, sizeof text - used, format, values...);
    used = std::min(sizeof text - 1, used + static_cast<std::size_t>(std::max(written, 0)));
  };
  if (ranking.empty()) {
    return;
  }
  const RankedEntry& first = ranking[0];
  entryPhrase(first, best, sizeof best);
  const int others = othersAtTheTop(ranking);
  const RankedEntry* current = options.current ? entryOfPlan(ranking, *options.current) : nullptr;
  if (options.current && current == nullptr) {
    char plan[PlanPhraseSize];
    const char* name =
        (*planNames(options.current->company, options.current->network))[options.current->index];
    planPhrase(options.current->company, options.current->network, name, nullptr, plan,
               sizeof plan);
    add("今のプラン(%s)では、この通話をかけられません。", plan);
  }
  if (current != nullptr) {
    char plan[PlanPhraseSize];
    entryPhrase(*current, plan, sizeof plan);
    if (current->rank == first.rank) {
      add("今のプラン(%s、%ld円)が、この通話でいちばん安いプランです。", plan,
          long{current->charge});
      if (others > 0) {
        add("ほかに%d件が同じ料金です。", others);
      }
    } else {
      add("今のプラン(%s、%ld円)より、%sがこの通話で%ld円安くなります。", plan,
          long{current->charge}, best, long{current->charge - first.charge});
      if (others > 0) {
        add("ほかに%d件が同じ料金です。", others);
      }
    }
  } else {
    add("この通話がいちばん安いのは、%sの%ld円です。", best, long{first.charge});
    if (others > 0) {
      add("ほかに%d件が同じ料金です。", others);
    }
  }
  printParagraph(out, std::string_view(text, used), options.width);
  std::fputs("\n", out);
}

// The cheapest entry for calls of other lengths at the same moment, one length a line.
void printCheapestByLength(std::FILE* out, const Question& question, const Moment& moment,
                           int width) {
  const CheapestByLength cheapest = cheapestByLength(question, moment);
  if (cheapest.empty()) {
    return;
  }
  std::fputs("\n", out);
  printParagraph(out,
                 "同じ時刻・同じ相手に、長さの違う通話をかけたときにいちばん安いプラン:", width);
  for (const CheapestAtLength& at : cheapest) {
    char line[1024];
    char phrase[PlanPhraseSize];
    entryPhrase(at.entry, phrase, sizeof phrase);
    const std::int32_t seconds = at.length.wholeSeconds();
    char length[16];
    if (seconds < 60) {
      std::snprintf(length, sizeof length, "%ld秒", long{seconds});
    } else {
      std::snprintf(length, sizeof length, "%ld分", long{seconds / 60});
    }
    int used = std::snprintf(line, sizeof line, "  %-4s %6ld円  %s", length, long{at.entry.charge},
                             phrase);
    if (at.others > 0 && used > 0 && static_cast<std::size_t>(used) < sizeof line) {
      std::snprintf(line + used, sizeof line - static_cast<std::size_t>(used), "  ほか%d件",
                    at.others);
    }
    printParagraph(out, line, width);
  }
}

}  // namespace

void printRanking(std::FILE* out, const Question& question, const Moment& moment,
                  const Ranking& everyEntry, const RankingText& options) {
  const int width = options.width;
  printAnswer(out, everyEntry, options);
  if (options.tariffDateNote) {
    printTariffDateNote(out);
    std::fputs("\n", out);
  }
  Ranking ranking = everyEntry;
  if (options.top) {
    ranking.keepTopRanks(*options.top);
  }

  printQuestionLines(out, question);
  char title[512];
  int used = std::snprintf(title, sizeof title, "通話を%sに始めたときの料金が安い順に、",
                           headingText(moment).c_str());
  const auto add = [&](const char* format, auto... values) {
    if (used >= 0 && static_cast<std::size_t>(used) < sizeof title) {
      used += std::snprintf(title + used, sizeof title - static_cast<std::size_t>(used), format,
                            values...);
    }
  };
  if (options.top) {
    add("%d位までの", *options.top);
  }
  add("%s", "プランを並べます(単位:円)。");
  if (options.top && ranking.size() > static_cast<std::size_t>(*options.top)) {
    add("同じ順位を含めて%zu件です。", ranking.size());
  }
  printParagraph(out, title, width);
  std::fputs("\n", out);
  printParagraph(out, "＊料金は、各プランの料金表で通話を始めた時刻が当たる欄(時間帯)のものです。",
                 width);
  std::fputs("\n", out);

  const Notes notes(ranking);
  bool restOfTable = false;
  if (ranking.empty()) {
    std::fputs("  料金を計算できるプランがありません。\n", out);
  } else {
    const ColumnWidths full(ranking, notes, false);
    const ColumnWidths brief(ranking, notes, true);
    const EntryLayout layout = layoutFor(full, brief, width);
    const bool shortNames = layout != EntryLayout::OneLine && layout != EntryLayout::TwoLines;
    const ColumnWidths& widths = shortNames ? brief : full;
    const auto print = [&](auto text) {
      switch (layout) {
        case EntryLayout::OneLine:
          printColumns(out, 0, OneLine, widths, text);
          break;
        case EntryLayout::TwoLines:
        case EntryLayout::ShortTwoLines:
          printColumns(out, 0, FirstLine, widths, text);
          printColumns(out, widths.companyOffset(), SecondLine, widths, text);
          break;
        case EntryLayout::FlowingRest:
          printColumns(out, 0, FirstLine, widths, text);
          printFlow(out, widths.companyOffset(), SecondLine, width, text);
          break;
        case EntryLayout::Flowing:
          printColumns(out, 0, ShortFirstLine, widths, text);
          printFlow(out, widths.companyOffset(), ShortRest, width, text);
          break;
      }
    };
    print(heading);
    for (const RankedEntry& entry : ranking) {
      const EntryCells cells(entry, notes, shortNames);
      print([&](Column column) { return cells.text(column); });
      restOfTable = restOfTable || entry.column->periods.empty();
    }
  }
  if (!ranking.empty()) {
    printCheapestByLength(out, question, moment, width);
  }
  if (notes.any() || restOfTable) {
    std::fputs("\n", out);
    notes.print(out, width);
    if (restOfTable) {
      printParagraph(out, "  ＊時間帯の「左記以外」は、その料金表のほかの欄に当たらない時間です。",
                     width);
    }
  }
  std::fputs("\n", out);
  printClosingNotes(out);
}

}  // namespace tarivo

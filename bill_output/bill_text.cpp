/*
 * Writes the bill of a log of calls as plain text, in this order: the sentence that answers which
 * plan to take, an optional tariff-date note, the heading on region, period, calls and current
 * plan, the ranked table, the plans that cannot carry every call, and the notes. printBillText
 * works out the ranking once, with the current plan, and keeps the plans ranked up to `top`. The
 * answer reads the full ranking; the table and its widths read only the kept plans. Every value
 * comes from the BillBook's own queries.
 */
#include "bill_output/bill_text.h"

#include <algorithm>
#include <cstring>

#include "calendar/year_month.h"
#include "call_log/log_fault.h"
#include "report/answer.h"
#include "report/closing_notes.h"
#include "report/tariff_date_note.h"
#include "report/text_width.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Put after the average of a plan whose bill is an upper bound; printNotes explains it.
constexpr const char* UpperBoundMark = "※";

// Widens to long long so the value matches %lld wherever std::int64_t is a different type.
long long wide(std::int64_t value) {
  return static_cast<long long>(value);
}

// The bytes a number takes in decimal.
int digitsOf(std::int64_t value) {
  // snprintf returns how many characters it wrote. 24 bytes hold any 64-bit value with its sign,
  // so -1234 gives 5.
  char text[24];
  return std::snprintf(text, sizeof text, "%lld", wide(value));
}

// Counts bytes, not display columns, as printf's field widths do.
int bytesOf(const char* text) {
  return static_cast<int>(std::strlen(text));
}

// The widths of the columns of the plan lines: each as wide as its heading and its widest
// value.
struct Widths {
  // Each width starts at its heading's byte count. unusable starts at 0 because its list has no
  // heading.
  int rank = bytesOf("順位");
  int average = bytesOf("月額平均");
  int basic = bytesOf("基本使用料");
  int calls = bytesOf("通話料");
  int daily = bytesOf("日額基本料");
  int unusable = 0;
  int company = bytesOf("会社");
  int network = bytesOf("方式");
};

// The money columns grow only with the plans shown. Company, radio system and unusable count grow
// with every plan of the book, since the list of unusable plans names plans that are never ranked.
Widths widthsOf(const BillBook& book, const BillRanking& shown) {
  Widths widths;
  for (const RankedPlan& ranked : shown) {
    const PlanBill bill = book.planBill(ranked.plan);
    widths.rank = std::max(widths.rank, digitsOf(ranked.rank));
    widths.average = std::max(widths.average, digitsOf(bill.average));
    widths.basic = std::max(widths.basic, digitsOf(bill.basicCharges));
    widths.calls = std::max(widths.calls, digitsOf(bill.chargesAfterIncluded));
    widths.daily = std::max(widths.daily, digitsOf(bill.dailyCharges));
  }
  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    const Plan& priced = book.plans()[plan].plan;
    widths.company = std::max(widths.company, bytesOf(companyName(priced.company)));
    widths.network = std::max(widths.network, bytesOf(networkKindName(priced.network)));
    widths.unusable =
        std::max(widths.unusable,
                 digitsOf(static_cast<std::int64_t>(book.unusableCalls(static_cast<int>(plan)))));
  }
  return widths;
}

// A line of text put together in place, then written as a paragraph that fits the width.
class LineText {
 public:
  // With no values, the text goes through "%s", so a '%' in a plan name or a message is printed as
  // it is.
  template <typename... Values>
  void add(const char* format, Values... values) {
    if constexpr (sizeof...(values) == 0) {
      add("%s", format);  // a text without values is no format
    } else {
      // snprintf returns the length it wanted, not what fit. used_ is held at the last byte, so
      // once the buffer is full, later adds write only the null. For example, with 1020 bytes used
      // and 10 more asked, used_ becomes 1023. A negative return counts as 0.
      const int written = std::snprintf(text_ + used_, sizeof text_ - used_, format, values...);
      used_ = std::min(sizeof text_ - 1, used_ + static_cast<std::size_t>(std::max(written, 0)));
    }
  }
  void addDate(Date date) { add("%d年%d月%d日", date.year(), date.month(), date.day()); }
  std::string_view text() const { return {text_, used_}; }

 private:
  char text_[1024] = "";
  std::size_t used_ = 0;
};

// The plan's phrase: company, radio system in a few letters, plan.
void phraseOf(const CandidatePlan& plan, char* text, std::size_t size) {
  planPhrase(plan.plan.company, plan.plan.network, plan.name, nullptr, text, size);
}

// After the number of months, when the log covers the first or the last month only in part:
// 。1999年11月は20日から、12月は20日まで
void addPartMonths(LineText& line, Date first, Date last) {
  // A month is in part when the log starts after its first day or ends before its last.
  const bool firstInPart = first.day() != 1;
  const bool lastInPart = last.day() != daysInMonth(last.year(), last.month());
  // One month in part gives a single clause, for example 1999年11月は3日から25日まで, even when only one
  // end is cut.
  const bool oneMonth = first.year() == last.year() && first.month() == last.month();
  if (!firstInPart && !lastInPart) {
    return;
  }
  line.add("。");
  if (oneMonth) {
    line.add("%d年%d月は%d日から%d日まで", first.year(), first.month(), first.day(), last.day());
    return;
  }
  if (firstInPart) {
    line.add("%d年%d月は%d日から", first.year(), first.month(), first.day());
  }
  if (lastInPart) {
    if (firstInPart) {
      line.add("、");
    }
    // The last month's year is written when no first clause gave one, or when the year changes.
    // 1999-11-20 to 2000-01-10 gives 1999年11月は20日から、2000年1月は10日まで; 1999-11-20 to 1999-12-20 gives
    // …から、12月は20日まで.
    if (!firstInPart || first.year() != last.year()) {
      line.add("%d年", last.year());
    }
    line.add("%d月は%d日まで", last.month(), last.day());
  }
}

// The heading's line on the current plan: its average month, or how many calls it cannot
// carry.
void printCurrentPlan(std::FILE* out, const BillBook& book, const BillText& options) {
  // Without a current plan the heading has no such line.
  if (!options.current) {
    return;
  }
  const int current = *options.current;
  char phrase[PlanPhraseSize];
  phraseOf(book.plans()[current], phrase, sizeof phrase);
  char line[512];
  // A plan that cannot carry some call shows how many calls it misses instead of its average.
  if (book.unusableCalls(current) > 0) {
    std::snprintf(line, sizeof line, "  今のプラン: %s (かけられない通話 %llu件)", phrase,
                  static_cast<unsigned long long>(book.unusableCalls(current)));
  } else {
    char average[32];
    groupedNumber(book.planBill(current).average, average, sizeof average);
    std::snprintf(line, sizeof line, "  今のプラン: %s (月平均%s円)", phrase, average);
  }
  printParagraph(out, line, options.width);
}

// The sentence that answers which plan to take, as a paragraph of its own.
void printAnswer(std::FILE* out, const BillBook& book, const BillRanking& ranking,
                 const BillText& options) {
  // The answer is put together in one LineText, so printParagraph can wrap it as a single
  // paragraph.
  LineText answer;
  const auto add = [&](const char* format, auto... values) { answer.add(format, values...); };
  // others counts the plans after the first that share rank 1. Ranks 1, 1, 1, 2 give 2.
  int others = 0;
  while (static_cast<std::size_t>(others) + 1 < ranking.size() &&
         ranking[static_cast<std::size_t>(others) + 1].rank == 1) {
    ++others;
  }
  // best and bestAverage stay empty when no plan carries every call.
  char best[PlanPhraseSize] = "";
  char bestAverage[32] = "";
  if (!ranking.empty()) {
    phraseOf(book.plans()[ranking[0].plan], best, sizeof best);
    groupedNumber(ranking[0].average, bestAverage, sizeof bestAverage);
  }
  const std::optional<int> current = options.current;
  if (current) {
    char phrase[PlanPhraseSize];
    phraseOf(book.plans()[*current], phrase, sizeof phrase);
    // A current plan that misses calls does not end the answer. Control falls through to the
    // general sentence, which then begins with すべての通話をかけられるプランで.
    if (book.unusableCalls(*current) > 0) {
      add("今のプラン(%s)では、この記録の通話のうち%llu件をかけられません。", phrase,
          static_cast<unsigned long long>(book.unusableCalls(*current)));
    } else {
      char average[32];
      groupedNumber(book.planBill(*current).average, average, sizeof average);
      // Looks for the current plan among the ranked plans. If it has rank 1, it is one of the
      // cheapest.
      const auto* const self =
          std::find_if(ranking.begin(), ranking.end(),
                       [&](const RankedPlan& ranked) { return ranked.plan == *current; });
      if (self != ranking.end() && self->rank == 1) {
        add("今のプラン(%s、月平均%s円)が、いちばん安いプランです。", phrase, average);
        if (others > 0) {
          add("ほかに%d件が同じ月平均です。", others);
        }
      } else {
        char saving[32];
        // ranking[0]'s difference from the current plan, negated, is the saving. Positive
        // differences mean a dearer plan, so a cheaper plan's difference is below zero.
        groupedNumber(-ranking[0].difference.value_or(0), saving, sizeof saving);
        add("今のプラン(%s、月平均%s円)より、%sが月平均%s円安くなります。", phrase, average, best,
            saving);
        if (others > 0) {
          add("ほかに%d件が同じ月平均です。", others);
        }
      }
      // Returns here so the general cheapest-plan sentence below is not added as well.
      printParagraph(out, answer.text(), options.width);
      std::fputs("\n", out);
      return;
    }
  }
  if (ranking.empty()) {
    add("%s", "すべての通話をかけられるプランはありません。");
  } else {
    // The prefix is added only when a current plan exists; it can only be one that misses calls
    // here.
    add("%sいちばん安いのは、%sの月平均%s円です。",
        current ? "すべての通話をかけられるプランで" : "", best, bestAverage);
    if (others > 0) {
      add("ほかに%d件が同じ月平均です。", others);
    }
  }
  printParagraph(out, answer.text(), options.width);
  std::fputs("\n", out);
}

// Heading: the sentence on what is shown, then the region, the period, the calls and the current
// plan, each as its own paragraph.
void printHeading(std::FILE* out, const BillBook& book, const BillSource& source,
                  const BillText& options) {
  char name[512];
  logNameText(source.fileName, name, sizeof name);
  char sentence[1024];
  std::snprintf(sentence, sizeof sentence,
                "%sで営業している会社のプランで、%s の通話をかけた場合の月額料金を、"
                "安い順に表示します(単位:円)。",
                regionName(book.region()), name);
  printParagraph(out, sentence, options.width);
  std::fputs("\n", out);
  LineText region;
  region.add("  地域: %s", regionName(book.region()));
  // When the region was found from the calls, says so. On a tie it names the region it tied with,
  // and tells how to choose with --region.
  if (source.regionInferred && source.regionTiedWith) {
    region.add(" (発信元の通話の数が%sと同じため、%sを選びました。--region で変えられます)",
               regionName(*source.regionTiedWith), regionName(book.region()));
  } else if (source.regionInferred) {
    region.add(" (発信元の都道府県が最も多い地域。--region で変えられます)");
  }
  printParagraph(out, region.text(), options.width);
  LineText period;
  period.add("  期間: ");
  period.addDate(book.firstDay());
  period.add("から");
  period.addDate(book.lastDay());
  period.add("まで (%dか月", book.monthCount());
  // Adds the months the log covers only in part, inside the parenthesis after the month count.
  addPartMonths(period, book.firstDay(), book.lastDay());
  period.add(")");
  printParagraph(out, period.text(), options.width);
  std::fprintf(out, "  通話: %llu件、通話時間の合計 ",
               static_cast<unsigned long long>(book.callCount()));
  printTalkTime(out, book.talkHalfSeconds());
  std::fputs("\n", out);
  printCurrentPlan(out, book, options);
  std::fputs("\n", out);
  // With more than one month the money columns are totals over the period, and this line says how
  // many months.
  if (book.monthCount() > 1) {
    std::fprintf(out, "基本使用料・通話料・日額基本料は%dか月分の合計です。\n", book.monthCount());
  }
}

// The texts of one plan's line, column by column.
enum class BillColumn {
  // Each column's position indexes BillCells, BillWidths and RightAligned, so the order here must
  // match RightAligned and BillColumnCount.
  Rank,
  Average,
  Mark,
  Difference,
  Basic,
  Calls,
  Daily,
  Company,
  Network,
  Plan
};
constexpr int BillColumnCount = 10;

struct BillCell {
  BillColumn column;
  // Mark has no blanks before it, so it sits right after the average, and its two-byte cell keeps
  // the columns after it aligned.
  const char* separator;  // the blanks before it
};

// The lines of a plan, from the widest layout to the narrowest: all on one line with the
// radio system's full name; the same with its short name; two lines, the plan's monthly
// parts under the company; two lines, the company and the radio system under the plan too.
// The second line starts under the average.
constexpr BillCell Full[] = {{BillColumn::Rank, ""},      {BillColumn::Average, "  "},
                             {BillColumn::Mark, ""},      {BillColumn::Difference, "  "},
                             {BillColumn::Basic, "  "},   {BillColumn::Calls, "  "},
                             {BillColumn::Daily, "  "},   {BillColumn::Company, "  "},
                             {BillColumn::Network, "  "}, {BillColumn::Plan, "  "}};
// The first of two lines: the plan's money parts move to SecondOfTwo.
constexpr BillCell FirstOfTwo[] = {{BillColumn::Rank, ""},      {BillColumn::Average, "  "},
                                   {BillColumn::Mark, ""},      {BillColumn::Difference, "  "},
                                   {BillColumn::Company, "  "}, {BillColumn::Network, "  "},
                                   {BillColumn::Plan, "  "}};
constexpr BillCell SecondOfTwo[] = {
    {BillColumn::Basic, ""}, {BillColumn::Calls, "  "}, {BillColumn::Daily, "  "}};
// The narrowest first line keeps only rank, average, mark, difference and plan; SecondNarrow takes
// the rest.
constexpr BillCell FirstNarrow[] = {{BillColumn::Rank, ""},
                                    {BillColumn::Average, "  "},
                                    {BillColumn::Mark, ""},
                                    {BillColumn::Difference, "  "},
                                    {BillColumn::Plan, "  "}};
constexpr BillCell SecondNarrow[] = {{BillColumn::Company, ""},
                                     {BillColumn::Network, "  "},
                                     {BillColumn::Basic, "  "},
                                     {BillColumn::Calls, "  "},
                                     {BillColumn::Daily, "  "}};

// Numbers are right aligned; the mark, the company, the radio system and the plan are left
// aligned.
constexpr bool RightAligned[BillColumnCount] = {true, true, false, true,  true,
                                                true, true, false, false, false};

using BillCells = std::array<char[PlanPhraseSize], BillColumnCount>;

// Each cell holds PlanPhraseSize bytes; snprintf cuts a longer text to fit.
void setCell(BillCells& cells, BillColumn column, const char* format, auto... values) {
  std::snprintf(cells[static_cast<int>(column)], PlanPhraseSize, format, values...);
}

// The difference heading is empty when there is no difference column. The mark heading is two
// blanks, as wide as a mark cell.
BillCells headingCells(bool difference) {
  BillCells cells{};
  setCell(cells, BillColumn::Rank, "%s", "順位");
  setCell(cells, BillColumn::Average, "%s", "月額平均");
  setCell(cells, BillColumn::Mark, "%s", "  ");
  setCell(cells, BillColumn::Difference, "%s", difference ? "差額/月" : "");
  setCell(cells, BillColumn::Basic, "%s", "基本使用料");
  setCell(cells, BillColumn::Calls, "%s", "通話料");
  setCell(cells, BillColumn::Daily, "%s", "日額基本料");
  setCell(cells, BillColumn::Company, "%s", "会社");
  setCell(cells, BillColumn::Network, "%s", "方式");
  setCell(cells, BillColumn::Plan, "%s", "プラン");
  return cells;
}

// shortNetwork chooses the short name of the radio system. The current plan's name is followed by
// (今のプラン).
BillCells planCells(const BillBook& book, const RankedPlan& ranked, const BillText& options,
                    bool shortNetwork) {
  const CandidatePlan& candidate = book.plans()[ranked.plan];
  const PlanBill bill = book.planBill(ranked.plan);
  BillCells cells{};
  setCell(cells, BillColumn::Rank, "%d", ranked.rank);
  setCell(cells, BillColumn::Average, "%lld", wide(bill.average));
  setCell(cells, BillColumn::Mark, "%-2s", book.upperBound(ranked.plan) ? UpperBoundMark : "");
  if (ranked.difference) {
    char difference[32];
    groupedNumber(*ranked.difference, difference, sizeof difference);
    // A dearer plan's difference gets a plus sign.
    setCell(cells, BillColumn::Difference, "%s%s", *ranked.difference > 0 ? "+" : "", difference);
  }
  setCell(cells, BillColumn::Basic, "%lld", wide(bill.basicCharges));
  setCell(cells, BillColumn::Calls, "%lld", wide(bill.chargesAfterIncluded));
  setCell(cells, BillColumn::Daily, "%lld", wide(bill.dailyCharges));
  setCell(cells, BillColumn::Company, "%s", companyName(candidate.plan.company));
  setCell(cells, BillColumn::Network, "%s",
          shortNetwork ? shortNetworkName(candidate.plan.network)
                       : networkKindName(candidate.plan.network));
  setCell(cells, BillColumn::Plan, "%s%s", candidate.name,
          options.current == ranked.plan ? " (今のプラン)" : "");
  return cells;
}

// The width of each column: the widest of its heading and its texts; 0 for the difference
// without a current plan.
using BillWidths = std::array<int, BillColumnCount>;

// Each column's width is the widest display width of the cells seen so far. It is called for the
// heading and each shown plan.
void widen(BillWidths& widths, const BillCells& cells) {
  for (int column = 0; column < BillColumnCount; ++column) {
    widths[column] = std::max(widths[column], displayWidth(cells[column]));
  }
}

// Counts only columns with a width. A difference column set to 0 is left out together with its
// separator.
template <std::size_t Count>
int lineWidth(const BillWidths& widths, const BillCell (&line)[Count]) {
  int width = 0;
  for (const BillCell& cell : line) {
    const int columnWidth = widths[static_cast<int>(cell.column)];
    if (columnWidth > 0) {
      width += bytesOf(cell.separator) + columnWidth;
    }
  }
  return width;
}

// Writes one line of the cells, from the indent, without blanks at its end.
template <std::size_t Count>
void printBillLine(std::FILE* out, int indent, const BillWidths& widths, const BillCells& cells,
                   const BillCell (&line)[Count]) {
  // The indent is written first. Columns of width 0 are skipped, and nothing more is added once
  // the buffer is full or snprintf fails.
  char text[1024];
  int used = std::snprintf(text, sizeof text, "%*s", indent, "");
  for (const BillCell& cell : line) {
    const int column = static_cast<int>(cell.column);
    if (widths[column] == 0 || used < 0 || static_cast<std::size_t>(used) >= sizeof text) {
      continue;
    }
    const std::size_t room = sizeof text - static_cast<std::size_t>(used);
    used += RightAligned[column] ? std::snprintf(text + used, room, "%s%*s", cell.separator,
                                                 widths[column], cells[column])
                                 : std::snprintf(text + used, room, "%s%-*s", cell.separator,
                                                 widths[column], cells[column]);
  }
  // Trailing blanks come from padding a left-aligned last column; they are cut before the line is
  // written.
  std::size_t end = std::strlen(text);
  while (end > 0 && text[end - 1] == ' ') {
    --end;
  }
  std::fwrite(text, 1, end, out);
  std::fputs("\n", out);
}

void printRankedPlans(std::FILE* out, const BillBook& book, const BillRanking& shown,
                      const BillText& options) {
  // The difference column appears only when there is a current plan that carries every call.
  const bool difference = options.current && book.unusableCalls(*options.current) == 0;
  // The widths with the radio system's full name, and with its short name.
  BillWidths full{};
  BillWidths brief{};
  widen(full, headingCells(difference));
  widen(brief, headingCells(difference));
  for (const RankedPlan& ranked : shown) {
    widen(full, planCells(book, ranked, options, false));
    widen(brief, planCells(book, ranked, options, true));
  }
  // A width of 0 drops the column from every layout and from lineWidth.
  if (!difference) {
    full[static_cast<int>(BillColumn::Difference)] = 0;
    brief[static_cast<int>(BillColumn::Difference)] = 0;
  }
  const int width = options.width;
  // The second line of a two-line layout starts under the average: the rank's width plus its
  // two-blank separator. A rank width of 4 gives an indent of 6.
  const int indent = brief[static_cast<int>(BillColumn::Rank)] + 2;
  enum class Layout { Full, Brief, TwoLines, Narrow };
  Layout layout = Layout::Narrow;
  // The widest layout that fits is chosen. Narrow is the last resort, even when it is wider than
  // the width.
  if (lineWidth(full, Full) <= width) {
    layout = Layout::Full;
  } else if (lineWidth(brief, Full) <= width) {
    layout = Layout::Brief;
  } else if (lineWidth(brief, FirstOfTwo) <= width &&
             indent + lineWidth(brief, SecondOfTwo) <= width) {
    layout = Layout::TwoLines;
  }
  // Only Full uses the widths measured with the radio systems' full names.
  const BillWidths& widths = layout == Layout::Full ? full : brief;
  const auto print = [&](const BillCells& cells) {
    switch (layout) {
      case Layout::Full:
      case Layout::Brief:
        printBillLine(out, 0, widths, cells, Full);
        break;
      case Layout::TwoLines:
        printBillLine(out, 0, widths, cells, FirstOfTwo);
        printBillLine(out, indent, widths, cells, SecondOfTwo);
        break;
      case Layout::Narrow:
        printBillLine(out, 0, widths, cells, FirstNarrow);
        printBillLine(out, indent, widths, cells, SecondNarrow);
        break;
    }
  };
  print(headingCells(difference));
  // The heading is still printed, with this line under it, when no plan carries every call.
  if (shown.empty()) {
    std::fputs("  (すべての通話をかけられるプランはありません)\n", out);
  }
  for (const RankedPlan& ranked : shown) {
    print(planCells(book, ranked, options, layout != Layout::Full));
  }
}

// The list's heading is written once, before the first plan that misses calls. With no such plan
// nothing is written.
void printUnusablePlans(std::FILE* out, const BillBook& book, const Widths& widths) {
  bool any = false;
  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    const std::uint64_t unusable = book.unusableCalls(static_cast<int>(plan));
    if (unusable == 0) {
      continue;
    }
    if (!any) {
      std::fputs(
          "\n次のプランでは、この記録の通話の一部をかけられません (かけられない通話の件数):\n",
          out);
      any = true;
    }
    const Plan& priced = book.plans()[plan].plan;
    std::fprintf(out, "  %*llu件  %-*s  %-*s  %s\n", widths.unusable,
                 static_cast<unsigned long long>(unusable), widths.company,
                 companyName(priced.company), widths.network, networkKindName(priced.network),
                 book.plans()[plan].name);
  }
}

void printNotes(std::FILE* out, const BillBook& book, const BillRanking& shown, int width) {
  std::fputs("\n", out);
  // The upper-bound note is printed only if some shown plan carries the mark.
  const bool anyMark = std::any_of(shown.begin(), shown.end(), [&](const RankedPlan& ranked) {
    return book.upperBound(ranked.plan);
  });
  if (anyMark) {
    printParagraph(
        out,
        "  ※料金は上限です: 料金表が近距離とそれ以外、同じ会社の携帯電話とそれ以外、"
        "依存網と独自網のPHSで分かれている通話で、記録にそのどちらかがない (distance、"
        "called_group、phs_network の列がないか空) ものは、高いほうの料金で計算しています。",
        width);
  }
  printParagraph(out,
                 "  *毎月の料金は、基本使用料 + 通話料 + 日額基本料です。通話料は、その月の通話"
                 "料金から基本使用料込みの無料通話分を差し引いた額 (0円未満にはしません) に、無料"
                 "通話分に含まれない通話の料金を加えたものです。",
                 width);
  char average[256];
  // The months the averages cover, as the book's first and last month.
  const YearMonth first = *YearMonth::fromMonthsSinceEpoch(book.firstMonth());
  const YearMonth last = *YearMonth::fromMonthsSinceEpoch(book.lastMonth());
  std::snprintf(average, sizeof average,
                "  *月額平均は、%d年%d月から%d年%d月までの毎月の料金 (通話のない月は基本使用料) "
                "の合計を月数で割り、1円未満を四捨五入したものです。",
                first.year(), first.month(), last.year(), last.month());
  printParagraph(out, average, width);
  printParagraph(out,
                 "  *通話料金は、通話を始めた時刻の時間帯の料金です (通話中に時間帯が変わっても"
                 "同じ)。",
                 width);
  printParagraph(
      out, "  *ローミングで通話できる会社が2つある地域では、通話ごとに安いほうの料金です。", width);
  printParagraph(out,
                 "  *日額基本料は、日額基本料のかかる通話をした日ごとに1回 (その日の最も高い額) "
                 "数えています。",
                 width);
  printClosingNotes(out);
}

}  // namespace

// Splits half seconds into hours, minutes and seconds, leaving out zero parts, then adds the total
// seconds when it reaches a minute. 7325 half seconds give 1時間1分2.5秒(3662.5秒); 120 give 1分(60秒); 0
// gives 0秒.
void printTalkTime(std::FILE* out, std::int64_t halfSeconds) {
  const std::int64_t seconds = halfSeconds / 2;
  const char* half = halfSeconds % 2 == 1 ? ".5" : "";
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::int64_t rest = seconds % 60;
  if (hours > 0) {
    std::fprintf(out, "%lld時間", wide(hours));
  }
  if (minutes > 0) {
    std::fprintf(out, "%lld分", wide(minutes));
  }
  // The seconds are written when they are not zero, when there is a half second, or when the total
  // is zero, so something is always written.
  if (rest > 0 || halfSeconds % 2 == 1 || seconds == 0) {
    std::fprintf(out, "%lld%s秒", wide(rest), half);
  }
  if (seconds >= 60) {
    std::fprintf(out, "(%lld%s秒)", wide(seconds), half);
  }
}

void printBillText(std::FILE* out, const BillBook& book, const BillSource& source,
                   const BillText& options) {
  const BillRanking ranking = book.ranking(options.current);
  BillRanking shown;
  // A plan is kept by rank, not by position, so plans tied at `top` are all shown.
  for (const RankedPlan& ranked : ranking) {
    if (!options.top || ranked.rank <= *options.top) {
      shown.push_back(ranked);
    }
  }
  const Widths widths = widthsOf(book, shown);
  // The answer reads the full ranking, so the cheapest plan is named even when `top` hides plans.
  printAnswer(out, book, ranking, options);
  if (options.tariffDateNote) {
    printTariffDateNote(out);
    std::fputs("\n", out);
  }
  printHeading(out, book, source, options);
  // Ties can show more plans than `top`. For example, `top` 3 with ranks 1, 2, 3, 3 shows 4, and
  // this line says so.
  if (options.top && shown.size() > static_cast<std::size_t>(*options.top)) {
    char line[128];
    std::snprintf(line, sizeof line, "%d位まで、同じ順位を含めて%zu件を表示します。", *options.top,
                  shown.size());
    printParagraph(out, line, options.width);
  }
  printRankedPlans(out, book, shown, options);
  printUnusablePlans(out, book, widths);
  printNotes(out, book, shown, options.width);
}

}  // namespace tarivo

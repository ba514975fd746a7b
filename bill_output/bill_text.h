// The bills of a log of calls as text: a heading that names the home region (and the region
// tied with it, if any), the log, its period (and the months it covers only in part), its
// number of calls and their talk time; one line per plan that carries every call,
// cheapest first, with its rank, its average monthly bill and the parts of its bills (basic
// charges, call charges after the included charges, daily basic charges), the company, the
// radio system, the plan and a mark where the bill is an upper bound; then the plans that
// cannot carry some call, with how many; then notes on the marks and the assumptions, and the
// report's closing notes. With the person's current plan, a sentence first says what
// changing saves, and each plan's line its difference per month. Columns line up by the
// bytes of the Shift-JIS text, which is how wide a terminal shows them; where a plan's line
// would be wider than the text, the radio system takes its short name, then each plan takes
// two lines.
#pragma once

#include <cstdio>
#include <optional>

#include "report/text_width.h"
#include "tariff/bill_book.h"

namespace tarivo {

// Where the calls came from, as the heading names it.
struct BillSource {
  const char* fileName;  // as given; "-" is standard input
  bool regionInferred;   // the home region was found from the calls, not given
  // With the region found: another region from which as many calls were made, if any.
  std::optional<Region> regionTiedWith = std::nullopt;
};

// How the bills are written.
struct BillText {
  std::optional<int> top;        // only the plans ranked top or better (ties included)
  int width = DefaultTextWidth;  // no line is wider (in columns of a terminal)
  std::optional<int> current;    // the person's plan (a position among the book's plans)
  bool tariffDateNote = false;   // the log is not in the tables' years: say whose they are
};

// Writes the bills: a sentence that answers which plan to take (and, with the current plan,
// what changing saves a month), the heading, the plans, the notes.
void printBillText(std::FILE* out, const BillBook& book, const BillSource& source,
                   const BillText& options = {});

// Writes a talk time given in half seconds: 2時間5分30.5秒(7530.5秒), 5分(300秒), 30秒.
void printTalkTime(std::FILE* out, std::int64_t halfSeconds);

}  // namespace tarivo

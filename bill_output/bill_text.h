// The bills of a log of calls as text: a heading that names the home region, the log, its
// period, its number of calls and their talk time; one line per plan that carries every call,
// cheapest first, with its rank, its average monthly bill and the parts of its bills (basic
// charges, call charges after the included charges, daily basic charges), the company, the
// radio system, the plan and a mark where the bill is an upper bound; then the plans that
// cannot carry some call, with how many; then notes on the marks and the assumptions, and the
// report's closing notes. Columns line up by the bytes of the Shift-JIS text, which is how
// wide a terminal shows them.
#pragma once

#include <cstdio>
#include <optional>

#include "tariff/bill_book.h"

namespace tarivo {

// Where the calls came from, as the heading names it.
struct BillSource {
  const char* fileName;  // as given; "-" is standard input
  bool regionInferred;   // the home region was found from the calls, not given
};

// Writes the bills; with `top`, only the plans ranked top or better.
void printBillText(std::FILE* out, const BillBook& book, const BillSource& source,
                   std::optional<int> top);

// Writes a talk time given in half seconds: 2時間5分30.5秒(7530.5秒), 5分(300秒), 30秒.
void printTalkTime(std::FILE* out, std::int64_t halfSeconds);

}  // namespace tarivo

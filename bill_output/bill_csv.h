// The bills of a log of calls as a CSV table (RFC 4180, records ended by CR LF, in the
// stream's encoding like the plain table), for spreadsheets and scripts: a header record;
// for each plan that carries every call, in rank order, one record per month billed, with
// the plan's columns as the plain table names them, the month, the parts of that month's
// bill, the bill, the plan's average monthly bill and rank, whether it is an upper bound, and
// unusable_calls 0; then one record for each plan that cannot carry some call, with its plan
// columns and unusable_calls, the other columns empty.
#pragma once

#include <cstdio>
#include <optional>

#include "tariff/bill_book.h"

namespace tarivo {

// Writes the table; with `top`, only the plans ranked top or better (and every plan that
// cannot carry some call).
void printBillCsv(std::FILE* out, const BillBook& book, std::optional<int> top);

}  // namespace tarivo

// A picture of the bills of a log of calls: one horizontal bar per plan that carries every
// call, cheapest first, each stacked from the parts of the average month's bill (the basic
// charge, the call charges after the included ones, the daily basic charges), each part in
// its own colour, with the average monthly bill at the bar's end. A bill that is an upper
// bound has a hatched end and ※. Given the plan the person has now, its bar is outlined and
// every bar is labelled with its difference from it.
//
// Each bar carries its plan and figures in data- attributes named after the CSV table's
// columns (data-company, data-plan, data-average-bill-yen; the parts as the totals over the
// months billed, which are the sums of the CSV table's monthly figures). The figures come
// from the bill book.
//
// The picture is an SVG document written in the encoding of the program's texts, to be
// turned into UTF-8 by the stream. Nothing is allocated.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "tariff/bill_book.h"

namespace tarivo {

// The plan the person has now, and how every plan's bill compares with it.
struct BillComparison {
  int currentPlan;  // its position among the book's plans()
  // By position among plans(): the plan's average monthly bill less the current plan's.
  std::array<std::int64_t, MostCandidatePlans> difference{};
};

struct BillChartOptions {
  std::optional<int> top;  // only the plans ranked so or better
  std::optional<BillComparison> comparison;
};

void writeBillChart(std::FILE* out, const BillBook& book, const BillChartOptions& options);

}  // namespace tarivo

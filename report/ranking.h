// The plans ranked by what the call costs when it starts at a moment, written instead of the
// report: as text, or as a CSV table. The text is a heading that restates the question and
// names the moment, one line per entry in columns that line up on a terminal (counting a
// Japanese character as two columns, as the Shift-JIS bytes do), notes for the marks that
// occur, and the report's closing notes. The CSV table has the plain table's columns and
// four more, one record per entry.
#pragma once

#include <cstdio>
#include <optional>

#include "calendar/moment.h"
#include "tariff/question.h"
#include "tariff/ranking.h"

namespace tarivo {

// Writes the ranking as text; `top`, when given, is the last rank kept, which the heading
// mentions.
void printRanking(std::FILE* out, const Question& question, const Moment& moment,
                  const Ranking& ranking, std::optional<int> top);

// Writes the ranking as a CSV table: a header record, then one record per entry, in rank
// order.
void printRankingCsv(std::FILE* out, const Question& question, const Moment& moment,
                     const Ranking& ranking);

}  // namespace tarivo

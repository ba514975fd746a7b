// The plans ranked by what the call costs when it starts at a moment, written instead of the
// report: as text, or as a CSV table. The text is a sentence that answers the question (the
// cheapest plan, and with the person's current plan what changing saves), a heading that
// restates the question and names the moment, one line per entry in columns that line up on
// a terminal (counting a Japanese character as two columns, as the Shift-JIS bytes do; an
// entry takes two lines, or short names, where one line would be wider than the text), the
// cheapest entry for calls of other lengths, notes for the marks that occur, and the
// report's closing notes. The CSV table has the plain table's columns and
// four more, one record per entry.
#pragma once

#include <cstdio>
#include <optional>

#include "calendar/moment.h"
#include "report/text_width.h"
#include "tariff/question.h"
#include "tariff/ranking.h"

namespace tarivo {

// How the ranking is written as text.
struct RankingText {
  std::optional<int> top;        // the last rank shown, which the heading mentions
  int width = DefaultTextWidth;  // no line is wider (in columns of a terminal)
  std::optional<Plan> current;   // the person's plan (without a partner), for the answer
  bool tariffDateNote = false;   // the moment is not in the tables' years: say whose they are
};

// Writes the ranking as text: the answer, the note on the tables' date, the heading, the entries
// down to the rank `top` (ties included), the cheapest entry at other call lengths, the notes and
// the closing notes. `everyEntry` holds every entry.
void printRanking(std::FILE* out, const Question& question, const Moment& moment,
                  const Ranking& everyEntry, const RankingText& options = {});

// Writes the ranking as a CSV table: a header record, then one record per entry, in rank
// order.
void printRankingCsv(std::FILE* out, const Question& question, const Moment& moment,
                     const Ranking& ranking);

}  // namespace tarivo

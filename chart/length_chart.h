// Pictures of what a call costs on every plan as it gets longer, so that a reader sees where
// the plans cross: the charge (yen) against the call's length, from 0 to 30 minutes or to
// twice the length asked when that is longer, one step line per entry of the ranking (each
// plan's row in the band of its own table at the moment the call starts). The cheapest
// entry at each length is drawn over them in bold, in the colour of the entry it follows;
// the lengths at which the cheapest entry changes are marked on it, and the length asked is
// a vertical line. The legend names the entries that are cheapest at some length and the
// five cheapest at the length asked; the others are thin grey lines. Every drawn figure
// carries its plan, and its value, in data- attributes (named after the CSV table's
// columns: data-company, data-plan, data-charge-yen ...). The figures come from the ranking
// and from tariff/length_charge.h.
//
// The picture is an SVG document written in the encoding of the program's texts, to be
// turned into UTF-8 by the stream. Nothing is allocated: the figures are held in place.
#pragma once

#include <cstdio>

#include "calendar/moment.h"
#include "tariff/question.h"

namespace tarivo {

// One chart: the calls start at the moment.
void writeLengthChart(std::FILE* out, const Question& question, const Moment& moment);

// Four small charts, one for each band of the report's opening note, the calls starting at
// 平日 12:00, 平日 20:00, 休日 12:00 and 2:00; a plan has the same colour in all four.
void writeBandLengthCharts(std::FILE* out, const Question& question);

}  // namespace tarivo

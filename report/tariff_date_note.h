// The note that tells whose charges the program gives when the moment priced is not of the
// tariff tables' own time: a call at the present, or in a year other than 1999 and 2000, is
// priced by the tables of the library's data date all the same, and the note says so once,
// so that nobody takes the figures for the charges of that day.
#pragma once

#include <cstdio>

#include "calendar/date.h"

namespace tarivo {

// True for the days outside the years whose charges the tables give (1999 and 2000).
bool isOutsideTariffYears(Date day);

// Writes the note, one line with its end: the charges are those of the tables of the data
// date, 1999年12月6日.
void printTariffDateNote(std::FILE* out);

}  // namespace tarivo

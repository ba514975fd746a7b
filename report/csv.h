// The figures of the report as a CSV table (RFC 4180: fields separated by commas, a field
// quoted when it holds a comma, a double quote or a line end, records ended by CR LF), for
// spreadsheets and scripts: a header record, then one record for every amount the report
// shows, in the report's order, and one record for each radio system that the report marks
// as out of area or as without plans. The text is in the stream's encoding like the report.
#pragma once

#include <cstdio>

#include "tariff/question.h"

namespace tarivo {

void printCsv(std::FILE* out, const Question& question);

// Writes one field: as it is, or in double quotes (a double quote in it doubled) when it
// holds a comma, a double quote or a line end.
void printCsvField(std::FILE* out, const char* text);

}  // namespace tarivo

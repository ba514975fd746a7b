// The figures of the report as a CSV table (RFC 4180: fields separated by commas, a field
// quoted when it holds a comma, a double quote or a line end, records ended by CR LF), for
// spreadsheets and scripts: a header record, then one record for every amount the report
// shows, in the report's order, and one record for each radio system that the report marks
// as out of area or as without plans. The text is in the stream's encoding like the report.
//
// Other tables of the same figures (the ranking of the plans) write their records with the
// writer and the fields below, so that their columns are these columns, in this order.
#pragma once

#include <cstdint>
#include <cstdio>

#include "report/csv_writer.h"
#include "tariff/line_rows.h"
#include "tariff/plan_walk.h"
#include "tariff/question.h"
#include "tariff/types.h"

namespace tarivo {

void printCsv(std::FILE* out, const Question& question);

// Writes the names of the table's columns, without the record's end.
void writeCsvColumnNames(CsvWriter& csv);

// One amount that the report shows: of a plan of a radio system of a block, in a row, in the
// band of one column of the plan's table.
struct CsvAmount {
  const Block& block;
  NetworkKind network;
  const char* plan;
  PlanFee fee;
  const LineRow& row;
  const char* timeBand;  // the heading of the column
  std::int32_t charge;
  bool notInAllowance;
  std::int32_t dailyBasicCharge;
};

// Writes the fields of one amount's record, without the record's end.
void writeCsvAmount(CsvWriter& csv, const Question& question, const CsvAmount& amount);

}  // namespace tarivo

/*
 * Writes the ranking as CSV: a header of the plain table's column names plus four more, then one
 * record per entry, with its amount fields followed by rank, moment, day kind and a 0/1 band flag.
 */
#include "calendar/moment_text.h"
#include "report/csv.h"
#include "report/ranking.h"

namespace tarivo {

void printRankingCsv(std::FILE* out, const Question& question, const Moment& moment,
                     const Ranking& ranking) {
  CsvWriter csv(out);
  writeCsvColumnNames(csv);
  for (const char* column : {"rank", "moment", "day_kind", "crosses_band"}) {
    csv.field(column);
  }
  csv.endRecord();

  // Formatted once before the loop, since every record repeats the same moment.
  const MomentText when = canonicalText(moment);
  for (const RankedEntry& entry : ranking) {
    writeCsvAmount(
        csv, question,
        {entry.block, entry.network, entry.planName, entry.fee, entry.row, entry.column->heading,
         entry.charge, entry.notInAllowance, entry.dailyBasicCharge});
    csv.field(std::int64_t{entry.rank});
    csv.field(when.c_str());
    csv.field(dayKindName(moment.dayKind()));
    csv.field(std::int64_t{entry.runsPastBand ? 1 : 0});
    csv.endRecord();
  }
}

}  // namespace tarivo

/*
 * Writes the question's charges as CSV. printCsv writes the header, then walkQuestion calls
 * CsvRecords back: beginBlock and beginRadioSystem store the block and radio system that the next
 * records name, plan writes one record per row and column, and noPlans and outOfArea each write a
 * single record with a status. writeCsvAmount is shared with other tables so their records keep
 * these columns.
 */
#include "report/csv.h"

#include "report/charge_table.h"
#include "tariff/charge.h"
#include "tariff/line_rows.h"
#include "tariff/plan_walk.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Eighteen columns: writeBlockFields fills the first nine, and both writeCsvAmount and
// radioSystemRecord add nine more, so every record matches this header.
constexpr const char* Columns[] = {
    "region",
    "calling_prefecture",
    "called_prefecture",
    "line_called",
    "call_seconds",
    "company",
    "serving_company",
    "roaming_partner",
    "radio_system",
    "plan",
    "basic_charge_yen",
    "included_charge_yen",
    "row",
    "time_band",
    "charge_yen",
    "not_in_allowance",
    "daily_basic_charge_yen",
    "status",
};

// The fields that name the question, the block and the radio system.
void writeBlockFields(CsvWriter& csv, const Question& question, const Block& block,
                      NetworkKind network) {
  const CallDuration duration = question.call.duration;
  char callSeconds[16];
  // A half second is kept as a decimal: 90 whole seconds with hasHalfSecond give "90.5".
  std::snprintf(callSeconds, sizeof callSeconds, "%ld%s", long{duration.wholeSeconds()},
                duration.hasHalfSecond() ? ".5" : "");
  csv.field(regionName(question.region));
  csv.field(prefectureName(question.call.calling));
  csv.field(prefectureName(question.call.called));
  csv.field(lineName(question.line));
  csv.field(callSeconds);
  csv.field(companyName(block.company));
  // Empty when the block names no serving company or no roaming partner.
  csv.field(block.serving ? companyName(*block.serving) : "");
  csv.field(block.partner ? companyName(*block.partner) : "");
  csv.field(networkKindName(network));
}

// The records of the answer, as the walk hands its parts over.
class CsvRecords {
 public:
  CsvRecords(std::FILE* out, const Question& question) : csv_(out), question_(question) {}

  void header() {
    writeCsvColumnNames(csv_);
    csv_.endRecord();
  }

  void beginBlock(const Block& block) { block_ = block; }

  void beginRadioSystem(NetworkKind network) { network_ = network; }

  void noPlans() { radioSystemRecord("no_plans"); }

  void outOfArea() { radioSystemRecord("out_of_area"); }

  void plan(const ListedPlan& listed, const ChargeResult& result) {
    // For a table of two rows in four columns, this writes eight records.
    for (const LineRow& row : rowsForLine(result, question_.line)) {
      for (const TableColumn& column : tableColumns(result.tableFormat)) {
        writeCsvAmount(
            csv_, question_,
            {block_, network_, listed.name, listed.fee, row, column.heading,
             row.yen[index(column.band)], result.notInAllowance, result.dailyBasicCharge});
        csv_.endRecord();
      }
    }
  }

 private:
  // One record for a radio system shown without plans: the plan, row, band and figure
  // columns are empty.
  void radioSystemRecord(const char* status) {
    writeBlockFields(csv_, question_, block_, network_);
    // The eight columns from plan to daily_basic_charge_yen stay empty.
    for (int column = 0; column < 8; ++column) {
      csv_.field("");
    }
    csv_.field(status);
    csv_.endRecord();
  }

  CsvWriter csv_;
  const Question& question_;
  // Set by beginBlock and beginRadioSystem; a record written before those calls would name these
  // default values.
  Block block_ = {};
  NetworkKind network_ = {};
};

}  // namespace

void writeCsvColumnNames(CsvWriter& csv) {
  for (const char* column : Columns) {
    csv.field(column);
  }
}

void writeCsvAmount(CsvWriter& csv, const Question& question, const CsvAmount& amount) {
  writeBlockFields(csv, question, amount.block, amount.network);
  csv.field(amount.plan);
  csv.field(std::int64_t{amount.fee.basicCharge});
  csv.field(std::int64_t{amount.fee.includedCharge});
  // The row's label as the report prints it; the kind of line called for a row printed
  // without one.
  char label[RowLabelSize];
  rowLabel(amount.row, label, sizeof label);
  // A row with an empty label takes the name of the line called, such as 携帯電話 for calls to
  // mobiles.
  csv.field(label[0] != '\0' ? label : lineName(question.line));
  csv.field(amount.timeBand);
  csv.field(std::int64_t{amount.charge});
  // The flag is written as 1 or 0.
  csv.field(std::int64_t{amount.notInAllowance ? 1 : 0});
  csv.field(std::int64_t{amount.dailyBasicCharge});
  // Every amount record has the status charged; radio-system records have no_plans or out_of_area.
  csv.field("charged");
}

void printCsv(std::FILE* out, const Question& question) {
  CsvRecords records(out, question);
  records.header();
  walkQuestion(question, records);
}

}  // namespace tarivo

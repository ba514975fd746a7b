#include "report/csv.h"

#include <cstring>

#include "report/charge_table.h"
#include "tariff/charge.h"
#include "tariff/line_rows.h"
#include "tariff/plan_walk.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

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

// Writes records field by field.
class CsvWriter {
 public:
  explicit CsvWriter(std::FILE* out) : out_(out) {}

  void field(const char* text) {
    separate();
    printCsvField(out_, text);
  }

  void field(long number) {
    separate();
    std::fprintf(out_, "%ld", number);
  }

  void endRecord() {
    std::fputs("\r\n", out_);
    first_ = true;
  }

 private:
  void separate() {
    if (!first_) {
      std::fputc(',', out_);
    }
    first_ = false;
  }

  std::FILE* out_;
  bool first_ = true;
};

// The records of the answer, as the walk hands its parts over.
class CsvRecords {
 public:
  CsvRecords(std::FILE* out, const Question& question) : csv_(out), question_(question) {
    const CallDuration duration = question.call.duration;
    std::snprintf(callSeconds_, sizeof callSeconds_, "%ld%s", long{duration.whole},
                  duration.half == 1 ? ".5" : "");
  }

  void header() {
    for (const char* column : Columns) {
      csv_.field(column);
    }
    csv_.endRecord();
  }

  void beginBlock(const Block& block) { block_ = block; }

  void beginRadioSystem(NetworkKind network) { network_ = network; }

  void noPlans() { radioSystemRecord("no_plans"); }

  void outOfArea() { radioSystemRecord("out_of_area"); }

  void plan(const char* name, const Plan& plan, const ChargeResult& result) {
    const PlanFee fee = planFee(plan).value_or(PlanFee{0, 0});
    for (const LineRow& row : rowsForLine(result, question_.line)) {
      // The row's label as the report prints it; the kind of line called for a row printed
      // without one.
      char label[RowLabelSize];
      rowLabel(row, label, sizeof label);
      for (const TableColumn& column : tableColumns(result.tableFormat)) {
        blockFields();
        csv_.field(name);
        csv_.field(long{fee.basicCharge});
        csv_.field(long{fee.includedCharge});
        csv_.field(label[0] != '\0' ? label : lineName(question_.line));
        csv_.field(column.heading);
        csv_.field(long{row.yen[index(column.band)]});
        csv_.field(long{result.notInAllowance ? 1 : 0});
        csv_.field(long{result.dailyBasicCharge});
        csv_.field("charged");
        csv_.endRecord();
      }
    }
  }

 private:
  // The fields that name the question, the block and the radio system.
  void blockFields() {
    csv_.field(regionName(question_.region));
    csv_.field(prefectureName(question_.call.calling));
    csv_.field(prefectureName(question_.call.called));
    csv_.field(lineName(question_.line));
    csv_.field(callSeconds_);
    csv_.field(companyName(block_.company));
    csv_.field(block_.serving ? companyName(*block_.serving) : "");
    csv_.field(block_.partner ? companyName(*block_.partner) : "");
    csv_.field(networkKindName(network_));
  }

  // One record for a radio system shown without plans: the plan, row, band and figure
  // columns are empty.
  void radioSystemRecord(const char* status) {
    blockFields();
    for (int column = 0; column < 8; ++column) {
      csv_.field("");
    }
    csv_.field(status);
    csv_.endRecord();
  }

  CsvWriter csv_;
  const Question& question_;
  char callSeconds_[16];
  Block block_ = {};
  NetworkKind network_ = {};
};

}  // namespace

void printCsvField(std::FILE* out, const char* text) {
  if (std::strpbrk(text, ",\"\r\n") == nullptr) {
    std::fputs(text, out);
    return;
  }
  std::fputc('"', out);
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '"') {
      std::fputc('"', out);
    }
    std::fputc(*c, out);
  }
  std::fputc('"', out);
}

void printCsv(std::FILE* out, const Question& question) {
  CsvRecords records(out, question);
  records.header();
  walkQuestion(question, records);
}

}  // namespace tarivo

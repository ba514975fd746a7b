#include "bill_output/bill_csv.h"

#include "report/csv.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr const char* Columns[] = {
    "region",
    "company",
    "radio_system",
    "plan",
    "basic_charge_yen",
    "included_charge_yen",
    "month",
    "calls",
    "call_charge_yen",
    "not_in_allowance_yen",
    "call_charge_after_included_yen",
    "daily_basic_charges_yen",
    "bill_yen",
    "average_bill_yen",
    "rank",
    "upper_bound",
    "unusable_calls",
};
// The columns after the plan's, which a plan that cannot carry some call leaves empty but
// the last.
constexpr int MonthColumnCount = 10;

// Writes records field by field.
class Record {
 public:
  explicit Record(std::FILE* out) : out_(out) {}

  void field(const char* text) {
    separate();
    printCsvField(out_, text);
  }

  void field(std::int64_t number) {
    separate();
    std::fprintf(out_, "%lld", static_cast<long long>(number));
  }

  void end() {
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

void planFields(Record& record, const BillBook& book, int plan) {
  const CandidatePlan& candidate = book.plans()[plan];
  record.field(regionName(book.region()));
  record.field(companyName(candidate.plan.company));
  record.field(networkKindName(candidate.plan.network));
  record.field(candidate.name);
  record.field(std::int64_t{candidate.fee.basicCharge});
  record.field(std::int64_t{candidate.fee.includedCharge});
}

}  // namespace

void printBillCsv(std::FILE* out, const BillBook& book, std::optional<int> top) {
  Record record(out);
  for (const char* column : Columns) {
    record.field(column);
  }
  record.end();

  for (const RankedPlan& ranked : book.ranking()) {
    if (top && ranked.rank > *top) {
      break;
    }
    const PlanBill plan = book.planBill(ranked.plan);
    for (int month = book.firstMonth(); month <= book.lastMonth(); ++month) {
      const MonthBill bill = book.monthBill(ranked.plan, month);
      char monthText[16];
      std::snprintf(monthText, sizeof monthText, "%04d-%02d", 1970 + month / 12, month % 12 + 1);
      planFields(record, book, ranked.plan);
      record.field(monthText);
      record.field(static_cast<std::int64_t>(book.callsIn(month)));
      record.field(bill.callCharges);
      record.field(bill.notInAllowance);
      record.field(bill.chargesAfterIncluded);
      record.field(bill.dailyCharges);
      record.field(bill.bill);
      record.field(plan.average);
      record.field(std::int64_t{ranked.rank});
      record.field(std::int64_t{book.upperBound(ranked.plan) ? 1 : 0});
      record.field(std::int64_t{0});
      record.end();
    }
  }

  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    const std::uint64_t unusable = book.unusableCalls(static_cast<int>(plan));
    if (unusable == 0) {
      continue;
    }
    planFields(record, book, static_cast<int>(plan));
    for (int column = 0; column < MonthColumnCount; ++column) {
      record.field("");
    }
    record.field(static_cast<std::int64_t>(unusable));
    record.end();
  }
}

}  // namespace tarivo

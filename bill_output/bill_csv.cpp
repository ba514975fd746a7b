/*
 * Writes the bills of a BillBook as a CSV table through CsvWriter. The header comes from Columns.
 * Then each ranked plan gets one record per month from firstMonth to lastMonth, and the loop stops
 * at the first plan ranked past `top`. Last, each plan with unusable calls gets one record. Every
 * record, and the header, has the six plan columns first and the same nineteen columns in all, so
 * the spreadsheet columns line up.
 */
#include "bill_output/bill_csv.h"

#include "calendar/year_month.h"
#include "report/csv_writer.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// The order here is the order planFields, the month loop and currentFields write their fields in.
// The six plan columns, ten month columns and three closing columns make nineteen in all.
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
    "difference_yen",
    "current",
};
// The columns after the plan's, which a plan that cannot carry some call leaves empty but
// the last.
constexpr int MonthColumnCount = 10;

// The six plan columns, written at the start of every record, ranked or unusable.
void planFields(CsvWriter& csv, const BillBook& book, int plan) {
  const CandidatePlan& candidate = book.plans()[plan];
  csv.field(regionName(book.region()));
  csv.field(companyName(candidate.plan.company));
  csv.field(networkKindName(candidate.plan.network));
  csv.field(candidate.name);
  csv.field(std::int64_t{candidate.fee.basicCharge});
  csv.field(std::int64_t{candidate.fee.includedCharge});
}

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a rank, then a plan's position
void printBillCsv(std::FILE* out, const BillBook& book, std::optional<int> top,
                  std::optional<int> current) {
  CsvWriter csv(out);
  for (const char* column : Columns) {
    csv.field(column);
  }
  csv.endRecord();

  // The last two columns, difference and current. The difference is left empty without a value.
  // `current` is 1 only when the current plan's position equals this plan's, so with no current
  // plan it is always 0.
  const auto currentFields = [&](int plan, std::optional<std::int64_t> difference) {
    if (difference) {
      csv.field(*difference);
    } else {
      csv.field("");
    }
    csv.field(std::int64_t{current == plan ? 1 : 0});
  };
  for (const RankedPlan& ranked : book.ranking(current)) {
    // The ranking comes in rank order, so the first plan ranked past `top` ends the loop. Plans
    // tied at `top` are still written.
    if (top && ranked.rank > *top) {
      break;
    }
    const PlanBill plan = book.planBill(ranked.plan);
    for (int month = book.firstMonth(); month <= book.lastMonth(); ++month) {
      const MonthBill bill = book.monthBill(ranked.plan, month);
      char monthText[16];
      // Turns the month index into its year and month, written as YYYY-MM, for example 2000-03.
      const YearMonth yearMonth = *YearMonth::fromMonthsSinceEpoch(month);
      std::snprintf(monthText, sizeof monthText, "%04d-%02d", yearMonth.year(), yearMonth.month());
      planFields(csv, book, ranked.plan);
      csv.field(monthText);
      csv.field(static_cast<std::int64_t>(book.callsIn(month)));
      csv.field(bill.callCharges);
      csv.field(bill.notInAllowance);
      csv.field(bill.chargesAfterIncluded);
      csv.field(bill.dailyCharges);
      csv.field(bill.bill);
      // The plan's average over all months, repeated on each of its month records.
      csv.field(plan.average);
      csv.field(std::int64_t{ranked.rank});
      csv.field(std::int64_t{book.upperBound(ranked.plan) ? 1 : 0});
      // unusable_calls is 0 here, because the ranked plans carry every call.
      csv.field(std::int64_t{0});
      currentFields(ranked.plan, ranked.difference);
      csv.endRecord();
    }
  }

  // Plans that cannot carry some call are written after the ranked ones, whatever `top` is.
  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    const std::uint64_t unusable = book.unusableCalls(static_cast<int>(plan));
    if (unusable == 0) {
      continue;
    }
    planFields(csv, book, static_cast<int>(plan));
    // MonthColumnCount blanks, month through upper_bound, keep unusable_calls in its own column.
    for (int column = 0; column < MonthColumnCount; ++column) {
      csv.field("");
    }
    csv.field(static_cast<std::int64_t>(unusable));
    currentFields(static_cast<int>(plan), std::nullopt);
    csv.endRecord();
  }
}

}  // namespace tarivo

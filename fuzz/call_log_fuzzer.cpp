// Reads arbitrary bytes as a log of calls, and runs the program on them with --bill. The
// first byte chooses the options:
//
//   byte 0:  1 --csv   2 --region (byte 1 names it: 1 + its value % 11)
//            4 --top (byte 2 gives it: 1 + its value % 8)   8 -u
//   the remaining bytes are the log, on standard input.
//
// The log is read twice and the readings checked (fuzz/log_reading.h; call_log_reader_fuzzer
// does that alone, many times faster). The program's run
// must agree: with the calls, status 0 and the bills (text that ends with the closing notes,
// or a CSV table), nothing on standard error; with faults, status 1, nothing on standard
// output and the faults' lines on standard error. The bills themselves must add
// up: each plan's total is the sum of its parts and of its months, the average is that total
// shared over the months, and the ranking goes up.
//
// clang compiles the program's texts as UTF-8 (it has no Shift-JIS execution character
// set), so this build writes UTF-8 whatever the options; the log is read in both encodings
// in every build.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "answer_text/outside_text.h"
#include "calendar/national_holidays.h"
#include "call_log/call_log.h"
#include "fuzz/log_reading.h"
#include "fuzz/output_checks.h"
#include "program/command_line.h"
#include "program/encoded_streams.h"
#include "program/program.h"
#include "tariff/bill_book.h"
#include "tariff/types.h"
#include "tests/support/memory_stream.h"

static_assert(sizeof("円") == 4, "the fuzz build compiles the program's texts as UTF-8");

namespace {

using fuzzing::checkedReading;
using fuzzing::endsWith;
using fuzzing::faultLines;
using fuzzing::isCsvTable;
using fuzzing::isValidText;
using fuzzing::LastClosingNote;
using fuzzing::Reading;
using fuzzing::wrong;
using tarivo::support::MemoryStream;

void checkBills(const tarivo::BillBook& book) {
  using namespace tarivo;
  const std::int64_t months = book.monthCount();
  for (std::size_t at = 0; at < book.plans().size(); ++at) {
    const int plan = static_cast<int>(at);
    const PlanBill bill = book.planBill(plan);
    std::int64_t sum = 0;
    for (int month = book.firstMonth(); month <= book.lastMonth(); ++month) {
      const MonthBill monthly = book.monthBill(plan, month);
      if (monthly.callCharges < monthly.notInAllowance || monthly.chargesAfterIncluded < 0 ||
          monthly.chargesAfterIncluded > monthly.callCharges || monthly.dailyCharges < 0 ||
          monthly.bill != book.plans()[at].fee.basicCharge + monthly.chargesAfterIncluded +
                              monthly.dailyCharges) {
        wrong("a month's bill that is not the sum of its parts");
      }
      sum += monthly.bill;
    }
    if (bill.total != sum ||
        bill.total != bill.basicCharges + bill.chargesAfterIncluded + bill.dailyCharges ||
        2 * (bill.average * months - bill.total) > months ||
        2 * (bill.total - bill.average * months) >= months) {
      wrong("a plan's total or average that does not add up");
    }
  }
  std::int64_t previous = -1;
  int previousRank = 0;
  for (const RankedPlan& ranked : book.ranking()) {
    const std::int64_t total = book.planBill(ranked.plan).total;
    if (book.unusableCalls(ranked.plan) != 0 || total < previous ||
        (total == previous) != (ranked.rank == previousRank)) {
      wrong("a ranking that does not go up, or ranks a plan that cannot carry every call");
    }
    previous = total;
    previousRank = ranked.rank;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarivo;
  const unsigned flags = size > 0 ? data[0] : 0;
  std::vector<std::string> arguments = {"--bill", "-"};
  std::optional<Region> region;
  if ((flags & 1u) != 0) {
    arguments.emplace_back("--csv");
  }
  if ((flags & 2u) != 0) {
    region = regionFromNumber(1 + (size > 1 ? data[1] : 0) % RegionCount);
    arguments.emplace_back("--region=" + std::to_string(number(*region)));
  }
  if ((flags & 4u) != 0) {
    arguments.emplace_back("--top=" + std::to_string(1 + (size > 2 ? data[2] : 0) % 8));
  }
  if ((flags & 8u) != 0) {
    arguments.emplace_back("-u");
  }
  const std::size_t skipped = std::min<std::size_t>(size, 3);
  std::string log(reinterpret_cast<const char*>(data) + skipped, size - skipped);

  const Reading rewound = checkedReading(log, region);
  const LogFault& fault = rewound.log.fault;
  const std::string lines = faultLines(rewound.log.faults);

  // The program on the same log, as its standard input.
  std::vector<const char*> argv = {"tarivo"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  const CommandLine commandLine = parseCommandLine(static_cast<int>(argv.size()), argv.data());
  if (commandLine.action != CommandLine::Action::Run) {
    wrong("the options of a bill were refused");
  }
  std::FILE* answers = fmemopen(log.data(), log.size(), "rb");
  if (log.empty()) {
    answers = std::tmpfile();
  }
  MemoryStream output;
  MemoryStream prompts;
  EncodedStreams streams;
  if (!streams.open({answers, output.stream(), prompts.stream()}, {Encoding::Utf8, Encoding::Utf8},
                    false)) {
    wrong("the streams could not be set up");
  }
  const ExitStatus status = runProgram(streams.streams(), commandLine);
  streams.close();
  std::fclose(answers);
  const std::string written = output.close();
  const std::string errors = prompts.close();
  if (fault.any()) {
    if (status != ExitStatus::Failure || !written.empty() || errors != lines) {
      wrong("a log that cannot be read did not give its faults' lines alone, and status 1");
    }
    return 0;
  }
  if (status != ExitStatus::Success || !errors.empty() || !isValidText(written, commandLine.csv) ||
      (commandLine.csv ? !isCsvTable(written) : !endsWith(written, LastClosingNote))) {
    wrong("the bills of a log that was read were not written whole");
  }

  // The bills add up.
  static BillBook book;
  book.begin(rewound.log.region);
  for (const LoggedCall& call : rewound.calls) {
    book.add(call);
  }
  checkBills(book);
  return 0;
}

// Reads arbitrary bytes as a log of calls, and runs the program on them with --bill. The
// first byte chooses the options:
//
//   byte 0:  1 --csv   2 --region (byte 1 names it: 1 + its value % 11)
//            4 --top (byte 2 gives it: 1 + its value % 8)   8 -u
//   the remaining bytes are the log, on standard input.
//
// The log is read twice, from a stream that can be read again and from one that cannot
// (as a pipe, kept in a temporary file): both readings must agree, call for call, or on the
// same faults. A log read whole must have the encoding its bytes give and the region of most
// of its calls, and the region tied with it (however its first block and first calls
// looked). Every call read must hold together (a supported date and the kind of its day, a
// minute of the day, a length that is priced), and each fault listed must name a line of the
// log, the lines in the log's order, and print as one line of valid text. The program's run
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
#include "fuzz/output_checks.h"
#include "program/command_line.h"
#include "program/encoded_streams.h"
#include "program/program.h"
#include "tariff/bill_book.h"
#include "tariff/types.h"
#include "tests/support/memory_stream.h"

static_assert(sizeof("円") == 4, "the fuzz build compiles the program's texts as UTF-8");

namespace {

using fuzzing::endsWith;
using fuzzing::isCsvTable;
using fuzzing::isValidText;
using fuzzing::LastClosingNote;
using fuzzing::wrong;
using tarivo::support::MemoryStream;

// The bytes of the log as a stream that cannot be read again: no seeking, as on a pipe.
struct PipeLike {
  std::string_view bytes;
  std::size_t at = 0;
};

std::FILE* openPipeLike(PipeLike& pipe) {
  cookie_io_functions_t functions{};
  functions.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
    PipeLike& from = *static_cast<PipeLike*>(cookie);
    const std::size_t count = std::min(size, from.bytes.size() - from.at);
    std::memcpy(buffer, from.bytes.data() + from.at, count);
    from.at += count;
    return static_cast<ssize_t>(count);
  };
  return fopencookie(&pipe, "r", functions);
}

// What one reading of the log gave.
struct Reading {
  tarivo::LogReading log;
  std::vector<tarivo::LoggedCall> calls;
  std::vector<tarivo::Region> begun;

  void begin(tarivo::Region region) {
    begun.push_back(region);
    calls.clear();
  }
  void add(const tarivo::LoggedCall& call) { calls.push_back(call); }
};

Reading readFrom(std::FILE* in, std::optional<tarivo::Region> region) {
  Reading reading;
  reading.log = tarivo::readCallLog("-", in, region, tarivo::CallReceiver(reading));
  return reading;
}

std::string faultLine(const tarivo::LogFault& fault) {
  MemoryStream out;
  tarivo::printLogFault(out.stream(), "-", fault);
  return out.close();
}

std::string faultLines(const tarivo::LogFaultList& faults) {
  MemoryStream out;
  tarivo::printLogFaults(out.stream(), "-", faults);
  return out.close();
}

bool sameCall(const tarivo::LoggedCall& one, const tarivo::LoggedCall& other) {
  return one.start == other.start && one.line == other.line &&
         one.call.calling == other.call.calling && one.call.called == other.call.called &&
         one.call.duration == other.call.duration;
}

void checkCall(const tarivo::LoggedCall& call) {
  using namespace tarivo;
  const std::optional<Date> date = call.start.date();
  if (!date || !isSupportedDate(*date) || call.start.dayKind() != dayKindOf(*date) ||
      call.start.minuteOfDay() < 0 || call.start.minuteOfDay() >= MinutesPerDay) {
    wrong("a call whose start does not hold together");
  }
  if (!isValid(call.call.calling) || !isValid(call.call.called) ||
      !isPricedLength(call.call.duration) || call.call.duration == CallDuration()) {
    wrong("a call whose place or length is out of range");
  }
  const int line = static_cast<int>(call.line.kind);
  if (line < 1 || line > 3) {
    wrong("a call to no kind of line");
  }
}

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

  // The log read again from a stream in memory, and from one that cannot be read again.
  std::FILE* memory = fmemopen(log.data(), log.size(), "rb");
  if (log.empty()) {
    memory = std::tmpfile();
  }
  const Reading rewound = readFrom(memory, region);
  std::fclose(memory);
  PipeLike pipe{log};
  std::FILE* piped = openPipeLike(pipe);
  const Reading copied = readFrom(piped, region);
  std::fclose(piped);

  const LogFault& fault = rewound.log.fault;
  const LogFaultList& faults = rewound.log.faults;
  if (fault.any() != copied.log.fault.any() ||
      faultLines(faults) != faultLines(copied.log.faults) ||
      rewound.calls.size() != copied.calls.size() || rewound.begun != copied.begun) {
    wrong("a log read again and a log copied first were read differently");
  }
  for (std::size_t at = 0; at < rewound.calls.size(); ++at) {
    checkCall(rewound.calls[at]);
    if (!sameCall(rewound.calls[at], copied.calls[at])) {
      wrong("a log read again and a log copied first gave different calls");
    }
  }
  if (!fault.any()) {
    // Whatever the first block and the first calls suggested, the encoding is the whole
    // log's, the region the one of most calls, and the receiver last began with it.
    const LogEncoding encoding = isValidUtf8(log) ? LogEncoding::Utf8 : LogEncoding::ShiftJis;
    std::array<std::uint64_t, PrefectureCount> callsFrom{};
    for (const LoggedCall& call : rewound.calls) {
      ++callsFrom[index(call.call.calling)];
    }
    const std::optional<Region> tied =
        region ? std::nullopt : regionTiedWith(callsFrom, regionOfMostCalls(callsFrom));
    if (rewound.log.encoding != encoding ||
        rewound.log.region != (region ? *region : regionOfMostCalls(callsFrom)) ||
        rewound.log.regionTiedWith != tied || rewound.begun.empty() ||
        rewound.begun.back() != rewound.log.region) {
      wrong("a log read in another encoding, or for another region, than its calls give");
    }
  }
  const std::string lines = faultLines(faults);
  if (fault.any() != faults.any() ||
      (fault.any() && faultLine(fault) != faultLine(faults.listed(0)))) {
    wrong("the first fault is not the first of the faults listed");
  }
  if (fault.any()) {
    const std::uint64_t logLines =
        1 + static_cast<std::uint64_t>(std::count(log.begin(), log.end(), '\n')) +
        static_cast<std::uint64_t>(std::count(log.begin(), log.end(), '\r'));
    std::uint64_t previous = 0;
    for (std::size_t at = 0; at < faults.listedCount(); ++at) {
      const LogFault& listed = faults.listed(at);
      const std::string line = faultLine(listed);
      if (listed.line > logLines || (listed.line != 0 && listed.line <= previous) ||
          !isValidText(line) || line.find('\n') != line.size() - 1) {
        wrong("a fault that names no line of the log, or not in order, or not as one line");
      }
      previous = std::max(previous, listed.line);
    }
    const std::size_t lineEnds =
        static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
    if (faults.listedCount() > LogFaultList::MostListed ||
        lineEnds != faults.listedCount() + (faults.count() > faults.listedCount() ? 1 : 0)) {
      wrong("more faults listed than are shown, or the others not counted in one line");
    }
  }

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

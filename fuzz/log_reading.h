// How the fuzz targets of the call log hold its reader to account: the log read twice, from
// a stream that can be read again and from one that cannot (as a pipe, kept in a temporary
// file), both readings agreeing call for call or on the same faults; every call holding
// together; a log read whole having the encoding its bytes give and the region of most of
// its calls; every fault naming a line of the log, in order, as one line of valid text.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_text/outside_text.h"
#include "calendar/national_holidays.h"
#include "call_log/call_log.h"
#include "fuzz/output_checks.h"
#include "tariff/types.h"
#include "tests/support/memory_stream.h"

namespace fuzzing {

using tarivo::support::MemoryStream;

// The bytes of the log as a stream that cannot be read again: no seeking, as on a pipe.
struct PipeLike {
  std::string_view bytes;
  std::size_t at = 0;
};

inline std::FILE* openPipeLike(PipeLike& pipe) {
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

inline Reading readFrom(std::FILE* in, std::optional<tarivo::Region> region) {
  Reading reading;
  reading.log = tarivo::readCallLog("-", in, region, tarivo::CallReceiver(reading));
  return reading;
}

inline std::string faultLine(const tarivo::LogFault& fault) {
  MemoryStream out;
  tarivo::printLogFault(out.stream(), "-", fault);
  return out.close();
}

inline std::string faultLines(const tarivo::LogFaultList& faults) {
  MemoryStream out;
  tarivo::printLogFaults(out.stream(), "-", faults);
  return out.close();
}

inline bool sameCall(const tarivo::LoggedCall& one, const tarivo::LoggedCall& other) {
  return one.start == other.start && one.line == other.line &&
         one.call.calling == other.call.calling && one.call.called == other.call.called &&
         one.call.duration == other.call.duration;
}

inline void checkCall(const tarivo::LoggedCall& call) {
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

// The encoding a log read whole must have been read in: UTF-16 by its mark, else UTF-8 where
// all of it is, else Shift-JIS.
inline tarivo::LogEncoding encodingOfLog(std::string_view log) {
  using tarivo::LogEncoding;
  if (log.substr(0, 2) == "\xff\xfe") {
    return LogEncoding::Utf16LittleEndian;
  }
  if (log.substr(0, 2) == "\xfe\xff") {
    return LogEncoding::Utf16BigEndian;
  }
  return tarivo::isValidUtf8(log) ? LogEncoding::Utf8 : LogEncoding::ShiftJis;
}

// Reads the log both ways and checks the readings (see above); gives the first.
inline Reading checkedReading(std::string& log, std::optional<tarivo::Region> region) {
  using namespace tarivo;
  // The log read again from a stream in memory, and from one that cannot be read again.
  std::FILE* memory = fmemopen(log.data(), log.size(), "rb");
  if (log.empty()) {
    memory = std::tmpfile();
  }
  Reading rewound = readFrom(memory, region);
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
    const LogEncoding encoding = encodingOfLog(log);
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

  return rewound;
}

}  // namespace fuzzing

#include "call_log/call_log.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "call_log/log_bytes.h"
#include "geography/menu_regions.h"

namespace tarivo {
namespace {

LogReading failed(LogReading reading, LogFault::Kind kind, int errorNumber) {
  reading.fault.kind = kind;
  reading.fault.errorNumber = errorNumber != 0 ? errorNumber : EIO;
  return reading;
}

}  // namespace

Region regionOfMostCalls(const std::array<std::uint64_t, PrefectureCount>& callsFrom) {
  std::array<std::uint64_t, RegionCount> callsIn{};
  for (const Prefecture prefecture : allPrefectures()) {
    callsIn[index(menuRegionOf(prefecture))] += callsFrom[index(prefecture)];
  }
  Region most = Region::Hokkaido;
  for (const Region region : allRegions()) {
    if (callsIn[index(region)] > callsIn[index(most)]) {
      most = region;
    }
  }
  return most;
}

namespace {

// How many calls are read before they are handed on.
constexpr std::size_t CallsReadAtATime = 64;

// Both passes over the log: `in` read from `start`, copied to `copy` (when given) during the
// first, and the copy, or `in` again, read during the second.
LogReading readTwice(std::FILE* in, long start, std::FILE* copy, std::optional<Region> region,
                     CallReceiver receiver) {
  LogReading reading;
  // First pass: the encoding, and where the calls are made from.
  Utf8Check check;
  std::array<std::uint64_t, PrefectureCount> callsFrom{};
  {
    LogBytes bytes(in, &check, copy);
    if (!region) {
      CallReader counter(bytes, std::nullopt, CallReader::Reading::CallingPlaces);
      while (counter.next() == CallReader::Step::Call) {
        ++callsFrom[index(counter.callingPrefecture())];
      }
    }
    if (copy == nullptr) {
      // Once the log is known not to be UTF-8, nothing more is wanted of this pass: the
      // second reads the rest (and finds whatever keeps it from being read).
      bytes.drainUntilNotUtf8();
    } else {
      bytes.drain();
    }
    if (bytes.readFailed()) {
      return failed(reading, LogFault::Kind::ReadFailed, bytes.readError());
    }
    if (bytes.copyError() != 0) {
      return failed(reading, LogFault::Kind::CopyFailed, bytes.copyError());
    }
  }
  reading.encoding = check.valid() ? LogEncoding::Utf8 : LogEncoding::ShiftJis;
  if (!check.valid() && check.beganWithByteOrderMark()) {
    reading.fault.kind = LogFault::Kind::NotUtf8AfterMark;
    reading.fault.line = check.firstBadLine();
    return reading;
  }
  reading.regionInferred = !region;
  reading.region = region ? *region : regionOfMostCalls(callsFrom);

  // Second pass: the calls.
  std::FILE* const source = copy != nullptr ? copy : in;
  errno = 0;
  if (std::fseek(source, copy != nullptr ? 0 : start, SEEK_SET) != 0) {
    return failed(reading, LogFault::Kind::ReadFailed, errno);
  }
  LogBytes bytes(source);
  CallReader reader(bytes, reading.encoding, CallReader::Reading::Calls);
  receiver.begin(reading.region);
  // The calls are read a few dozen at a time and then handed on, so that the reading and
  // the pricing each run a while with their code and tables at hand.
  std::array<LoggedCall, CallsReadAtATime> calls{};
  std::size_t count = 0;
  for (;;) {
    const CallReader::Step step = reader.next();
    if (step == CallReader::Step::Call) {
      calls[count++] = reader.call();
      if (count < calls.size()) {
        continue;
      }
    }
    for (std::size_t at = 0; at < count; ++at) {
      receiver.add(calls[at]);
    }
    count = 0;
    if (step == CallReader::Step::End) {
      return reading;
    }
    if (step == CallReader::Step::Fault) {
      reading.fault = reader.fault();
      return reading;
    }
  }
}

// The log of a stream open for reading: read again from where it stands, or copied to a
// temporary file for the second pass.
LogReading readStream(std::FILE* in, std::optional<Region> region, CallReceiver receiver) {
  // The log is read in blocks of its own: the streams need no buffers.
  std::setvbuf(in, nullptr, _IONBF, 0);
  const long start = std::ftell(in);
  if (start >= 0 && std::fseek(in, start, SEEK_SET) == 0) {
    return readTwice(in, start, nullptr, region, receiver);
  }
  errno = 0;
  std::FILE* const copy = std::tmpfile();
  if (copy == nullptr) {
    return failed({}, LogFault::Kind::CopyFailed, errno);
  }
  std::setvbuf(copy, nullptr, _IONBF, 0);
  const LogReading reading = readTwice(in, 0, copy, region, receiver);
  std::fclose(copy);
  return reading;
}

}  // namespace

LogReading readCallLog(const char* fileName, std::FILE* standardInput, std::optional<Region> region,
                       CallReceiver receiver) {
  if (std::strcmp(fileName, "-") == 0) {
    return readStream(standardInput, region, receiver);
  }
  errno = 0;
  std::FILE* const in = std::fopen(fileName, "rb");
  if (in == nullptr) {
    return failed({}, LogFault::Kind::CannotOpen, errno);
  }
  const LogReading reading = readStream(in, region, receiver);
  std::fclose(in);
  return reading;
}

}  // namespace tarivo

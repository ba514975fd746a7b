#include "call_log/call_log.h"

#include <fcntl.h>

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
  reading.faults.add(reading.fault);
  return reading;
}

LogReading withFaults(LogReading reading, const LogFaultList& faults) {
  reading.faults = faults;
  if (faults.any()) {
    reading.fault = faults.listed(0);
  }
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

std::optional<Region> regionTiedWith(const std::array<std::uint64_t, PrefectureCount>& callsFrom,
                                     Region chosen) {
  std::array<std::uint64_t, RegionCount> callsIn{};
  for (const Prefecture prefecture : allPrefectures()) {
    callsIn[index(menuRegionOf(prefecture))] += callsFrom[index(prefecture)];
  }
  for (const Region region : allRegions()) {
    if (region != chosen && callsIn[index(region)] == callsIn[index(chosen)]) {
      return region;
    }
  }
  return std::nullopt;
}

namespace {

// How many calls are read before the receiver begins: without a region given, the region of
// most of them is the one first taken.
constexpr std::size_t FirstCalls = 16;

using CallsFrom = std::array<std::uint64_t, PrefectureCount>;

// The encoding of the bytes checked so far: UTF-16 when they began with its mark, else UTF-8
// while they all are.
LogEncoding encodingOf(const Utf8Check& check, const LogBytes& bytes) {
  switch (bytes.utf16()) {
    case ByteOrderMark::Utf16LittleEndian:
      return LogEncoding::Utf16LittleEndian;
    case ByteOrderMark::Utf16BigEndian:
      return LogEncoding::Utf16BigEndian;
    case ByteOrderMark::None:
    case ByteOrderMark::Utf8:
      break;
  }
  return check.valid() ? LogEncoding::Utf8 : LogEncoding::ShiftJis;
}

// True when the reading stopped at a fault after which nothing of the log is read, not even
// to decide its encoding: a line too long to be read to its end.
bool stoppedForGood(const LogFaultList& faults) {
  for (std::size_t at = 0; at < faults.listedCount(); ++at) {
    if (faults.listed(at).kind == LogFault::Kind::LineTooLong) {
      return true;
    }
  }
  return false;
}

// What one reading of the calls gave: the faults of its records and the one that stopped
// it, if any, and the region the receiver began with.
struct CallsRead {
  LogFaultList faults;
  Region region = Region::Hokkaido;
};

// Reads the calls with `reader` and hands them over, counting where they are made from in
// `callsFrom`. The receiver begins with `region`, or without one with the region of most of
// the FirstCalls calls read first; those are held until it begins, and each call after them
// is handed over as it is read. (Handing every call over in batches of 16 saved nothing: the
// bill benchmark's whole bill took 0.1% fewer instructions without them; benchmarks/SPEED.md.)
CallsRead readCalls(CallReader& reader, std::optional<Region> region, CallReceiver receiver,
                    CallsFrom& callsFrom) {
  std::array<LoggedCall, FirstCalls> calls{};
  std::size_t count = 0;
  std::optional<Region> begun;
  LogFaultList faults;
  for (;;) {
    const CallReader::Step step = reader.next();
    if (step == CallReader::Step::FaultyRecord) {
      faults.add(reader.fault());
      continue;
    }
    if (step == CallReader::Step::Call) {
      ++callsFrom[index(reader.call().call.calling)];
      if (begun) {
        receiver.add(reader.call());
        continue;
      }
      calls[count++] = reader.call();
      if (count < calls.size()) {
        continue;
      }
    }
    if (!begun) {
      begun = region ? *region : regionOfMostCalls(callsFrom);
      receiver.begin(*begun);
      for (std::size_t at = 0; at < count; ++at) {
        receiver.add(calls[at]);
      }
    }
    if (step == CallReader::Step::Fault) {
      faults.add(reader.fault());
    }
    if (step != CallReader::Step::Call) {
      return {faults, *begun};
    }
  }
}

// `in` read from `start`, and copied to `copy` (when given) for another reading.
LogReading readLog(std::FILE* in, long start, std::FILE* copy, std::optional<Region> region,
                   CallReceiver receiver) {
  LogReading reading;
  reading.regionInferred = !region;
  // The first reading: the bytes checked, and the calls read in the encoding the first block
  // tells (Shift-JIS for certain where it is not UTF-8) and priced for the region given or
  // the one of most of the first calls. Nearly always both hold for the whole log, and this
  // is the only reading.
  Utf8Check check;
  CallsFrom callsFrom{};
  LogEncoding firstEncoding = LogEncoding::Utf8;
  CallsRead first;
  {
    LogBytes bytes(in, &check, copy);
    bytes.buffered();
    firstEncoding = encodingOf(check, bytes);
    if (!bytes.readFailed() && (check.valid() || !check.beganWithByteOrderMark())) {
      CallReader reader(bytes, firstEncoding, CallReader::Reading::Calls);
      first = readCalls(reader, region, receiver, callsFrom);
      if (stoppedForGood(first.faults)) {
        return withFaults(reading, first.faults);
      }
    }
    // The rest of the log, for its encoding (and the copy).
    if (copy == nullptr) {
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
  reading.encoding = firstEncoding == LogEncoding::Utf16LittleEndian ||
                             firstEncoding == LogEncoding::Utf16BigEndian
                         ? firstEncoding
                     : check.valid() ? LogEncoding::Utf8
                                     : LogEncoding::ShiftJis;
  if (!check.valid() && check.beganWithByteOrderMark()) {
    reading.fault.kind = LogFault::Kind::NotUtf8AfterMark;
    reading.fault.encoding = reading.encoding;
    reading.fault.line = check.firstBadLine();
    reading.faults.add(reading.fault);
    return reading;
  }
  std::FILE* const source = copy != nullptr ? copy : in;
  const auto backToStart = [&] {
    errno = 0;
    return std::fseek(source, copy != nullptr ? 0 : start, SEEK_SET) == 0;
  };
  // Where the first reading took the wrong encoding, the calls are counted again, in either.
  if (reading.encoding != firstEncoding && !region) {
    if (!backToStart()) {
      return failed(reading, LogFault::Kind::ReadFailed, errno);
    }
    LogBytes bytes(source);
    CallReader counter(bytes, std::nullopt, CallReader::Reading::CallingPlaces);
    callsFrom.fill(0);
    for (CallReader::Step step = counter.next();
         step == CallReader::Step::Call || step == CallReader::Step::FaultyRecord;
         step = counter.next()) {
      if (step == CallReader::Step::Call) {
        ++callsFrom[index(counter.callingPrefecture())];
      }
    }
  }
  reading.region = region ? *region : regionOfMostCalls(callsFrom);
  if (!region) {
    reading.regionTiedWith = regionTiedWith(callsFrom, reading.region);
  }
  if (reading.encoding == firstEncoding && (first.faults.any() || reading.region == first.region)) {
    return withFaults(reading, first.faults);  // the first reading stands
  }

  // Read again, from the start: the calls in the log's encoding, for its region.
  if (!backToStart()) {
    return failed(reading, LogFault::Kind::ReadFailed, errno);
  }
  LogBytes bytes(source);
  CallReader reader(bytes, reading.encoding, CallReader::Reading::Calls);
  CallsFrom recounted{};  // not wanted: the region is known by now
  return withFaults(reading, readCalls(reader, reading.region, receiver, recounted).faults);
}

// The log of a stream open for reading: read again from where it stands, or copied to a
// temporary file for another reading.
LogReading readStream(std::FILE* in, std::optional<Region> region, CallReceiver receiver) {
  // The log is read in blocks of its own: the streams need no buffers.
  std::setvbuf(in, nullptr, _IONBF, 0);
  const long start = std::ftell(in);
  if (start >= 0 && std::fseek(in, start, SEEK_SET) == 0) {
    return readLog(in, start, nullptr, region, receiver);
  }
  errno = 0;
  std::FILE* const copy = std::tmpfile();
  if (copy == nullptr) {
    return failed({}, LogFault::Kind::CopyFailed, errno);
  }
  std::setvbuf(copy, nullptr, _IONBF, 0);
  const LogReading reading = readLog(in, 0, copy, region, receiver);
  std::fclose(copy);
  return reading;
}

}  // namespace

LogReading readCallLog(const char* fileName, std::FILE* standardInput, std::optional<Region> region,
                       CallReceiver receiver) {
  if (std::strcmp(fileName, "-") == 0) {
    // A closed standard input cannot be read (and its descriptor would be the temporary
    // file's, were one opened).
    const int descriptor = fileno(standardInput);
    if (descriptor >= 0 && fcntl(descriptor, F_GETFD) == -1) {
      return failed({}, LogFault::Kind::ReadFailed, errno);
    }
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

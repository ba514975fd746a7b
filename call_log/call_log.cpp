#include "call_log/call_log.h"

#include <cerrno>
#include <cstring>

#include "call_log/log_bytes.h"
#include "geography/menu_regions.h"

namespace tarivo {
namespace {

// A stream opened here, closed when it goes.
class OwnedStream {
 public:
  explicit OwnedStream(std::FILE* stream) : stream_(stream) {}
  ~OwnedStream() {
    if (stream_ != nullptr) {
      std::fclose(stream_);
    }
  }
  OwnedStream(const OwnedStream&) = delete;
  OwnedStream& operator=(const OwnedStream&) = delete;

  std::FILE* get() const { return stream_; }

 private:
  std::FILE* stream_;
};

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

LogReading readCallLog(const char* fileName, std::FILE* standardInput, std::optional<Region> region,
                       CallReceiver& receiver) {
  LogReading reading;
  const bool fromStandardInput = std::strcmp(fileName, "-") == 0;
  errno = 0;
  const OwnedStream opened(fromStandardInput ? nullptr : std::fopen(fileName, "rb"));
  std::FILE* const in = fromStandardInput ? standardInput : opened.get();
  if (in == nullptr) {
    return failed(reading, LogFault::Kind::CannotOpen, errno);
  }
  // The log is read in blocks of its own: the streams need no buffers.
  std::setvbuf(in, nullptr, _IONBF, 0);

  // Can the log be read again from here?
  const long start = std::ftell(in);
  const bool rewindable = start >= 0 && std::fseek(in, start, SEEK_SET) == 0;
  errno = 0;
  const OwnedStream copy(rewindable ? nullptr : std::tmpfile());
  if (!rewindable) {
    if (copy.get() == nullptr) {
      return failed(reading, LogFault::Kind::CopyFailed, errno);
    }
    std::setvbuf(copy.get(), nullptr, _IONBF, 0);
  }

  // First pass: the encoding, and where the calls are made from.
  Utf8Check check;
  std::array<std::uint64_t, PrefectureCount> callsFrom{};
  {
    LogBytes bytes(in, &check, copy.get());
    if (!region) {
      CallReader counter(bytes, std::nullopt, CallReader::Reading::CallingPlaces);
      while (counter.next() == CallReader::Step::Call) {
        ++callsFrom[index(counter.callingPrefecture())];
      }
    }
    bytes.drain();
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
  std::FILE* const source = rewindable ? in : copy.get();
  errno = 0;
  if (std::fseek(source, rewindable ? start : 0, SEEK_SET) != 0) {
    return failed(reading, LogFault::Kind::ReadFailed, errno);
  }
  LogBytes bytes(source);
  CallReader reader(bytes, reading.encoding, CallReader::Reading::Calls);
  receiver.begin(reading.region);
  for (;;) {
    switch (reader.next()) {
      case CallReader::Step::Call:
        receiver.add(reader.call());
        continue;
      case CallReader::Step::End:
        return reading;
      case CallReader::Step::Fault:
        reading.fault = reader.fault();
        return reading;
    }
  }
}

}  // namespace tarivo

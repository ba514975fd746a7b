// Reads arbitrary bytes as a log of calls, and only reads them (no bills, which make the
// whole-run target, call_log_fuzzer, some hundred times slower): the log is read twice, from a
// stream that can be read again and from one that cannot, and the readings are held to
// fuzz/log_reading.h. The first byte, when it is odd, gives the home region (byte 1 names
// it); the rest is the log.

#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/log_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarivo;
  std::optional<Region> region;
  if (size > 1 && (data[0] & 1u) != 0) {
    region = regionFromNumber(1 + data[1] % RegionCount);
  }
  const std::size_t skipped = std::min<std::size_t>(size, 2);
  std::string log(reinterpret_cast<const char*>(data) + skipped, size - skipped);
  fuzzing::checkedReading(log, region);
  return 0;
}

// Judges the answer scanners against the C library's formatted scan. The same bytes are
// read answer by answer with scanInteger and with fscanf("%15d"), and again with scanReal
// and with fscanf("%lf"), the rest of each line being dropped after every answer as the
// dialogue drops it. Every scan must give the same outcome and the same value (bit for bit,
// any NaN matching any NaN) and leave the stream at the same place. Two departures are
// deliberate, and are checked exactly instead of being skipped:
//   - an integer beyond int is given whole, where the C library wraps it to 32 bits;
//   - a real scan that fails inside the word "nan", "inf" or "infinity" gives back the
//     character that stopped it, where the C library consumes it.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "dialogue/answer_scanner.h"

namespace {

using tarivo::IntegerScan;
using tarivo::RealScan;
using tarivo::ScanOutcome;

// The answers as two streams over the same bytes: ours and the C library's.
class TwoReaders {
 public:
  TwoReaders(const std::uint8_t* data, std::size_t size)
      : bytes_(data, data + size), ours_(open()), theirs_(open()) {}
  ~TwoReaders() {
    std::fclose(ours_);
    std::fclose(theirs_);
  }
  TwoReaders(const TwoReaders&) = delete;
  TwoReaders& operator=(const TwoReaders&) = delete;

  std::FILE* ours() const { return ours_; }
  std::FILE* theirs() const { return theirs_; }
  const std::vector<char>& bytes() const { return bytes_; }

 private:
  std::FILE* open() {
    // fmemopen wants a buffer it may write to; it only reads this one.
    return fmemopen(bytes_.data(), bytes_.size(), "r");
  }

  std::vector<char> bytes_;
  std::FILE* ours_;
  std::FILE* theirs_;
};

[[noreturn]] void differs(const char* what, long position) {
  std::fprintf(stderr, "the scanner differs from fscanf: %s, at byte %ld\n", what, position);
  std::abort();
}

ScanOutcome outcomeOf(int converted) {
  return converted == EOF ? ScanOutcome::EndOfInput
         : converted == 0 ? ScanOutcome::NoNumber
                          : ScanOutcome::Number;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when the bytes a failed real scan took from `start` to `stop` are white space, an
// optional sign and at least one letter: the scan stopped inside a word.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from `start` to `stop`, as named
bool stoppedInsideWord(const std::vector<char>& bytes, long start, long stop) {
  long at = start;
  while (at < stop && isSpace(bytes[at])) {
    ++at;
  }
  if (at < stop && (bytes[at] == '+' || bytes[at] == '-')) {
    ++at;
  }
  if (at == stop) {
    return false;
  }
  for (; at < stop; ++at) {
    if (!isLetter(bytes[at])) {
      return false;
    }
  }
  return true;
}

// The rest of the line, as the dialogue once dropped it with the C library.
void dropRestOfLineWithScanf(std::FILE* in) {
  if (std::fscanf(in, "%*[^\n]") == EOF) {
    return;
  }
  std::fgetc(in);
}

// Drops the rest of the line on both streams, which must then stand at the same place.
void nextAnswer(const TwoReaders& readers) {
  tarivo::dropRestOfLine(readers.ours());
  dropRestOfLineWithScanf(readers.theirs());
  if (std::ftell(readers.ours()) != std::ftell(readers.theirs())) {
    differs("position after the rest of the line", std::ftell(readers.ours()));
  }
}

void compareIntegerScans(const std::uint8_t* data, std::size_t size) {
  const TwoReaders readers(data, size);
  for (;;) {
    const long start = std::ftell(readers.ours());
    const IntegerScan scan = tarivo::scanInteger(readers.ours());
    int value = 0;
    const int converted = std::fscanf(readers.theirs(), "%15d", &value);
    if (scan.outcome != outcomeOf(converted)) {
      differs("outcome of an integer", start);
    }
    if (std::ftell(readers.ours()) != std::ftell(readers.theirs())) {
      differs("position after an integer", start);
    }
    if (scan.outcome == ScanOutcome::Number) {
      const bool fitsInt = scan.value >= std::numeric_limits<int>::min() &&
                           scan.value <= std::numeric_limits<int>::max();
      // Beyond int the C library keeps the low 32 bits; the scanner keeps the whole value.
      if (static_cast<int>(scan.value) != value) {
        differs(fitsInt ? "integer value" : "integer beyond int", start);
      }
    }
    if (scan.outcome == ScanOutcome::EndOfInput) {
      return;
    }
    nextAnswer(readers);
  }
}

void compareRealScans(const std::uint8_t* data, std::size_t size) {
  const TwoReaders readers(data, size);
  for (;;) {
    const long start = std::ftell(readers.ours());
    const RealScan scan = tarivo::scanReal(readers.ours());
    double value = 0.0;
    const int converted = std::fscanf(readers.theirs(), "%lf", &value);
    if (scan.outcome != outcomeOf(converted)) {
      differs("outcome of a real", start);
    }
    const long ourStop = std::ftell(readers.ours());
    const long theirStop = std::ftell(readers.theirs());
    const bool insideWord = scan.outcome == ScanOutcome::NoNumber &&
                            stoppedInsideWord(readers.bytes(), start, ourStop) &&
                            ourStop < static_cast<long>(size);
    if (insideWord) {
      // The C library consumed the character that stopped the word; the scanner gave it back.
      if (theirStop != ourStop + 1) {
        differs("position after a failed word", start);
      }
      std::fseek(readers.theirs(), ourStop, SEEK_SET);
    } else if (ourStop != theirStop) {
      differs("position after a real", start);
    }
    if (scan.outcome == ScanOutcome::Number) {
      const bool bothNan = scan.value != scan.value && value != value;
      if (!bothNan &&
          std::bit_cast<std::uint64_t>(scan.value) != std::bit_cast<std::uint64_t>(value)) {
        differs("real value", start);
      }
    }
    if (scan.outcome == ScanOutcome::EndOfInput) {
      return;
    }
    nextAnswer(readers);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  compareIntegerScans(data, size);
  compareRealScans(data, size);
  return 0;
}

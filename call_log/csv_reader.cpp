#include "call_log/csv_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarivo {
namespace {

// Collects the bytes of one field, into its place in the record if it is kept.
class FieldText {
 public:
  explicit FieldText(std::array<char, CsvRecord::FieldCapacity>* place) : place_(place) {}

  void append(unsigned char byte) {
    if (place_ != nullptr && size_ < place_->size()) {
      (*place_)[size_] = static_cast<char>(byte);
    }
    ++size_;
  }

  void append(std::span<const unsigned char> bytes) {
    if (place_ != nullptr && size_ < place_->size()) {
      std::memcpy(place_->data() + size_, bytes.data(),
                  std::min(bytes.size(), place_->size() - size_));
    }
    size_ += bytes.size();
  }

  std::size_t size() const { return size_; }

 private:
  std::array<char, CsvRecord::FieldCapacity>* place_;
  std::size_t size_ = 0;
};

// The bytes that end an unquoted field, or are out of place in it, with either separator.
using StopBytes = std::array<bool, 256>;
constexpr StopBytes stopBytes(char separator) {
  StopBytes ends{};
  for (const char byte : {separator, '\n', '\r', '"'}) {
    ends[static_cast<unsigned char>(byte)] = true;
  }
  return ends;
}
constexpr StopBytes CommaStops = stopBytes(',');
constexpr StopBytes TabStops = stopBytes('\t');

// A run of bytes whose stops (the bytes that end an unquoted field or are out of place in
// it) are found together, as the bits of one word. Against looking at each byte, the whole
// bill takes 2.7% fewer instructions (bill benchmark: 290 million, 298 million byte by byte;
// `--bill` of 18,300 calls: 2.9%; cachegrind, Release; benchmarks/SPEED.md).
constexpr std::size_t RunSize = 64;

// The stops among the RunSize bytes from `run`: bit i set for run[i].
std::uint64_t stopsIn(const unsigned char* run, unsigned char separator, const StopBytes& stops_) {
#if defined(__SSE2__)
  (void)stops_;
  // Sixteen bytes at a time, each compared with the four stops at once.
  const __m128i comma = _mm_set1_epi8(static_cast<char>(separator));
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i quote = _mm_set1_epi8('"');
  std::uint64_t stops = 0;
  for (std::size_t at = 0; at < RunSize; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run + at));
    const __m128i found = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, lineFeed)),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, quote)));
    stops |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(found))} << at;
  }
  return stops;
#else
  (void)separator;
  std::uint64_t stops = 0;
  for (std::size_t at = 0; at < RunSize; ++at) {
    stops |= std::uint64_t{stops_[run[at]]} << at;
  }
  return stops;
#endif
}

}  // namespace

CsvReader::CsvReader(LogBytes& bytes) : bytes_(bytes), stops_(&CommaStops) {}

bool CsvReader::skipByteOrderMark() {
  // The first block holds the first three bytes, unless the log is shorter.
  const std::span<const unsigned char> start = bytes_.buffered();
  if (start.size() >= 3 && start[0] == 0xef && start[1] == 0xbb && start[2] == 0xbf) {
    bytes_.take(3);
    return true;
  }
  return false;
}

CsvReader::Outcome CsvReader::next(CsvRecord& record, const Kept& kept) {
  if (!bytes_.peek()) {
    return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::End;
  }
  record.line_ = line_;
  // Against copying every record's fields, the whole bill takes 4.5% fewer instructions (bill
  // benchmark: 290 million, 303 million copying; `--bill` of 18,300 calls: 4.7%; cachegrind,
  // Release; benchmarks/SPEED.md).
  if (readInPlace(record, kept)) {
    return Outcome::Record;
  }
  return readCopying(record, kept);
}

bool CsvReader::readInPlace(CsvRecord& record, const Kept& kept) {
  const std::span<const unsigned char> bytes = bytes_.buffered();
  const char* const text = reinterpret_cast<const char*>(bytes.data());
  std::size_t fieldStart = 0;
  std::uint64_t position = 0;
  bool blank = true;
  enum class Step { NextField, RecordRead, NotInPlace };
  // At a comma, a line end or a quote.
  const auto stopAt = [&](std::size_t at) {
    const unsigned char byte = bytes[at];
    if (byte == '"') {
      return Step::NotInPlace;
    }
    // A field ends.
    const std::size_t size = at - fieldStart;
    if (position < CsvRecord::KeptColumns) {
      const bool keep = kept[position];
      record.fields_[position] =
          keep ? std::string_view(text + fieldStart, std::min(size, CsvRecord::FieldCapacity))
               : std::string_view();
      record.overlong_[position] = keep && size > CsvRecord::FieldCapacity;
    }
    blank = blank && size == 0;
    ++position;
    if (byte == separator_) {
      fieldStart = at + 1;
      return Step::NextField;
    }
    // And the record with it: CR LF, LF or a lone CR.
    std::size_t end = at + 1;
    if (byte == '\r') {
      if (end == bytes.size()) {
        return Step::NotInPlace;  // an LF may begin the next block
      }
      if (bytes[end] == '\n') {
        ++end;
      }
    }
    record.fieldCount_ = position;
    record.blank_ = blank;
    bytes_.take(end);
    ++line_;
    return Step::RecordRead;
  };
  std::size_t at = 0;
  for (; bytes.size() - at >= RunSize; at += RunSize) {
    for (std::uint64_t stops = stopsIn(bytes.data() + at, separator_, *stops_); stops != 0;
         stops &= stops - 1) {
      const Step step = stopAt(at + static_cast<std::size_t>(std::countr_zero(stops)));
      if (step != Step::NextField) {
        return step == Step::RecordRead;
      }
    }
  }
  for (; at < bytes.size(); ++at) {
    if (!(*stops_)[bytes[at]]) {
      continue;
    }
    const Step step = stopAt(at);
    if (step != Step::NextField) {
      return step == Step::RecordRead;
    }
  }
  return false;
}

std::string_view CsvReader::firstLine() {
  const std::span<const unsigned char> bytes = bytes_.buffered();
  const auto isLineEnd = [](unsigned char byte) { return byte == '\n' || byte == '\r'; };
  const auto begin = std::find_if_not(bytes.begin(), bytes.end(), isLineEnd);
  const auto end = std::find_if(begin, bytes.end(), isLineEnd);
  return {reinterpret_cast<const char*>(bytes.data()) + (begin - bytes.begin()),
          static_cast<std::size_t>(end - begin)};
}

void CsvReader::setSeparator(LogSeparator separator) {
  separator_ = static_cast<unsigned char>(separator);
  stops_ = separator == LogSeparator::Tab ? &TabStops : &CommaStops;
}

CsvReader::Outcome CsvReader::readCopying(CsvRecord& record, const Kept& kept) {
  record.fieldCount_ = 0;
  record.blank_ = true;
  // The bytes of the record's line taken so far, against MaximumLogLineBytes.
  std::uint64_t lineBytes = 0;
  const auto tooLong = [&](std::uint64_t more) {
    lineBytes += more;
    return lineBytes > MaximumLogLineBytes;
  };

  for (std::uint64_t position = 0;; ++position) {
    const bool keep = position < CsvRecord::KeptColumns && kept[position];
    FieldText text(keep ? &record.copies_[position] : nullptr);
    faultPosition_ = position;
    if (bytes_.peek() == '"') {
      bytes_.take(1);
      for (;;) {
        const std::optional<unsigned char> byte = bytes_.get();
        if (!byte) {
          return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::UnclosedQuote;
        }
        if (*byte == '"') {
          if (bytes_.peek() != '"') {
            break;  // the closing quote
          }
          bytes_.take(1);
        } else if (*byte == '\n' || (*byte == '\r' && bytes_.peek() != '\n')) {
          ++line_;
          lineBytes = 0;
        }
        if (tooLong(1)) {
          return Outcome::LineTooLong;
        }
        text.append(*byte);
      }
      const std::optional<unsigned char> after = bytes_.peek();
      if (after && *after != separator_ && *after != '\n' && *after != '\r') {
        return Outcome::TextAfterQuote;
      }
    } else {
      // The bytes up to the next comma, line end or quote, a block at a time.
      for (;;) {
        const std::span<const unsigned char> bytes = bytes_.buffered();
        const auto stop = std::find_if(bytes.begin(), bytes.end(),
                                       [&](unsigned char byte) { return (*stops_)[byte]; });
        const auto count = static_cast<std::size_t>(stop - bytes.begin());
        if (tooLong(count)) {
          return Outcome::LineTooLong;
        }
        text.append(bytes.first(count));
        bytes_.take(count);
        if (stop != bytes.end() || bytes.empty()) {
          break;
        }
      }
      if (bytes_.peek() == '"') {
        return Outcome::StrayQuote;
      }
    }

    ++record.fieldCount_;
    if (text.size() > 0) {
      record.blank_ = false;
    }
    if (position < CsvRecord::KeptColumns) {
      record.fields_[position] =
          keep ? std::string_view(record.copies_[position].data(),
                                  std::min(text.size(), CsvRecord::FieldCapacity))
               : std::string_view();
      record.overlong_[position] = keep && text.size() > CsvRecord::FieldCapacity;
    }
    const std::optional<unsigned char> after = bytes_.get();
    if (!after) {
      return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::Record;
    }
    if (*after == separator_) {
      if (tooLong(1)) {
        return Outcome::LineTooLong;
      }
      continue;
    }
    if (*after == '\r' && bytes_.peek() == '\n') {
      bytes_.take(1);
    }
    ++line_;
    return Outcome::Record;
  }
}

}  // namespace tarivo

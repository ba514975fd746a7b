#include "call_log/csv_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarivo {
namespace {

constexpr int End = LogBytes::End;

// Collects the bytes of one field, into its place in the record if it is kept.
class FieldText {
 public:
  explicit FieldText(std::array<char, CsvRecord::FieldCapacity>* place) : place_(place) {}

  void append(int byte) {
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

// The bytes that end an unquoted field, or are out of place in it.
constexpr std::array<bool, 256> EndsUnquoted = [] {
  std::array<bool, 256> ends{};
  for (const unsigned char byte : {',', '\n', '\r', '"'}) {
    ends[byte] = true;
  }
  return ends;
}();

bool endsUnquoted(unsigned char byte) {
  return EndsUnquoted[byte];
}

// The bytes of an eight-byte word below '-' (0x2d), among them every byte that ends an
// unquoted field or is out of place in it: the high bit of each such byte, and no other
// bit, is set in the mask. Adding 0x53 to the low seven bits of a byte sets its high bit
// when they are 0x2d or more, and cannot carry into the next byte.
std::uint64_t bytesBelowDash(std::uint64_t word) {
  constexpr std::uint64_t Ones = 0x0101010101010101u;
  constexpr std::uint64_t Lows = Ones * 0x7f;
  constexpr std::uint64_t Highs = Ones * 0x80;
  return ~(((word & Lows) + Ones * (0x80 - '-')) | word) & Highs;
}

}  // namespace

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
  if (bytes_.peek() == End) {
    return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::End;
  }
  record.line_ = line_;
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
    if (byte == ',') {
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
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time, the few below '-' looked at one by one.
    for (; bytes.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + at, sizeof word);
      for (std::uint64_t below = bytesBelowDash(word); below != 0; below &= below - 1) {
        const std::size_t byte = at + static_cast<std::size_t>(std::countr_zero(below)) / 8;
        if (!endsUnquoted(bytes[byte])) {
          continue;
        }
        const Step step = stopAt(byte);
        if (step != Step::NextField) {
          return step == Step::RecordRead;
        }
      }
    }
  }
  for (; at < bytes.size(); ++at) {
    if (!endsUnquoted(bytes[at])) {
      continue;
    }
    const Step step = stopAt(at);
    if (step != Step::NextField) {
      return step == Step::RecordRead;
    }
  }
  return false;
}

CsvReader::Outcome CsvReader::readCopying(CsvRecord& record, const Kept& kept) {
  record.fieldCount_ = 0;
  record.blank_ = true;

  for (std::uint64_t position = 0;; ++position) {
    const bool keep = position < CsvRecord::KeptColumns && kept[position];
    FieldText text(keep ? &record.copies_[position] : nullptr);
    faultPosition_ = position;
    if (bytes_.peek() == '"') {
      bytes_.take(1);
      for (;;) {
        const int byte = bytes_.get();
        if (byte == End) {
          return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::UnclosedQuote;
        }
        if (byte == '"') {
          if (bytes_.peek() != '"') {
            break;  // the closing quote
          }
          bytes_.take(1);
        } else if (byte == '\n' || (byte == '\r' && bytes_.peek() != '\n')) {
          ++line_;
        }
        text.append(byte);
      }
      const int after = bytes_.peek();
      if (after != ',' && after != '\n' && after != '\r' && after != End) {
        return Outcome::TextAfterQuote;
      }
    } else {
      // The bytes up to the next comma, line end or quote, a block at a time.
      for (;;) {
        const std::span<const unsigned char> bytes = bytes_.buffered();
        const auto stop = std::find_if(bytes.begin(), bytes.end(), endsUnquoted);
        const auto count = static_cast<std::size_t>(stop - bytes.begin());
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
    const int after = bytes_.get();
    if (after == ',') {
      continue;
    }
    if (after == End) {
      return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::Record;
    }
    if (after == '\r' && bytes_.peek() == '\n') {
      bytes_.take(1);
    }
    ++line_;
    return Outcome::Record;
  }
}

}  // namespace tarivo

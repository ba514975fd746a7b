#include "call_log/csv_reader.h"

#include <algorithm>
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
  record.fieldCount_ = 0;
  record.blank_ = true;

  for (std::uint64_t position = 0;; ++position) {
    const bool keep = position < CsvRecord::KeptColumns && kept[position];
    FieldText text(keep ? &record.fields_[position] : nullptr);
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
      record.sizes_[position] = keep ? std::min(text.size(), CsvRecord::FieldCapacity) : 0;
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

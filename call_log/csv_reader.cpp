#include "call_log/csv_reader.h"

#include <algorithm>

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

  std::size_t size() const { return size_; }

 private:
  std::array<char, CsvRecord::FieldCapacity>* place_;
  std::size_t size_ = 0;
};

}  // namespace

int CsvReader::get() {
  if (pendingCount_ > 0) {
    return pending_[--pendingCount_];
  }
  return bytes_.get();
}

bool CsvReader::takeLineEnd(int byte) {
  if (byte == '\r') {
    const int next = get();
    if (next != '\n') {
      unget(next);
    }
  } else if (byte != '\n') {
    return false;
  }
  ++line_;
  return true;
}

bool CsvReader::skipByteOrderMark() {
  const int first = get();
  const int second = get();
  const int third = get();
  if (first == 0xef && second == 0xbb && third == 0xbf) {
    return true;
  }
  // Not a mark: the bytes are read again, in order.
  unget(third);
  unget(second);
  unget(first);
  return false;
}

CsvReader::Outcome CsvReader::next(CsvRecord& record, const Kept& kept) {
  int byte = get();
  if (byte == End) {
    return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::End;
  }
  record.line_ = line_;
  record.fieldCount_ = 0;
  record.blank_ = true;
  record.sizes_.fill(0);
  record.overlong_.reset();

  for (std::uint64_t position = 0;; ++position) {
    const bool keep = position < CsvRecord::KeptColumns && kept[position];
    FieldText text(keep ? &record.fields_[position] : nullptr);
    faultPosition_ = position;
    if (byte == '"') {
      for (;;) {
        byte = get();
        if (byte == End) {
          return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::UnclosedQuote;
        }
        if (byte == '"') {
          byte = get();
          if (byte != '"') {
            break;  // the closing quote; `byte` follows it
          }
        } else if (byte == '\n') {
          ++line_;
        } else if (byte == '\r') {
          const int next = get();
          unget(next);
          if (next != '\n') {
            ++line_;
          }
        }
        text.append(byte);
      }
      if (byte != ',' && byte != '\n' && byte != '\r' && byte != End) {
        return Outcome::TextAfterQuote;
      }
    } else {
      while (byte != ',' && byte != '\n' && byte != '\r' && byte != End) {
        if (byte == '"') {
          return Outcome::StrayQuote;
        }
        text.append(byte);
        byte = get();
      }
    }

    ++record.fieldCount_;
    if (text.size() > 0) {
      record.blank_ = false;
    }
    if (keep) {
      record.sizes_[position] = std::min(text.size(), CsvRecord::FieldCapacity);
      record.overlong_[position] = text.size() > CsvRecord::FieldCapacity;
    }
    if (byte == ',') {
      byte = get();
      continue;
    }
    if (byte == End) {
      return bytes_.readFailed() ? Outcome::ReadFailed : Outcome::Record;
    }
    takeLineEnd(byte);
    return Outcome::Record;
  }
}

}  // namespace tarivo

// Reads CSV (RFC 4180) record by record, in constant memory: fields separated by commas (or
// tabs, as told),
// records ended by CR LF, LF or a lone CR; a field in double quotes may hold commas, line
// ends and doubled double quotes (""), which stand for one. A record begins on the line of
// its first byte; a quoted line end inside it moves the lines of the records after it on.
//
// Only the fields at the positions asked for are kept, each up to FieldCapacity bytes (a
// longer one is kept cut short and marked); the others are read and counted, whatever their
// length. A record that lies wholly in the block of bytes read and has no quoted field, as
// nearly every record of a log does, is read in place: its fields are views of the block.
// Any other is copied into the record. Either way, a record's fields stay valid until the
// next record is read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "call_log/log_bytes.h"
#include "call_log/log_field.h"

namespace tarivo {

class CsvRecord {
 public:
  // The fields kept: the first KeptColumns positions at most.
  static constexpr std::size_t KeptColumns = 64;
  static constexpr std::size_t FieldCapacity = MaximumLogFieldBytes;

  // The line (from 1) on which the record begins.
  std::uint64_t line() const { return line_; }
  // How many fields it has, kept or not.
  std::uint64_t fieldCount() const { return fieldCount_; }
  // True when every field is empty: an empty line, or only commas.
  bool blank() const { return blank_; }

  // The kept field at the position (from 0); empty where the record has no field there or
  // it was not kept.
  std::string_view field(std::size_t position) const {
    if (position >= fieldCount_) {
      return {};
    }
    return fields_[position];
  }
  // True when the field at the position was kept and was longer than FieldCapacity, and is
  // cut short.
  bool overlong(std::size_t position) const {
    return position < fieldCount_ && overlong_[position];
  }

 private:
  friend class CsvReader;

  std::uint64_t line_ = 0;
  std::uint64_t fieldCount_ = 0;
  bool blank_ = true;
  // The kept fields, in the block read or in copies_; empty for the others.
  std::array<std::string_view, KeptColumns> fields_{};
  std::array<bool, KeptColumns> overlong_{};
  // The kept fields of a record that is not read in place.
  std::array<std::array<char, FieldCapacity>, KeptColumns> copies_{};
};

class CsvReader {
 public:
  // Which of the first KeptColumns positions to keep.
  using Kept = std::array<bool, CsvRecord::KeptColumns>;

  enum class Outcome {
    Record,          // a record was read
    End,             // no record is left
    ReadFailed,      // the bytes could not be read
    StrayQuote,      // a double quote inside a field that does not begin with one
    TextAfterQuote,  // something other than a comma or a line end after a closing quote
    UnclosedQuote,   // the log ends inside a quoted field
    LineTooLong,     // a line holds more than MaximumLogLineBytes bytes
  };

  explicit CsvReader(LogBytes& bytes);

  // Skips a UTF-8 byte order mark, if the bytes begin with one; true when there was one.
  // Call before the first record.
  bool skipByteOrderMark();

  // The first line of the bytes not yet read, as much of it as the block read holds (without
  // its line end).
  std::string_view firstLine();

  // Fields are separated by commas unless told otherwise.
  void setSeparator(LogSeparator separator);

  // Reads the next record into `record`, keeping the fields at the positions set in `kept`.
  // With a fault, the record's line is the line on which the faulty record begins, and
  // faultPosition() the position of the field at fault.
  Outcome next(CsvRecord& record, const Kept& kept);

  std::uint64_t faultPosition() const { return faultPosition_; }
  // With Outcome::ReadFailed: why (an errno value).
  int readError() const { return bytes_.readError(); }

 private:
  // Reads the next record in place if it lies wholly in the bytes buffered and has no
  // quotes; false, with nothing taken, if not.
  bool readInPlace(CsvRecord& record, const Kept& kept);
  // Reads the next record, a byte or a run of bytes at a time, copying the kept fields.
  Outcome readCopying(CsvRecord& record, const Kept& kept);

  LogBytes& bytes_;
  unsigned char separator_ = ',';
  const std::array<bool, 256>* stops_;  // the bytes that end an unquoted field
  std::uint64_t line_ = 1;
  std::uint64_t faultPosition_ = 0;
};

}  // namespace tarivo

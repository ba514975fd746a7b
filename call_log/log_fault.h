// Why a log of calls cannot be read, with where: the line of the record and the column at
// fault, and the value that could not be read. A fault holds a copy of that value, so it can
// be printed after the log is closed. Printed as one line:
//   calls.csv:17: called_prefecture: 都道府県名が分かりません: '大坂' (大阪府?)
// A log's faults are listed together: the first MostListed, one line each, and how many
// more there are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "answer_text/call_length.h"
#include "answer_text/names.h"
#include "base/fixed_list.h"
#include "base/fixed_string.h"
#include "calendar/moment_reader.h"
#include "call_log/log_field.h"
#include "encodings/spelling.h"
#include "encodings/text_encoding.h"

namespace tarivo {

// The encoding a log is read in: UTF-8, Shift-JIS, or UTF-16 with its byte order mark (read
// as UTF-8: call_log/log_bytes.h).
enum class LogEncoding { Utf8, ShiftJis, Utf16LittleEndian, Utf16BigEndian };

// The encoding its values are read in.
constexpr Encoding textEncoding(LogEncoding encoding) {
  return encoding == LogEncoding::ShiftJis ? Encoding::ShiftJis : Encoding::Utf8;
}

// The columns of a log that the program reads.
enum class LogColumn : std::uint8_t {
  Start,              // start: the date and time the call began
  CallingPrefecture,  // calling_prefecture
  CalledPrefecture,   // called_prefecture
  Line,               // line: the kind of line called
  Seconds,            // seconds: the length of the call
  Distance,           // distance (optional): 近距離 or それ以外, for fixed lines
  CalledGroup,        // called_group (optional): the company group of a called mobile
  PhsNetwork,         // phs_network (optional): 依存網 or 独自網, for PHS
  Date,               // date: the day the call began, with time instead of start
  Time,               // time: the time of day the call began, with date
};
constexpr int LogColumnCount = 10;

// The column's name in a log's header: start, calling_prefecture ...
const char* logColumnName(LogColumn column);
// The column's other name, in Japanese: 開始日時, 発信地 ... (in the program's text encoding,
// and in UTF-8).
const char* logColumnJapaneseName(LogColumn column);
const Spelling& logColumnJapaneseSpelling(LogColumn column);
// True for the columns that every log must have besides its start (or its date and time):
// the prefectures, the line and the length.
bool isRequired(LogColumn column);

struct LogFault {
  enum class Kind {
    None,
    CannotOpen,        // the file cannot be opened (errorNumber)
    ReadFailed,        // the file cannot be read (errorNumber)
    CopyFailed,        // standard input cannot be kept in a temporary file (errorNumber)
    NoCalls,           // no header, or no record after it
    NotUtf8AfterMark,  // begins with a byte order mark (`encoding`'s), but `line` is not in
                       // that encoding
    LineTooLong,       // `line` is longer than MaximumLogLineBytes: nothing after it is read
    TooManyColumns,    // the header has more columns than are read
    MissingHeader,     // the first record has a date in it: it is a call, not a header
    MissingColumn,     // the header lacks required columns: `column` the first, `columns`
                       // all (the header as `value`, and the `encoding` it was read in)
    StartAndDateTime,  // the header names start and date or time: `columns` those it names
    DuplicateColumn,   // the header names `column` twice
    FieldCount,        // the record has `fields` fields, the header `expectedFields`
    StrayQuote,        // a double quote inside an unquoted field
    TextAfterQuote,    // text after the closing quote of a field
    UnclosedQuote,     // the file ends inside a quoted field
    FieldTooLong,      // longer than the bytes kept of a field
    WrongEncoding,     // UTF-8 text in a log read as Shift-JIS
    Name,              // a prefecture or a kind of line (nameFault)
    Length,            // a call length that cannot be read (lengthFault)
    LengthAboveMaximum,
    NotADateTime,  // a start that is not a date and a time
    Moment,        // a date and time that do not exist or are not supported (momentFault)
    Detail,        // a value of distance, called_group or phs_network
    TooManyCalls,  // more calls than the totals are made for
    Refused,       // a value refused before, past the faults listed: only counted
  };
  Kind kind = Kind::None;
  std::uint64_t line = 0;           // 0: the fault is the file's, not a line's
  std::optional<LogColumn> column;  // the column at fault, when it is one the program reads
  // The column's name as the log's header writes it (通話時間 where the header says so).
  FixedString<MaximumLogFieldBytes + 1> columnWord;
  FixedList<LogColumn, 10> columns;  // with MissingColumn and StartAndDateTime
  std::uint64_t position = 0;        // else the field's position from 0, for faults of fields
  std::uint64_t fields = 0;
  std::uint64_t expectedFields = 0;
  int errorNumber = 0;
  NameFault nameFault;
  LengthFault lengthFault = LengthFault::None;
  MomentFault momentFault = MomentFault::Unreadable;
  LogEncoding encoding = LogEncoding::Utf8;
  LogSeparator separator = LogSeparator::Comma;  // with MissingColumn

  // The value at fault, cut to the bytes a field keeps.
  std::string_view value() const { return {value_.data(), valueSize_}; }
  void keepValue(std::string_view value);

  bool any() const { return kind != Kind::None; }

 private:
  std::array<char, MaximumLogFieldBytes> value_{};
  std::size_t valueSize_ = 0;
};

// The most calls one log may hold: every total stays far inside 64 bits below it.
constexpr std::uint64_t MaximumLogCalls = 2'147'483'647;

// The faults of a log, in the order they were found: the first MostListed kept, the others
// only counted.
class LogFaultList {
 public:
  static constexpr std::size_t MostListed = 20;

  void add(const LogFault& fault) {
    if (count_ < MostListed) {
      listed_[count_] = fault;
    }
    ++count_;
  }
  bool any() const { return count_ > 0; }
  std::uint64_t count() const { return count_; }
  std::size_t listedCount() const { return count_ < MostListed ? count_ : MostListed; }
  const LogFault& listed(std::size_t at) const { return listed_[at]; }

 private:
  std::array<LogFault, MostListed> listed_{};
  std::uint64_t count_ = 0;
};

// Writes the name of a log as given, safely, in the program's text encoding: "-" is 標準入力.
void printLogName(std::FILE* out, const char* fileName);
// The same into `text` (a name too long for it is written as a phrase that says so).
void logNameText(const char* fileName, char* text, std::size_t size);

// Writes the fault as one line, ended, in the program's text encoding: the file's name as
// given ("-" is 標準入力), the line, the column, and what is wrong.
void printLogFault(std::FILE* out, const char* fileName, const LogFault& fault);

// Writes the faults listed, one line each, and then, when there are more, one line that
// says how many: ...ほかに誤りのある記録が10件あります
void printLogFaults(std::FILE* out, const char* fileName, const LogFaultList& faults);

}  // namespace tarivo

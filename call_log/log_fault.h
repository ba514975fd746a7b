// Why a log of calls cannot be read, with where: the line of the record and the column at
// fault, and the value that could not be read. A fault holds a copy of that value, so it can
// be printed after the log is closed. Printed as one line:
//   calls.csv:17: called_prefecture: 都道府県名が分かりません: '大坂' (大阪府?)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "calendar/moment_reader.h"
#include "answer_text/call_length.h"
#include "answer_text/names.h"

namespace tarivo {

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
};
constexpr int LogColumnCount = 8;

// The column's name in a log's header: start, calling_prefecture ...
const char* logColumnName(LogColumn column);
// True for the columns that every log must have.
bool isRequired(LogColumn column);

struct LogFault {
  enum class Kind {
    None,
    CannotOpen,        // the file cannot be opened (errorNumber)
    ReadFailed,        // the file cannot be read (errorNumber)
    CopyFailed,        // standard input cannot be kept in a temporary file (errorNumber)
    NoCalls,           // no header, or no record after it
    NotUtf8AfterMark,  // begins with a UTF-8 byte order mark, but `line` is not UTF-8
    TooManyColumns,    // the header has more columns than are read
    MissingColumn,     // the header lacks a required `column`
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
  };
  Kind kind = Kind::None;
  std::uint64_t line = 0;           // 0: the fault is the file's, not a line's
  std::optional<LogColumn> column;  // the column at fault, when it is one the program reads
  std::uint64_t position = 0;       // else the field's position from 0, for faults of fields
  std::uint64_t fields = 0;
  std::uint64_t expectedFields = 0;
  int errorNumber = 0;
  NameFault nameFault;
  LengthFault lengthFault = LengthFault::None;
  MomentFault momentFault = MomentFault::Unreadable;

  // The value at fault, cut to the bytes a field keeps.
  std::string_view value() const { return {value_.data(), valueSize_}; }
  void keepValue(std::string_view value);

  bool any() const { return kind != Kind::None; }

 private:
  std::array<char, 256> value_{};
  std::size_t valueSize_ = 0;
};

// The most calls one log may hold: every total stays far inside 64 bits below it.
constexpr std::uint64_t MaximumLogCalls = 2'147'483'647;

// The bytes of a field that a log's column may hold.
constexpr std::size_t MaximumLogFieldBytes = 256;

// Writes the name of a log as given, safely, in the program's text encoding: "-" is 標準入力.
void printLogName(std::FILE* out, const char* fileName);

// Writes the fault as one line, ended, in the program's text encoding: the file's name as
// given ("-" is 標準入力), the line, the column, and what is wrong.
void printLogFault(std::FILE* out, const char* fileName, const LogFault& fault);

}  // namespace tarivo

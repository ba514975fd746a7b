// Reads the calls of a log, record by record: the header, which names the columns in any
// order, then one call per record. Column names are matched in any ASCII case, blanks
// (spaces and tabs) around them left out; columns of other names are ignored; a column the
// program reads may appear once. Values lose the blanks around them. Records with nothing
// in any field (empty lines) are skipped. Every other record has as many fields as the
// header and gives one call, or the fault that stops the reading.
//
// The values:
//   start               YYYY-MM-DD HH:MM, with :SS if wanted, T allowed instead of the
//                       blank (1999-12-23T21:30:05); Japan time; 1970-01-01 to 2050-12-31
//   calling_prefecture, called_prefecture
//                       a prefecture's name, as the command line reads it (answer_text/names.h)
//   line                a kind of line called, likewise (一般加入電話, 携帯電話, PHS ...)
//   seconds             a length as the command line reads it, rounded up to the half
//                       second; above 0 and no longer than MaximumCallSeconds
//   distance            optional: 近距離 or それ以外
//   called_group        optional: a company group's name as the report's rows name it
//                       (NTTドコモ, セルラー, IDO(日本移動通信) ...)
//   phs_network         optional: 依存網 or 独自網 (依存網PHS and 独自網PHS too)
// An optional column's value may be empty (not known); where it is given it must be one of
// those, whatever the kind of line of the call.
//
// The log's encoding is decided before it is read (see call_log/call_log.h). In a log read
// as Shift-JIS a value in UTF-8 is a fault. In a log read as UTF-8 only UTF-8 names can
// match: no name's Shift-JIS spelling is well-formed UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "call_log/csv_reader.h"
#include "call_log/log_bytes.h"
#include "call_log/log_fault.h"
#include "call_log/reading_cache.h"
#include "answer_text/names.h"
#include "geography/geography.h"
#include "tariff/logged_call.h"

namespace tarivo {

enum class LogEncoding { Utf8, ShiftJis };

// The values of the optional columns, in either encoding; nothing for any other text.
std::optional<Distance> readDistance(std::string_view text);
std::optional<CompanyGroup> readCalledGroup(std::string_view text);
std::optional<PhsNetwork> readPhsNetwork(std::string_view text);

class CallReader {
 public:
  // What is read of each record.
  enum class Reading {
    Calls,          // every column: whole calls
    CallingPlaces,  // the calling prefecture alone, to count where calls are made from
  };

  // `encoding` is the log's; without one (while it is not yet known) values are taken in
  // either encoding.
  CallReader(LogBytes& bytes, std::optional<LogEncoding> encoding, Reading reading);

  enum class Step {
    Call,   // a call was read: call(), or callingPrefecture() when counting
    End,    // no record is left
    Fault,  // fault() says why
  };

  // Reads the header, skipping a UTF-8 byte order mark before it and empty lines, and then
  // each record in turn.
  Step next();

  const LoggedCall& call() const { return call_; }
  Prefecture callingPrefecture() const { return call_.call.calling; }
  const LogFault& fault() const { return fault_; }
  // True when the log began with a UTF-8 byte order mark.
  bool hadByteOrderMark() const { return byteOrderMark_; }

 private:
  bool readHeader();
  Step readRecord();
  Step refuse(LogFault::Kind kind);
  Step refuseValue(LogFault::Kind kind, LogColumn column, std::string_view value);
  Step csvFault(CsvReader::Outcome outcome);
  bool readFullStart(std::string_view text, Moment& start);
  // True when the log is read as Shift-JIS and the text is UTF-8 (and not ASCII).
  bool inWrongEncoding(std::string_view text) const;
  // The value of a name or a detail: from the texts read before, or read now by `read`
  // and kept. Nothing, with the fault noted, when the text is in the wrong encoding or
  // `read` refuses it (noting why).
  template <typename Value, int SetBits, typename Read>
  std::optional<Value> readRemembered(ReadingCache<Value, SetBits>& cache, LogColumn column,
                                      std::string_view text, Read read);
  // The value a name or a detail reads as, or nothing with the fault noted.
  template <typename Value>
  std::optional<Value> nameOrRefuse(const NameReading<Value>& reading, LogColumn column,
                                    std::string_view text);
  template <typename Value>
  std::optional<Value> detailOrRefuse(std::optional<Value> value, LogColumn column,
                                      std::string_view text);

  CsvReader csv_;
  std::optional<LogEncoding> encoding_;
  Reading reading_;
  bool started_ = false;
  bool byteOrderMark_ = false;
  CsvRecord record_;
  CsvReader::Kept kept_{};
  std::uint64_t headerFields_ = 0;
  // The position of each column read, by LogColumn.
  std::array<std::optional<std::uint64_t>, LogColumnCount> positions_{};
  // The column read at each position kept.
  std::array<LogColumn, CsvRecord::KeptColumns> columnAt_{};
  std::uint64_t calls_ = 0;
  LoggedCall call_{};  // the call read last
  LogFault fault_;
  // The day of the last start written in full (YYYY-MM-DD), and a moment on it.
  class LastStartDay {
   public:
    // `start` begins with the day.
    LastStartDay(std::string_view start, Moment on) : moment(on) {
      std::memcpy(&yearMonth_, start.data(), sizeof yearMonth_);
      std::memcpy(&day_, start.data() + sizeof yearMonth_, sizeof day_);
    }
    // True when the start, at least ten bytes long, begins with the day.
    bool sameDay(std::string_view start) const {
      std::uint64_t yearMonth;
      std::uint16_t day;
      std::memcpy(&yearMonth, start.data(), sizeof yearMonth);
      std::memcpy(&day, start.data() + sizeof yearMonth, sizeof day);
      return yearMonth == yearMonth_ && day == day_;
    }

    Moment moment;

   private:
    std::uint64_t yearMonth_;  // YYYY-MM-
    std::uint16_t day_;        // DD
  };
  std::optional<LastStartDay> lastStartDay_;
  // The names and the words of the optional columns read so far: room for every prefecture
  // in two spellings, and for the few words of the other columns.
  ReadingCache<Prefecture, 9> prefectures_;
  ReadingCache<DestinationKind, 4> lines_;
  ReadingCache<Distance, 4> distances_;
  ReadingCache<CompanyGroup, 4> groups_;
  ReadingCache<PhsNetwork, 4> phsNetworks_;
};

}  // namespace tarivo

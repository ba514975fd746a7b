// Reads the calls of a log, record by record: the header, which names the columns in any
// order, then one call per record. Each column has an English name and a Japanese one
// (start or 開始日時 ...: logColumnName, logColumnJapaneseName); they are matched in any case,
// full-width letters and digits as their ASCII, blanks (spaces, tabs, ideographic spaces)
// around them left out. Columns of other names are ignored; a column the program reads may
// appear once. A header that lacks a column names those wanted; a first record with a date
// in it is taken for a call with no header before it. Values lose the blanks around them.
// Records with nothing in any field (empty lines) are skipped. Every other record has as
// many fields as the header and gives one call, or the fault of that record, after which
// the next records are read; faults of the file itself (its CSV, its reading) stop it.
//
// The values:
//   start               a date and a time: YYYY-MM-DD HH:MM, with :SS if wanted, T allowed
//                       instead of the blank (1999-12-23T21:30:05), / instead of -, the
//                       month, the day and the hour with one digit (1999/12/3 9:05), or
//                       1999年12月23日 21:30; Japan time; 1970-01-01 to 2050-12-31
//   date, time          instead of start: the date and the time in two columns
//   calling_prefecture, called_prefecture
//                       a prefecture's name, as the command line reads it (answer_text/names.h)
//   line                a kind of line called, likewise (一般加入電話, 携帯電話, PHS ...)
//   seconds             a length as the command line reads it (75, 1:15, 0:01:15, 2分,
//                       1時間2分3秒 ...), rounded up to the half second; above 0 and no
//                       longer than MaximumCallSeconds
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
#include <optional>
#include <string_view>

#include "answer_text/names.h"
#include "call_log/csv_reader.h"
#include "call_log/log_bytes.h"
#include "call_log/log_fault.h"
#include "call_log/reading_cache.h"
#include "geography/geography.h"
#include "tariff/logged_call.h"
#include "text/characters.h"
#include "text/encoded_text.h"

namespace tarivo {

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
    Call,          // a call was read: call(), or callingPrefecture() when counting
    End,           // no record is left
    FaultyRecord,  // the record is faulty, fault() says why; the records after it can be read
    Fault,         // the reading stops; fault() says why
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
  // Keeps the names of the header read as the fault's value.
  void keepHeader();
  Step readRecord();
  Step refuse(LogFault::Kind kind);
  Step refuseValue(LogFault::Kind kind, LogColumn column, std::string_view value);
  Step csvFault(CsvReader::Outcome outcome);
  // Reads the start of the call, or notes the fault (in `column`) and gives false.
  bool readStart(std::string_view text, LogColumn column);
  // The same with the values of the date and the time columns.
  bool readStartFromDateAndTime(std::string_view date, std::string_view time);
  // True when the log is read as Shift-JIS and the text is UTF-8 (and not ASCII). Asked of
  // every start and length: defined here, to be inlined.
  bool inWrongEncoding(std::string_view text) const {
    return encoding_ == LogEncoding::ShiftJis && !isAscii(text) && isValidUtf8(text);
  }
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
  bool stopped_ = false;  // by a fault after which nothing is read
  std::uint64_t faultyRecords_ = 0;
  bool byteOrderMark_ = false;
  LogSeparator separator_ = LogSeparator::Comma;
  CsvRecord record_;
  CsvReader::Kept kept_{};
  std::uint64_t headerFields_ = 0;
  bool startFromDateAndTime_ = false;  // no start column: the date's and the time's instead
  // The position of each column read, by LogColumn.
  std::array<std::optional<std::uint64_t>, LogColumnCount> positions_{};
  // The name of each column read, as the header writes it.
  std::array<FixedString<MaximumLogFieldBytes + 1>, LogColumnCount> headerWords_{};
  // The column read at each position kept.
  std::array<LogColumn, CsvRecord::KeptColumns> columnAt_{};
  std::uint64_t calls_ = 0;
  LoggedCall call_{};  // the call read last
  LogFault fault_;
  LastDay lastDay_;  // of the last start written in full
  // The names and the words of the optional columns read so far: room for every prefecture
  // in two spellings, and for the few words of the other columns.
  ReadingCache<Prefecture, 9> prefectures_;
  ReadingCache<DestinationKind, 4> lines_;
  ReadingCache<Distance, 4> distances_;
  ReadingCache<CompanyGroup, 4> groups_;
  ReadingCache<PhsNetwork, 4> phsNetworks_;
  // The texts of names and details refused so far: past the faults listed, a record that
  // repeats one is refused at the cost of a good one.
  ReadingCache<bool, 4> refusedTexts_;

  // True while the faults of records are still listed (with what they say), not only counted.
  bool listsFaults() const { return faultyRecords_ < LogFaultList::MostListed; }
};

}  // namespace tarivo

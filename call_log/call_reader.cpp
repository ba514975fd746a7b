#include "call_log/call_reader.h"

#include <algorithm>
#include <string_view>

#include "answer_text/call_length.h"
#include "answer_text/name_table.h"
#include "answer_text/names.h"
#include "answer_text/outside_text.h"
#include "calendar/moment_reader.h"
#include "calendar/national_holidays.h"
#include "calendar/texts.h"
#include "encodings/spelling.h"
#include "tariff/registry.h"
#include "tariff/types.h"
#include "text/characters.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace tarivo {
namespace {

// The values of the optional columns, each by its spellings.
template <typename Value>
struct DetailWord {
  Value value;
  Spelling word;
};

constexpr DetailWord<Distance> DistanceWords[] = {
    {Distance::Short, SPELLING("近距離")},
    {Distance::Other, SPELLING("それ以外")},
};

constexpr DetailWord<PhsNetwork> PhsNetworkWords[] = {
    {PhsNetwork::Dependent, SPELLING("依存網")},
    {PhsNetwork::Dependent, SPELLING("依存網PHS")},
    {PhsNetwork::Own, SPELLING("独自網")},
    {PhsNetwork::Own, SPELLING("独自網PHS")},
};

// The value the text spells, in any width, kana or case (text/fold.h); nothing when it spells
// none. A text spelled as the word is (nearly every one) is found without folding.
template <typename Value, typename Words, typename WordOf, typename ValueOf>
std::optional<Value> wordValue(const Words& words, std::string_view text, WordOf wordOf,
                               ValueOf valueOf) {
  for (const auto& word : words) {
    if (wordOf(word).spelledBy(text)) {
      return valueOf(word);
    }
  }
  const Encoding encoding = encodingOf(text);
  const FoldedText key = nameKey(text, encoding);
  for (const auto& word : words) {
    if (key == nameKey(wordOf(word), encoding)) {
      return valueOf(word);
    }
  }
  return std::nullopt;
}

template <typename Value, std::size_t Count>
std::optional<Value> detailValue(const DetailWord<Value> (&words)[Count], std::string_view text) {
  return wordValue<Value>(
      words, text, [](const DetailWord<Value>& word) -> const Spelling& { return word.word; },
      [](const DetailWord<Value>& word) { return word.value; });
}

// True when the column's name, in English or in Japanese, is the one given in a header: in
// any case and width, with blanks around it, in hiragana or katakana alike (text/fold.h).
bool namesColumn(std::string_view given, Encoding encoding, LogColumn column) {
  const FoldedText name = nameKey(given, encoding);
  return name.view() == logColumnName(column) ||
         name == nameKey(logColumnJapaneseSpelling(column), encoding);
}

// The separator of a log's fields, found from its first line (as much of it as the first
// block holds): a tab where the line has more tabs than commas, else a comma.
LogSeparator separatorOf(std::string_view line) {
  const auto tabs = std::count(line.begin(), line.end(), '\t');
  const auto commas = std::count(line.begin(), line.end(), ',');
  return tabs > commas ? LogSeparator::Tab : LogSeparator::Comma;
}

// True when the text begins with a date: four digits and -, / or 年.
bool beginsWithDate(std::string_view text) {
  text = trimmed(text);
  if (text.size() < 5 || !isAllDigits(bytesAt(text, 0, 4))) {
    return false;
  }
  const std::string_view after(text.data() + 4, text.size() - 4);
  const auto beginsWith = [&](std::string_view word) {
    return after.size() >= word.size() && std::equal(word.begin(), word.end(), after.begin());
  };
  return after.front() == '-' || after.front() == '/' ||
         beginsWith(calendar_texts::YearWord.text) ||
         beginsWith(calendar_texts::YearWord.utf8Bytes());
}

}  // namespace

std::optional<Distance> readDistance(std::string_view text) {
  return detailValue(DistanceWords, text);
}

std::optional<CompanyGroup> readCalledGroup(std::string_view text) {
  // As the report's rows name the groups (" NTTドコモの携帯").
  return wordValue<CompanyGroup>(
      allGroups(), text, [](CompanyGroup group) -> const Spelling& { return groupSpelling(group); },
      [](CompanyGroup group) { return group; });
}

std::optional<PhsNetwork> readPhsNetwork(std::string_view text) {
  return detailValue(PhsNetworkWords, text);
}

CallReader::CallReader(LogBytes& bytes, std::optional<LogEncoding> encoding, Reading reading)
    : csv_(bytes), encoding_(encoding), reading_(reading) {}

CallReader::Step CallReader::refuse(LogFault::Kind kind) {
  fault_.kind = kind;
  return Step::Fault;
}

CallReader::Step CallReader::refuseValue(LogFault::Kind kind, LogColumn column,
                                         std::string_view value) {
  fault_.line = record_.line();
  fault_.column = column;
  fault_.keepValue(value);
  return refuse(kind);
}

CallReader::Step CallReader::csvFault(CsvReader::Outcome outcome) {
  fault_.line = record_.line();
  fault_.position = csv_.faultPosition();
  for (int column = 0; column < LogColumnCount; ++column) {
    if (positions_[column] == csv_.faultPosition()) {
      fault_.column = static_cast<LogColumn>(column);
    }
  }
  switch (outcome) {
    case CsvReader::Outcome::ReadFailed:
      fault_.line = 0;
      fault_.column.reset();
      fault_.errorNumber = csv_.readError();
      return refuse(LogFault::Kind::ReadFailed);
    case CsvReader::Outcome::StrayQuote:
      return refuse(LogFault::Kind::StrayQuote);
    case CsvReader::Outcome::TextAfterQuote:
      return refuse(LogFault::Kind::TextAfterQuote);
    case CsvReader::Outcome::UnclosedQuote:
      return refuse(LogFault::Kind::UnclosedQuote);
    case CsvReader::Outcome::LineTooLong:
      fault_.column.reset();
      return refuse(LogFault::Kind::LineTooLong);
    case CsvReader::Outcome::Record:
    case CsvReader::Outcome::End:
      break;
  }
  return refuse(LogFault::Kind::ReadFailed);
}

void CallReader::keepHeader() {
  // The names as given, separated by commas, as much of them as a fault keeps.
  std::array<char, MaximumLogFieldBytes> header{};
  std::size_t size = 0;
  for (std::uint64_t position = 0; position < headerFields_ && size < header.size(); ++position) {
    if (position > 0) {
      header[size++] = static_cast<char>(separator_);
    }
    const std::string_view name = record_.field(position);
    const std::size_t count = std::min(name.size(), header.size() - size);
    std::copy_n(name.begin(), count, header.begin() + static_cast<std::ptrdiff_t>(size));
    size += count;
  }
  fault_.keepValue(std::string_view(header.data(), size));
}

bool CallReader::readHeader() {
  byteOrderMark_ = csv_.skipByteOrderMark();
  separator_ = separatorOf(csv_.firstLine());
  csv_.setSeparator(separator_);
  CsvReader::Kept all;
  all.fill(true);
  CsvReader::Outcome outcome;
  do {
    outcome = csv_.next(record_, all);
  } while (outcome == CsvReader::Outcome::Record && record_.blank());
  if (outcome == CsvReader::Outcome::End) {
    refuse(LogFault::Kind::NoCalls);
    return false;
  }
  if (outcome != CsvReader::Outcome::Record) {
    csvFault(outcome);
    return false;
  }
  fault_.line = record_.line();
  headerFields_ = record_.fieldCount();
  if (headerFields_ > CsvRecord::KeptColumns) {
    refuse(LogFault::Kind::TooManyColumns);
    return false;
  }
  for (std::uint64_t position = 0; position < headerFields_; ++position) {
    if (record_.overlong(position)) {
      continue;
    }
    const std::string_view name = record_.field(position);
    const Encoding encoding = encoding_ ? textEncoding(*encoding_) : encodingOf(name);
    for (int column = 0; column < LogColumnCount; ++column) {
      if (!namesColumn(name, encoding, static_cast<LogColumn>(column))) {
        continue;
      }
      if (positions_[column]) {
        fault_.column = static_cast<LogColumn>(column);
        refuse(LogFault::Kind::DuplicateColumn);
        return false;
      }
      positions_[column] = position;
    }
  }
  // The start, or else a date and a time; not both.
  const auto has = [&](LogColumn column) { return positions_[static_cast<int>(column)]; };
  if (has(LogColumn::Start) && (has(LogColumn::Date) || has(LogColumn::Time))) {
    for (const LogColumn column : {LogColumn::Start, LogColumn::Date, LogColumn::Time}) {
      if (has(column)) {
        fault_.columns.push_back(column);
      }
    }
    refuse(LogFault::Kind::StartAndDateTime);
    return false;
  }
  startFromDateAndTime_ = !has(LogColumn::Start) && has(LogColumn::Date) && has(LogColumn::Time);
  // Every column missing, in the order of LogColumn (the start, or the date or the time,
  // first).
  FixedList<LogColumn, LogColumnCount> missing;
  if (!has(LogColumn::Start) && !startFromDateAndTime_) {
    missing.push_back(has(LogColumn::Date)   ? LogColumn::Time
                      : has(LogColumn::Time) ? LogColumn::Date
                                             : LogColumn::Start);
  }
  for (int column = 0; column < LogColumnCount; ++column) {
    if (!positions_[column] && isRequired(static_cast<LogColumn>(column))) {
      missing.push_back(static_cast<LogColumn>(column));
    }
  }
  if (!missing.empty()) {
    for (std::uint64_t position = 0; position < headerFields_; ++position) {
      if (beginsWithDate(record_.field(position))) {
        refuse(LogFault::Kind::MissingHeader);
        return false;
      }
    }
    fault_.column = missing.front();
    fault_.columns = missing;
    fault_.encoding = encoding_.value_or(LogEncoding::Utf8);
    fault_.separator = separator_;
    keepHeader();
    refuse(LogFault::Kind::MissingColumn);
    return false;
  }
  // The header's own words for the columns, to name them in the faults of records.
  for (int column = 0; column < LogColumnCount; ++column) {
    if (positions_[column]) {
      headerWords_[column] =
          FixedString<MaximumLogFieldBytes + 1>(trimmed(record_.field(*positions_[column])));
    }
  }
  if (!startFromDateAndTime_) {
    // A start given, the date and the time are not read.
    positions_[static_cast<int>(LogColumn::Date)].reset();
    positions_[static_cast<int>(LogColumn::Time)].reset();
  }
  fault_.line = 0;
  for (int column = 0; column < LogColumnCount; ++column) {
    const bool wanted = reading_ == Reading::Calls ||
                        static_cast<LogColumn>(column) == LogColumn::CallingPrefecture;
    if (positions_[column] && wanted) {
      kept_[*positions_[column]] = true;
      columnAt_[*positions_[column]] = static_cast<LogColumn>(column);
    }
  }
  return true;
}

namespace {

// True for the faults of one record, after which the records that follow can still be read.
bool isFaultOfARecord(LogFault::Kind kind) {
  switch (kind) {
    case LogFault::Kind::FieldCount:
    case LogFault::Kind::FieldTooLong:
    case LogFault::Kind::WrongEncoding:
    case LogFault::Kind::Name:
    case LogFault::Kind::Length:
    case LogFault::Kind::LengthAboveMaximum:
    case LogFault::Kind::NotADateTime:
    case LogFault::Kind::Moment:
    case LogFault::Kind::Detail:
    case LogFault::Kind::Refused:
      return true;
    default:
      return false;
  }
}

}  // namespace

CallReader::Step CallReader::next() {
  if (stopped_) {
    return Step::Fault;  // nothing is read after a fault that stops the reading
  }
  if (!started_) {
    started_ = true;
    if (!readHeader()) {
      stopped_ = true;
      return Step::Fault;
    }
  }
  if (fault_.any()) {
    fault_ = LogFault{};  // the fault of the record before
  }
  const Step step = readRecord();
  if (step == Step::Fault && fault_.column && fault_.columns.empty()) {
    fault_.columnWord = headerWords_[static_cast<int>(*fault_.column)];
  }
  if (step == Step::Fault) {
    if (isFaultOfARecord(fault_.kind)) {
      ++faultyRecords_;
      return Step::FaultyRecord;
    }
    stopped_ = true;
  }
  return step;
}

template <typename Value, int SetBits, typename Read>
std::optional<Value> CallReader::readRemembered(ReadingCache<Value, SetBits>& cache,
                                                LogColumn column, std::string_view text,
                                                Read read) {
  if (const std::optional<Value> known = cache.find(text)) {
    return known;  // read before, in this log's encoding
  }
  if (!listsFaults() && refusedTexts_.find(text)) {
    // Refused before, and this fault is only counted: not read again.
    refuseValue(LogFault::Kind::Refused, column, text);
    return std::nullopt;
  }
  if (inWrongEncoding(text)) {
    refuseValue(LogFault::Kind::WrongEncoding, column, text);
    return std::nullopt;
  }
  const std::optional<Value> value = read(text);
  if (value) {
    cache.keep(text, *value);
  } else {
    refusedTexts_.keep(text, true);
  }
  return value;
}

template <typename Value>
std::optional<Value> CallReader::nameOrRefuse(const NameReading<Value>& reading, LogColumn column,
                                              std::string_view text) {
  if (!reading.read()) {
    fault_.nameFault = reading.fault;
    refuseValue(LogFault::Kind::Name, column, text);
    return std::nullopt;
  }
  return reading.value;
}

template <typename Value>
std::optional<Value> CallReader::detailOrRefuse(std::optional<Value> value, LogColumn column,
                                                std::string_view text) {
  if (!value) {
    refuseValue(LogFault::Kind::Detail, column, text);
  }
  return value;
}

CallReader::Step CallReader::readRecord() {
  CsvReader::Outcome outcome;
  do {
    outcome = csv_.next(record_, kept_);
  } while (outcome == CsvReader::Outcome::Record && record_.blank());
  if (outcome == CsvReader::Outcome::End) {
    if (calls_ == 0 && faultyRecords_ == 0 && reading_ == Reading::Calls) {
      return refuse(LogFault::Kind::NoCalls);
    }
    return Step::End;
  }
  if (outcome != CsvReader::Outcome::Record) {
    return csvFault(outcome);
  }
  if (record_.fieldCount() != headerFields_) {
    fault_.line = record_.line();
    fault_.fields = record_.fieldCount();
    fault_.expectedFields = headerFields_;
    return refuse(LogFault::Kind::FieldCount);
  }
  if (calls_ == MaximumLogCalls) {
    fault_.line = record_.line();
    return refuse(LogFault::Kind::TooManyCalls);
  }

  // The values, left to right, written into the call in place (the header names every
  // column a call needs).
  call_.line = CalledLine{};
  for (std::uint64_t position = 0; position < headerFields_; ++position) {
    if (!kept_[position]) {
      continue;
    }
    const LogColumn column = columnAt_[position];
    if (record_.overlong(position)) {
      return refuseValue(LogFault::Kind::FieldTooLong, column, record_.field(position));
    }
    const std::string_view text = trimmed(record_.field(position));
    // A value in UTF-8 in a log read as Shift-JIS is refused before it is read. The quick
    // readings below take only ASCII, or texts read before, and so skip that check.
    switch (column) {
      case LogColumn::Start:
        if (!readStart(text, column)) {
          return Step::Fault;
        }
        break;
      case LogColumn::Date:
      case LogColumn::Time:
        break;  // read together after the loop
      case LogColumn::CallingPrefecture:
      case LogColumn::CalledPrefecture: {
        const std::optional<Prefecture> prefecture =
            readRemembered(prefectures_, column, text, [&](std::string_view name) {
              return nameOrRefuse(readPrefecture(name, listsFaults()), column, name);
            });
        if (!prefecture) {
          return Step::Fault;
        }
        (column == LogColumn::CallingPrefecture ? call_.call.calling : call_.call.called) =
            *prefecture;
        break;
      }
      case LogColumn::Line: {
        const std::optional<DestinationKind> line =
            readRemembered(lines_, column, text, [&](std::string_view name) {
              return nameOrRefuse(readLine(name, listsFaults()), column, name);
            });
        if (!line) {
          return Step::Fault;
        }
        call_.line.kind = *line;
        break;
      }
      case LogColumn::Seconds: {
        if (inWrongEncoding(text)) {
          return refuseValue(LogFault::Kind::WrongEncoding, column, text);
        }
        const LengthReading reading = readCallLength(text);
        if (reading.fault != LengthFault::None) {
          fault_.lengthFault = reading.fault;
          return refuseValue(LogFault::Kind::Length, column, text);
        }
        if (!isPricedLength(reading.duration)) {
          return refuseValue(LogFault::Kind::LengthAboveMaximum, column, text);
        }
        call_.call.duration = reading.duration;
        break;
      }
      case LogColumn::Distance:
      case LogColumn::CalledGroup:
      case LogColumn::PhsNetwork: {
        if (text.empty()) {
          break;
        }
        bool known = false;
        if (column == LogColumn::Distance) {
          call_.line.distance =
              readRemembered(distances_, column, text, [&](std::string_view word) {
                return detailOrRefuse(readDistance(word), column, word);
              });
          known = call_.line.distance.has_value();
        } else if (column == LogColumn::CalledGroup) {
          call_.line.group = readRemembered(groups_, column, text, [&](std::string_view word) {
            return detailOrRefuse(readCalledGroup(word), column, word);
          });
          known = call_.line.group.has_value();
        } else {
          call_.line.phsNetwork =
              readRemembered(phsNetworks_, column, text, [&](std::string_view word) {
                return detailOrRefuse(readPhsNetwork(word), column, word);
              });
          known = call_.line.phsNetwork.has_value();
        }
        if (!known) {
          return Step::Fault;
        }
        break;
      }
    }
  }

  if (startFromDateAndTime_ && reading_ == Reading::Calls &&
      !readStartFromDateAndTime(
          trimmed(record_.field(*positions_[static_cast<int>(LogColumn::Date)])),
          trimmed(record_.field(*positions_[static_cast<int>(LogColumn::Time)])))) {
    return Step::Fault;
  }

  ++calls_;
  return Step::Call;
}

bool CallReader::readStart(std::string_view text, LogColumn column) {
  // Only a date and a time: not `now`, nor a day of the week or a kind of day.
  if (inWrongEncoding(text)) {
    refuseValue(LogFault::Kind::WrongEncoding, column, text);
    return false;
  }
  const MomentReading reading = readMoment(text, UnixTime{}, &lastDay_);
  if (reading.moment && reading.moment->named() == Moment::Day::Date && !reading.present) {
    call_.start = *reading.moment;
    return true;
  }
  if (!reading.moment && reading.fault != MomentFault::Unreadable &&
      reading.fault != MomentFault::MissingDay) {
    fault_.momentFault = reading.fault;
    refuseValue(LogFault::Kind::Moment, column, text);
    return false;
  }
  refuseValue(LogFault::Kind::NotADateTime, column, text);
  return false;
}

bool CallReader::readStartFromDateAndTime(std::string_view date, std::string_view time) {
  // The date, a blank and the time, read as a start.
  std::array<char, 2 * CsvRecord::FieldCapacity + 1> start;
  std::size_t size = 0;
  for (const std::string_view part : {date, time}) {
    if (part.empty()) {
      continue;
    }
    if (size > 0) {
      start[size++] = ' ';
    }
    std::copy(part.begin(), part.end(), start.begin() + static_cast<std::ptrdiff_t>(size));
    size += part.size();
  }
  // Read by the general reader: the quick one, called from here too, would no longer be
  // inlined where a start column is read, as it is worth being.
  if (readStart(std::string_view(start.data(), size), LogColumn::Date)) {
    return true;
  }
  // A fault of the time named in its column.
  const bool timeAtFault =
      fault_.kind == LogFault::Kind::Moment && (fault_.momentFault == MomentFault::NoSuchTime ||
                                                fault_.momentFault == MomentFault::MissingTime);
  if (timeAtFault) {
    fault_.column = LogColumn::Time;
  }
  return false;
}

}  // namespace tarivo

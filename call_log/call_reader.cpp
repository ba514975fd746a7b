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
#include "dialogue/answers.h"
#include "encodings/spelling.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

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

// The value the text spells; nothing when it spells none.
template <typename Value, std::size_t Count>
std::optional<Value> detailValue(const DetailWord<Value> (&words)[Count], std::string_view text) {
  for (const DetailWord<Value>& word : words) {
    if (word.word.spelledBy(text)) {
      return word.value;
    }
  }
  return std::nullopt;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of the digits at text[at..at+count), or nothing where one is not a digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isDigit(text[i])) {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Room for a column name folded: a field's bytes at most.
using FoldedName = std::array<char, CsvRecord::FieldCapacity>;

// A column's name as it is compared: full-width letters, digits and _ as ASCII, ASCII letters
// in lower case, ideographic spaces as spaces, and the blanks around it left out. `utf8`:
// the text is UTF-8 (and valid), else Shift-JIS.
std::string_view foldedColumnName(std::string_view text, bool utf8, FoldedName& folded) {
  std::size_t size = 0;
  for (std::size_t at = 0; at < text.size() && size < folded.size();) {
    const std::size_t length = characterLength(text, at, utf8);
    const auto byte = [&](std::size_t offset) {
      return static_cast<unsigned char>(text[at + offset]);
    };
    std::optional<char> ascii;  // the ASCII character it stands for, if any
    if (length == 1) {
      ascii = text[at];
    } else if (utf8 && length == 3 && byte(0) == 0xef && byte(1) == 0xbc && byte(2) >= 0x81) {
      ascii = static_cast<char>(byte(2) - 0x81 + 0x21);  // U+FF01..U+FF3F
    } else if (utf8 && length == 3 && byte(0) == 0xef && byte(1) == 0xbd && byte(2) <= 0x9e) {
      ascii = static_cast<char>(byte(2) - 0x80 + 0x60);  // U+FF40..U+FF5E
    } else if (utf8 && length == 3 && byte(0) == 0xe3 && byte(1) == 0x80 && byte(2) == 0x80) {
      ascii = ' ';
    } else if (!utf8 && length == 2 && byte(0) == 0x81 && (byte(1) == 0x40 || byte(1) == 0x51)) {
      ascii = byte(1) == 0x40 ? ' ' : '_';
    } else if (!utf8 && length == 2 && byte(0) == 0x82 && byte(1) >= 0x4f && byte(1) <= 0x58) {
      ascii = static_cast<char>(byte(1) - 0x4f + '0');
    } else if (!utf8 && length == 2 && byte(0) == 0x82 && byte(1) >= 0x60 && byte(1) <= 0x79) {
      ascii = static_cast<char>(byte(1) - 0x60 + 'A');
    } else if (!utf8 && length == 2 && byte(0) == 0x82 && byte(1) >= 0x81 && byte(1) <= 0x9a) {
      ascii = static_cast<char>(byte(1) - 0x81 + 'a');
    }
    if (ascii) {
      folded[size++] = lowerCase(*ascii);
    } else {
      for (std::size_t i = 0; i < length && size < folded.size(); ++i) {
        folded[size++] = text[at + i];
      }
    }
    at += length;
  }
  return withoutBlanks(std::string_view(folded.data(), size));
}

// True when the column's name, in English or in Japanese, is the one given in a header.
bool namesColumn(std::string_view given, bool utf8, LogColumn column) {
  FoldedName folded;
  const std::string_view name = foldedColumnName(given, utf8, folded);
  if (name == logColumnName(column)) {
    return true;
  }
  const char* japanese = utf8 ? reinterpret_cast<const char*>(logColumnJapaneseNameUtf8(column))
                              : logColumnJapaneseName(column);
  FoldedName foldedJapanese;
  return name == foldedColumnName(japanese, utf8, foldedJapanese);
}

// True when the text begins with a date: four digits and -, / or 年.
bool beginsWithDate(std::string_view text) {
  text = withoutBlanks(text);
  if (text.size() < 5 || !digitsAt(text, 0, 4)) {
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

// The time of the clock written HH:MM or HH:MM:SS from text[11] on, in a start written in full
// whose separators have been checked; nothing when it is not one.
std::optional<TimeOfDay> clockTimeOfFullStart(std::string_view text) {
  const std::optional<int> hour = digitsAt(text, 11, 2);
  const std::optional<int> minute = digitsAt(text, 14, 2);
  if (!hour || !minute) {
    return std::nullopt;
  }
  if (text.size() == 16) {
    return TimeOfDay::fromHourMinute(*hour, *minute);
  }
  const std::optional<int> second = digitsAt(text, 17, 2);
  if (!second) {
    return std::nullopt;
  }
  return TimeOfDay::fromHourMinuteSecond(*hour, *minute, *second);
}

// The date written YYYY-MM-DD or YYYY/MM/DD at the beginning of a start written in full whose
// separators have been checked; nothing when it is not one.
std::optional<Date> dateOfFullStart(std::string_view text) {
  const std::optional<int> year = digitsAt(text, 0, 4);
  const std::optional<int> month = digitsAt(text, 5, 2);
  const std::optional<int> day = digitsAt(text, 8, 2);
  if (!year || !month || !day) {
    return std::nullopt;
  }
  return Date::fromYearMonthDay(*year, *month, *day);
}

}  // namespace

// A start written in full, YYYY-MM-DD HH:MM (or YYYY/MM/DD) or with T, and :SS if wanted, of a
// supported date and a time of the clock, as readMoment reads it, without the general reader's
// work; nothing for any other text. A log's calls come day after day, so the day of the last
// start is kept, and a start on the same day reads only its time.
std::optional<Moment> CallReader::fullStart(std::string_view text) {
  if ((text.size() != 16 && text.size() != 19) || (text[4] != '-' && text[4] != '/') ||
      text[7] != text[4] || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
      (text.size() == 19 && text[16] != ':')) {
    return std::nullopt;
  }
  const std::optional<TimeOfDay> time = clockTimeOfFullStart(text);
  if (!time) {
    return std::nullopt;
  }
  const std::string_view day(text.data(), LastStartDay::TextSize);
  if (!lastStartDay_ ||
      std::string_view(lastStartDay_->text.data(), LastStartDay::TextSize) != day) {
    const std::optional<Date> date = dateOfFullStart(text);
    if (!date || !isSupportedDate(*date)) {
      return std::nullopt;
    }
    lastStartDay_ = LastStartDay{{}, Moment::onDate(*date, *time)};
    std::copy(day.begin(), day.end(), lastStartDay_->text.begin());
  }
  return lastStartDay_->moment.at(*time);
}

namespace {

// A length written with digits alone, with up to three decimals if wanted (75, 10.2), above
// 0, as readCallLength reads it, without the general reader's work; nothing for any other
// text. With so few digits the nearest double, which the general reader rounds up to the half
// second, lies on the same side of each half second as the numeral itself.
std::optional<CallDuration> plainSeconds(std::string_view text) {
  constexpr std::size_t MostWholeDigits = 8;
  constexpr std::size_t MostDecimals = 3;
  std::size_t point = 0;
  while (point < text.size() && text[point] != '.') {
    ++point;
  }
  const std::string_view whole(text.data(), point);
  const bool hasPoint = point < text.size();
  const std::string_view decimals =
      hasPoint ? std::string_view(text.data() + point + 1, text.size() - point - 1)
               : std::string_view();
  if (whole.empty() || whole.size() > MostWholeDigits || decimals.size() > MostDecimals ||
      (hasPoint && decimals.empty())) {
    return std::nullopt;
  }
  std::int32_t seconds = 0;
  for (const char c : whole) {
    if (!isDigit(c)) {
      return std::nullopt;
    }
    seconds = seconds * 10 + (c - '0');
  }
  // The decimals as thousandths.
  int thousandths = 0;
  for (std::size_t at = 0; at < MostDecimals; ++at) {
    if (at < decimals.size() && !isDigit(decimals[at])) {
      return std::nullopt;
    }
    thousandths = thousandths * 10 + (at < decimals.size() ? decimals[at] - '0' : 0);
  }
  if (thousandths > 500) {
    return CallDuration{seconds + 1, false};
  }
  if (thousandths > 0) {
    return CallDuration{seconds, true};
  }
  if (seconds == 0) {
    return std::nullopt;
  }
  return CallDuration{seconds, false};
}

}  // namespace

std::optional<Distance> readDistance(std::string_view text) {
  return detailValue(DistanceWords, text);
}

std::optional<CompanyGroup> readCalledGroup(std::string_view text) {
  // As the report's rows name the groups (" NTTドコモの携帯").
  for (const CompanyGroup group : allGroups()) {
    if (groupSpelling(group).spelledBy(text)) {
      return group;
    }
  }
  return std::nullopt;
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
      header[size++] = ',';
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
    const bool utf8 = encoding_ ? *encoding_ == LogEncoding::Utf8 : isValidUtf8(name);
    for (int column = 0; column < LogColumnCount; ++column) {
      if (!namesColumn(name, utf8, static_cast<LogColumn>(column))) {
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
  // The start, or else a date and a time.
  const auto has = [&](LogColumn column) { return positions_[static_cast<int>(column)]; };
  startFromDateAndTime_ = !has(LogColumn::Start) && has(LogColumn::Date) && has(LogColumn::Time);
  // The first column missing, in the order of LogColumn.
  std::optional<LogColumn> missing;
  for (int column = LogColumnCount - 1; column >= 0; --column) {
    if (!positions_[column] && isRequired(static_cast<LogColumn>(column))) {
      missing = static_cast<LogColumn>(column);
    }
  }
  if (!has(LogColumn::Start) && !startFromDateAndTime_) {
    missing = has(LogColumn::Date)   ? LogColumn::Time
              : has(LogColumn::Time) ? LogColumn::Date
                                     : LogColumn::Start;
  }
  if (missing) {
    for (std::uint64_t position = 0; position < headerFields_; ++position) {
      if (beginsWithDate(record_.field(position))) {
        refuse(LogFault::Kind::MissingHeader);
        return false;
      }
    }
    fault_.column = *missing;
    fault_.encoding = encoding_.value_or(LogEncoding::Utf8);
    keepHeader();
    refuse(LogFault::Kind::MissingColumn);
    return false;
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
  if (step == Step::Fault) {
    if (isFaultOfARecord(fault_.kind)) {
      ++faultyRecords_;
      return Step::FaultyRecord;
    }
    stopped_ = true;
  }
  return step;
}

bool CallReader::inWrongEncoding(std::string_view text) const {
  return encoding_ == LogEncoding::ShiftJis && !isAscii(text) && isValidUtf8(text);
}

template <typename Value, int SetBits, typename Read>
std::optional<Value> CallReader::readRemembered(ReadingCache<Value, SetBits>& cache,
                                                LogColumn column, std::string_view text,
                                                Read read) {
  if (const std::optional<Value> known = cache.find(text)) {
    return known;  // read before, in this log's encoding
  }
  if (inWrongEncoding(text)) {
    refuseValue(LogFault::Kind::WrongEncoding, column, text);
    return std::nullopt;
  }
  const std::optional<Value> value = read(text);
  if (value) {
    cache.keep(text, *value);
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
    const std::string_view text = withoutBlanks(record_.field(position));
    // A value in UTF-8 in a log read as Shift-JIS is refused before it is read. The quick
    // readings below take only ASCII, or texts read before, and so skip that check.
    switch (column) {
      case LogColumn::Start:
        // Nearly every start is written in full: read in the loop, it costs the least (out
        // of it, through readStart, 45 instructions a call more in a bill of 20,000 calls).
        if (const std::optional<Moment> start = fullStart(text)) {
          call_.start = *start;
        } else if (!readStart(text, column)) {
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
              return nameOrRefuse(readPrefecture(name), column, name);
            });
        if (!prefecture) {
          return Step::Fault;
        }
        (column == LogColumn::CallingPrefecture ? call_.call.calling : call_.call.called) =
            *prefecture;
        break;
      }
      case LogColumn::Line: {
        const std::optional<DestinationKind> line = readRemembered(
            lines_, column, text,
            [&](std::string_view name) { return nameOrRefuse(readLine(name), column, name); });
        if (!line) {
          return Step::Fault;
        }
        call_.line.kind = *line;
        break;
      }
      case LogColumn::Seconds: {
        if (const std::optional<CallDuration> duration = plainSeconds(text);
            duration && isPricedLength(*duration)) {
          call_.call.duration = *duration;
          break;
        }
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
          withoutBlanks(record_.field(*positions_[static_cast<int>(LogColumn::Date)])),
          withoutBlanks(record_.field(*positions_[static_cast<int>(LogColumn::Time)])))) {
    return Step::Fault;
  }

  ++calls_;
  return Step::Call;
}

bool CallReader::readStart(std::string_view text, LogColumn column) {
  // Only a date and a time: not `now`, nor a day of the week or a kind of day, which begin
  // with a letter.
  if (inWrongEncoding(text)) {
    refuseValue(LogFault::Kind::WrongEncoding, column, text);
    return false;
  }
  const bool startsWithDigit = !text.empty() && isDigit(text.front());
  const MomentReading reading = readMoment(text, UnixTime{});
  if (startsWithDigit && reading.moment && reading.moment->named() == Moment::Day::Date) {
    call_.start = *reading.moment;
    return true;
  }
  if (!reading.moment && (startsWithDigit || text.empty()) &&
      reading.fault != MomentFault::Unreadable && reading.fault != MomentFault::MissingDay) {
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

#include "calendar/moment_reader.h"

#include "calendar/national_holidays.h"
#include "calendar/texts.h"

namespace tarivo {

namespace {

namespace texts = calendar_texts;

enum class Encoding { Utf8, ShiftJis };
constexpr Encoding Encodings[] = {Encoding::Utf8, Encoding::ShiftJis};

std::string_view spelt(const Spelling& word, Encoding encoding) {
  return encoding == Encoding::Utf8 ? word.utf8Bytes() : word.text;
}

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A run of digits: how many, and their value, which stops growing past 99999.
struct Digits {
  int count = 0;
  int value = 0;
};

// The text still to read, taken from the front.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  bool atEnd() const { return rest_.empty(); }
  bool atDigit() const { return !rest_.empty() && isDigit(rest_.front()); }

  // Takes `word` if the text starts with it.
  bool take(std::string_view word) {
    if (rest_.substr(0, word.size()) != word) {
      return false;
    }
    rest_.remove_prefix(word.size());
    return true;
  }

  // Takes the lower-case ASCII `word` if the text starts with it in any case.
  bool takeInAnyCase(std::string_view word) {
    if (rest_.size() < word.size()) {
      return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (lowerCase(rest_[i]) != word[i]) {
        return false;
      }
    }
    rest_.remove_prefix(word.size());
    return true;
  }

  // Takes spaces, tabs and ideographic spaces; true when there was at least one.
  bool takeBlanks() {
    bool taken = false;
    while (take(" ") || take("\t") || take(texts::IdeographicSpace.utf8Bytes()) ||
           take(texts::IdeographicSpace.text)) {
      taken = true;
    }
    return taken;
  }

  Digits takeDigits() {
    Digits digits;
    while (atDigit()) {
      if (digits.value <= 99999) {
        digits.value = digits.value * 10 + (rest_.front() - '0');
      }
      ++digits.count;
      rest_.remove_prefix(1);
    }
    return digits;
  }

 private:
  std::string_view rest_;
};

MomentReading refused(MomentFault fault) {
  return {std::nullopt, fault};
}

// A time, H:MM or HH:MM with :SS if wanted. Digits and colons that do not make a time of the
// clock are NoSuchTime; anything else is Unreadable.
struct TimeReading {
  std::optional<TimeOfDay> time;
  MomentFault fault = MomentFault::Unreadable;
};

TimeReading readTime(Cursor& cursor) {
  const Digits hour = cursor.takeDigits();
  if (hour.count == 0 || !cursor.take(":")) {
    return {};
  }
  const Digits minute = cursor.takeDigits();
  if (minute.count == 0) {
    return {};
  }
  Digits second;
  const bool hasSeconds = cursor.take(":");
  if (hasSeconds) {
    second = cursor.takeDigits();
    if (second.count == 0) {
      return {};
    }
  }
  std::optional<TimeOfDay> time;
  if (hour.count <= 2 && minute.count == 2 && (!hasSeconds || second.count == 2)) {
    time = hasSeconds ? TimeOfDay::fromHourMinuteSecond(hour.value, minute.value, second.value)
                      : TimeOfDay::fromHourMinute(hour.value, minute.value);
  }
  if (!time) {
    return {std::nullopt, MomentFault::NoSuchTime};
  }
  return {time};
}

// What names the day: a date, a day of the week or a kind of day.
struct NamedDay {
  Moment::Day named = Moment::Day::Kind;
  Date date;
  Weekday weekday = Weekday::Sunday;
  DayKind kind = DayKind::Weekday;

  Moment at(TimeOfDay time) const {
    switch (named) {
      case Moment::Day::Date:
        return Moment::onDate(date, time);
      case Moment::Day::Weekday:
        return Moment::onWeekday(weekday, time);
      case Moment::Day::Kind:
        break;
    }
    return Moment::onKindOfDay(kind, time);
  }
};

NamedDay kindOfDay(DayKind kind) {
  return {Moment::Day::Kind, Date(), Weekday::Sunday, kind};
}
NamedDay dayOfWeek(Weekday weekday) {
  return {Moment::Day::Weekday, Date(), weekday, DayKind::Weekday};
}

// 平日, 休日, 祝日, or 土, 土曜, 土曜日 and the like, all in one encoding.
std::optional<NamedDay> takeJapaneseDay(Cursor& cursor, Encoding encoding) {
  if (cursor.take(spelt(texts::WeekdayKindWord, encoding))) {
    return kindOfDay(DayKind::Weekday);
  }
  if (cursor.take(spelt(texts::HolidayKindWord, encoding)) ||
      cursor.take(spelt(texts::NationalHolidayWord, encoding))) {
    return kindOfDay(DayKind::Holiday);
  }
  for (int weekday = 0; weekday < 7; ++weekday) {
    if (cursor.take(spelt(texts::WeekdayInitialWords[weekday], encoding))) {
      if (cursor.take(spelt(texts::WeekdayMarkWord, encoding))) {
        cursor.take(spelt(texts::DayWord, encoding));
      }
      return dayOfWeek(static_cast<Weekday>(weekday));
    }
  }
  return std::nullopt;
}

// weekday, holiday, or sat, saturday and the like, in any case.
std::optional<NamedDay> takeEnglishDay(Cursor& cursor) {
  if (cursor.takeInAnyCase("weekday")) {
    return kindOfDay(DayKind::Weekday);
  }
  if (cursor.takeInAnyCase("holiday")) {
    return kindOfDay(DayKind::Holiday);
  }
  constexpr std::string_view Names[] = {"sunday",   "monday", "tuesday", "wednesday",
                                        "thursday", "friday", "saturday"};
  for (int weekday = 0; weekday < 7; ++weekday) {
    const std::string_view name = Names[weekday];
    if (cursor.takeInAnyCase(name) || cursor.takeInAnyCase(name.substr(0, 3))) {
      return dayOfWeek(static_cast<Weekday>(weekday));
    }
  }
  return std::nullopt;
}

std::optional<NamedDay> takeNamedDay(Cursor& cursor) {
  for (const Encoding encoding : Encodings) {
    if (std::optional<NamedDay> day = takeJapaneseDay(cursor, encoding)) {
      return day;
    }
  }
  return takeEnglishDay(cursor);
}

// YYYY-M-D, YYYY/M/D (one separator throughout) or YYYY年M月D日, the month and the day
// with one or two digits.
struct DateReading {
  std::optional<Date> date;
  MomentFault fault = MomentFault::Unreadable;
  bool inJapanese = false;  // written with 年, 月 and 日, which need no blank after them
};

// Takes the mark after the year (which 0), the month (1) or the day (2): - or / after the
// year and the same after the month, nothing after the day; or 年, 月 and 日, all in the
// encoding of the first.
class DateMarks {
 public:
  bool take(Cursor& cursor, int which) {
    if (which == 0) {
      for (const std::string_view separator : {std::string_view("-"), std::string_view("/")}) {
        if (cursor.take(separator)) {
          separator_ = separator;
          return true;
        }
      }
      for (const Encoding encoding : Encodings) {
        if (cursor.take(spelt(texts::YearWord, encoding))) {
          japanese_ = encoding;
          return true;
        }
      }
      return false;
    }
    if (japanese_) {
      return cursor.take(spelt(which == 1 ? texts::MonthWord : texts::DayWord, *japanese_));
    }
    return which == 2 || cursor.take(separator_);
  }
  bool inJapanese() const { return japanese_.has_value(); }

 private:
  std::string_view separator_;
  std::optional<Encoding> japanese_;
};

DateReading readDate(Cursor& cursor) {
  DateMarks marks;
  const Digits year = cursor.takeDigits();
  if (year.count != 4 || !marks.take(cursor, 0)) {
    return {};
  }
  const Digits month = cursor.takeDigits();
  if (month.count < 1 || month.count > 2 || !marks.take(cursor, 1)) {
    return {};
  }
  const Digits day = cursor.takeDigits();
  if (day.count < 1 || day.count > 2 || !marks.take(cursor, 2)) {
    return {};
  }
  if (day.value < 1 || day.value > daysInMonth(year.value, month.value)) {
    return {std::nullopt, MomentFault::NoSuchDate, marks.inJapanese()};
  }
  const std::optional<Date> date = Date::fromYearMonthDay(year.value, month.value, day.value);
  if (!date || !isSupportedDate(*date)) {  // year 0000 is no date of the calendar's either
    return {std::nullopt, MomentFault::OutOfRange, marks.inJapanese()};
  }
  return {date, MomentFault::Unreadable, marks.inJapanese()};
}

// The time after the day and its separator, and nothing but blanks after it.
MomentReading readTimeOf(const NamedDay& day, Cursor& cursor) {
  if (cursor.atEnd()) {
    return refused(MomentFault::MissingTime);
  }
  const TimeReading time = readTime(cursor);
  if (!time.time) {
    return refused(time.fault);
  }
  cursor.takeBlanks();
  if (!cursor.atEnd()) {
    return refused(MomentFault::Unreadable);
  }
  return {day.at(*time.time)};
}

// A time alone, or a date and a time.
MomentReading readFromDigits(Cursor& cursor) {
  Cursor asTime = cursor;
  const TimeReading time = readTime(asTime);
  if (time.fault == MomentFault::NoSuchTime) {
    return refused(time.fault);
  }
  if (time.time) {
    asTime.takeBlanks();
    return refused(asTime.atEnd() ? MomentFault::MissingDay : MomentFault::Unreadable);
  }
  const DateReading date = readDate(cursor);
  if (!date.date) {
    return refused(date.fault);
  }
  // After 日 the time may follow at once; after the digits of a day, a blank or T comes first.
  bool separated = true;
  if (date.inJapanese) {
    cursor.takeBlanks();
  } else {
    separated = cursor.take("T") || cursor.takeBlanks();
  }
  if (!separated && !cursor.atEnd()) {
    return refused(MomentFault::Unreadable);
  }
  return readTimeOf({Moment::Day::Date, *date.date}, cursor);
}

// A day of the week or a kind of day, and a time.
MomentReading readFromWord(Cursor& cursor) {
  const std::optional<NamedDay> day = takeNamedDay(cursor);
  if (!day || (!cursor.takeBlanks() && !cursor.atEnd())) {
    return refused(MomentFault::Unreadable);
  }
  return readTimeOf(*day, cursor);
}

}  // namespace

MomentReading readMoment(std::string_view text, UnixTime now) {
  Cursor cursor(text);
  cursor.takeBlanks();
  if (cursor.atEnd()) {
    return refused(MomentFault::Empty);
  }
  if (cursor.takeInAnyCase("now")) {
    cursor.takeBlanks();
    if (!cursor.atEnd()) {
      return refused(MomentFault::Unreadable);
    }
    const std::optional<Moment> present = japanMomentAt(now);
    return present ? MomentReading{present, MomentFault::Unreadable, true}
                   : refused(MomentFault::OutOfRange);
  }
  return cursor.atDigit() ? readFromDigits(cursor) : readFromWord(cursor);
}

const char* describeMomentFault(MomentFault fault) {
  switch (fault) {
    case MomentFault::Empty:
      return texts::FaultEmpty;
    case MomentFault::Unreadable:
      return texts::FaultUnreadable;
    case MomentFault::NoSuchDate:
      return texts::FaultNoSuchDate;
    case MomentFault::OutOfRange:
      return texts::FaultOutOfRange;
    case MomentFault::NoSuchTime:
      return texts::FaultNoSuchTime;
    case MomentFault::MissingDay:
      return texts::FaultMissingDay;
    case MomentFault::MissingTime:
      return texts::FaultMissingTime;
  }
  return texts::FaultUnreadable;
}

}  // namespace tarivo

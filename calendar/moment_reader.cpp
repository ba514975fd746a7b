#include "calendar/moment_reader.h"

#include <algorithm>
#include <array>

#include "calendar/national_holidays.h"
#include "calendar/texts.h"
#include "text/characters.h"
#include "text/digits.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace tarivo {

namespace {

namespace texts = calendar_texts;

// A run of digits: how many, and their value, which stops growing past 99999.
struct Digits {
  int count = 0;
  int value = 0;
};

// The text still to read, taken from the front; its Japanese words in its encoding.
class Cursor {
 public:
  Cursor(std::string_view text, Encoding encoding) : rest_(text), encoding_(encoding) {}

  bool atEnd() const { return rest_.empty(); }
  bool atDigit() const { return !rest_.empty() && isDigit(rest_.front()); }

  // Takes `word` if the text starts with it.
  bool take(std::string_view word) { return takePrefix(rest_, word); }
  bool take(const Spelling& word) { return take(word.in(encoding_)); }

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

  // Takes spaces and tabs (the ideographic space is one, folded); true when there was one.
  bool takeBlanks() {
    bool taken = false;
    while (take(" ") || take("\t")) {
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
  Encoding encoding_;
};

MomentReading refused(MomentFault fault) {
  return {std::nullopt, fault};
}

// A time: H:MM or HH:MM with :SS if wanted; or 21時, 21時30分, 21時30分15秒, 21時半; either
// after 午前 or 午後 with an hour of the twelve. Digits and marks that do not make a time of
// the clock are NoSuchTime; anything else is Unreadable.
struct TimeReading {
  std::optional<TimeOfDay> time;
  MomentFault fault = MomentFault::Unreadable;
};

TimeReading readTime(Cursor& cursor) {
  // 午前 or 午後: the hour counts from midnight or from noon, 0 to 11.
  std::optional<int> fromHour;
  if (cursor.take(texts::MorningWord)) {
    fromHour = 0;
  } else if (cursor.take(texts::AfternoonWord)) {
    fromHour = 12;
  }
  if (fromHour) {
    cursor.takeBlanks();
  }
  const Digits hour = cursor.takeDigits();
  if (hour.count == 0) {
    return {};
  }
  const auto clock = [&](int minute, std::optional<int> second, bool writtenWell) -> TimeReading {
    int hourOfDay = hour.value;
    if (fromHour) {
      writtenWell = writtenWell && hour.value <= 11;
      hourOfDay += *fromHour;
    }
    std::optional<TimeOfDay> time;
    if (writtenWell && hour.count <= 2) {
      time = second ? TimeOfDay::fromHourMinuteSecond(hourOfDay, minute, *second)
                    : TimeOfDay::fromHourMinute(hourOfDay, minute);
    }
    if (!time) {
      return {std::nullopt, MomentFault::NoSuchTime};
    }
    return {time};
  };
  if (cursor.take(texts::HourWord)) {
    // 21時, 21時半, 21時30分, 21時30分15秒
    if (cursor.take(texts::HalfWord)) {
      return clock(30, std::nullopt, true);
    }
    if (!cursor.atDigit()) {
      return clock(0, std::nullopt, true);
    }
    const Digits minute = cursor.takeDigits();
    if (!cursor.take(texts::MinuteWord)) {
      return {};
    }
    if (!cursor.atDigit()) {
      return clock(minute.value, std::nullopt, minute.count <= 2);
    }
    const Digits second = cursor.takeDigits();
    if (!cursor.take(texts::SecondWord)) {
      return {};
    }
    return clock(minute.value, second.value, minute.count <= 2 && second.count <= 2);
  }
  if (!cursor.take(":")) {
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
  return clock(minute.value, hasSeconds ? std::optional<int>(second.value) : std::nullopt,
               minute.count == 2 && (!hasSeconds || second.count == 2));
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
NamedDay dayOfWeek(Weekday day) {
  return {Moment::Day::Weekday, Date(), day, DayKind::Weekday};
}

// 土, 土曜, 土曜日 and the like.
std::optional<Weekday> takeJapaneseWeekday(Cursor& cursor) {
  for (int day = 0; day < 7; ++day) {
    if (cursor.take(texts::WeekdayInitialWords[day])) {
      if (cursor.take(texts::WeekdayMarkWord)) {
        cursor.take(texts::DayWord);
      }
      return static_cast<Weekday>(day);
    }
  }
  return std::nullopt;
}

// 平日, 休日, 祝日, or 土, 土曜, 土曜日 and the like.
std::optional<NamedDay> takeJapaneseDay(Cursor& cursor) {
  if (cursor.take(texts::WeekdayKindWord)) {
    return kindOfDay(DayKind::Weekday);
  }
  if (cursor.take(texts::HolidayKindWord) || cursor.take(texts::NationalHolidayWord)) {
    return kindOfDay(DayKind::Holiday);
  }
  if (const std::optional<Weekday> day = takeJapaneseWeekday(cursor)) {
    return dayOfWeek(*day);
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
  for (int day = 0; day < 7; ++day) {
    const std::string_view name = Names[day];
    if (cursor.takeInAnyCase(name) || cursor.takeInAnyCase(name.substr(0, 3))) {
      return dayOfWeek(static_cast<Weekday>(day));
    }
  }
  return std::nullopt;
}

std::optional<NamedDay> takeNamedDay(Cursor& cursor) {
  if (std::optional<NamedDay> day = takeJapaneseDay(cursor)) {
    return day;
  }
  return takeEnglishDay(cursor);
}

// The eras of the calendar's years, each from its first day: 昭和 (S), 平成 (H), 令和 (R).
struct Era {
  Spelling name;
  char letter;
  int firstYear;  // its year 1 (元年)
  Date firstDay;
};
constexpr Era Eras[] = {
    {texts::ShowaWord, 's', 1926, *Date::fromYearMonthDay(1926, 12, 25)},
    {texts::HeiseiWord, 'h', 1989, *Date::fromYearMonthDay(1989, 1, 8)},
    {texts::ReiwaWord, 'r', 2019, *Date::fromYearMonthDay(2019, 5, 1)},
};

// A date: YYYY-M-D, YYYY/M/D (one separator throughout), YYYY年M月D日, an era's year
// (平成11年12月23日, 平成元年1月8日, H11.12.23, H11/12/23), the month and the day with one
// or two digits; then the day of the week in parentheses if wanted, as the headings write it:
// (木), (木・祝).
struct DateReading {
  std::optional<Date> date;
  MomentFault fault = MomentFault::Unreadable;
  bool inJapanese = false;  // ended by 日 or by the day of the week, which need no blank after
};

// The year of an era, and the era, when the text begins with one.
struct EraYear {
  const Era* era = nullptr;
  int year = 0;
  bool inJapanese = false;  // 平成11年, not H11.
};

std::optional<EraYear> takeEraYear(Cursor& cursor) {
  for (const Era& era : Eras) {
    Cursor asJapanese = cursor;
    if (asJapanese.take(era.name)) {
      int year = 1;
      if (!asJapanese.take(texts::FirstYearWord)) {
        const Digits digits = asJapanese.takeDigits();
        if (digits.count == 0 || digits.count > 2) {
          return std::nullopt;
        }
        year = digits.value;
      }
      if (!asJapanese.take(texts::YearWord)) {
        return std::nullopt;
      }
      cursor = asJapanese;
      return EraYear{&era, year, true};
    }
    Cursor asLetter = cursor;
    if (asLetter.takeInAnyCase(std::string_view(&era.letter, 1)) && asLetter.atDigit()) {
      const Digits digits = asLetter.takeDigits();
      if (digits.count > 2 || !(asLetter.take(".") || asLetter.take("/") || asLetter.take("-"))) {
        return std::nullopt;
      }
      cursor = asLetter;
      return EraYear{&era, digits.value, false};
    }
  }
  return std::nullopt;
}

// The day of the week after a date, in parentheses, with ・祝 on a national holiday; nothing
// when none is written, false when it is not the date's.
std::optional<bool> takeWeekdayMark(Cursor& cursor, Date date) {
  if (!cursor.take("(")) {
    return std::nullopt;
  }
  const std::optional<Weekday> day = takeJapaneseWeekday(cursor);
  const bool holidayMarked = cursor.take(texts::NationalHolidayMarkWord);
  if (!day || !cursor.take(")")) {
    return false;
  }
  return *day == date.weekday() && holidayMarked == isNationalHoliday(date);
}

DateReading readDate(Cursor& cursor) {
  const std::optional<EraYear> eraYear = takeEraYear(cursor);
  int year = 0;
  bool japanese = false;
  std::string_view separator;
  if (eraYear) {
    year = eraYear->era->firstYear + eraYear->year - 1;
    japanese = eraYear->inJapanese;
    separator = "";  // any of . / -, below
  } else {
    const Digits digits = cursor.takeDigits();
    if (digits.count != 4) {
      // 12月23日 or 12/23: a date without its year.
      bool withoutYear = false;
      if (digits.count >= 1 && digits.count <= 2) {
        const bool japanese = cursor.take(texts::MonthWord);
        if (japanese || cursor.take("/")) {
          const Digits day = cursor.takeDigits();
          withoutYear = day.count >= 1 && day.count <= 2 &&
                        (japanese ? cursor.take(texts::DayWord) : !cursor.take("/"));
        }
      }
      return {std::nullopt, withoutYear ? MomentFault::MissingYear : MomentFault::Unreadable};
    }
    year = digits.value;
    if (cursor.take(texts::YearWord)) {
      japanese = true;
    } else if (cursor.take("-")) {
      separator = "-";
    } else if (cursor.take("/")) {
      separator = "/";
    } else {
      return {};
    }
  }
  const Digits month = cursor.takeDigits();
  if (month.count < 1 || month.count > 2) {
    return {};
  }
  if (japanese ? !cursor.take(texts::MonthWord)
               : !(separator.empty() ? cursor.take(".") || cursor.take("/") || cursor.take("-")
                                     : cursor.take(separator))) {
    return {};
  }
  const Digits day = cursor.takeDigits();
  if (day.count < 1 || day.count > 2 || (japanese && !cursor.take(texts::DayWord))) {
    return {};
  }
  if (day.value < 1 || day.value > daysInMonth(year, month.value)) {
    return {std::nullopt, MomentFault::NoSuchDate, japanese};
  }
  const std::optional<Date> date = Date::fromYearMonthDay(year, month.value, day.value);
  if (!date) {
    return {std::nullopt, MomentFault::OutOfRange, japanese};
  }
  if (eraYear) {
    // Within its era: from its first day to the day before the next era's.
    const Era* const next = eraYear->era + 1;
    const bool inEra = eraYear->year >= 1 && *date >= eraYear->era->firstDay &&
                       (next == std::end(Eras) || *date < next->firstDay);
    if (!inEra) {
      return {std::nullopt, MomentFault::NotInEra, japanese};
    }
  }
  if (!isSupportedDate(*date)) {
    return {std::nullopt, MomentFault::OutOfRange, japanese};
  }
  const std::optional<bool> weekdayMark = takeWeekdayMark(cursor, *date);
  if (weekdayMark == false) {
    return {std::nullopt, MomentFault::WrongWeekday, japanese};
  }
  return {date, MomentFault::Unreadable, japanese || weekdayMark.has_value()};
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
MomentReading readFromDate(Cursor& cursor) {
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
  // After 日 or ) the time may follow at once; after the digits of a day, a blank or T comes
  // first.
  bool separated = true;
  if (date.inJapanese) {
    cursor.takeBlanks();
  } else {
    separated = cursor.take("T") || cursor.take("t") || cursor.takeBlanks();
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

MomentReading readMomentInGeneral(std::string_view text, UnixTime now) {
  const Encoding encoding = encodingOf(text);
  // Text in ASCII has nothing to fold, and may be longer than a folded text holds.
  FoldedText folded;
  if (!isAscii(text)) {
    folded = widthFolded(text, encoding);
    if (!folded.fits()) {
      return refused(MomentFault::Unreadable);
    }
    text = folded.view();
  }
  Cursor cursor(text, encoding);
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
  Cursor asWord = cursor;
  if (std::optional<NamedDay> day = takeNamedDay(asWord)) {
    return readFromWord(cursor);
  }
  return readFromDate(cursor);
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
    case MomentFault::MissingYear:
      return texts::FaultMissingYear;
    case MomentFault::NotInEra:
      return texts::FaultNotInEra;
    case MomentFault::WrongWeekday:
      return texts::FaultWrongWeekday;
  }
  return texts::FaultUnreadable;
}

}  // namespace tarivo

/*
 * Writes a Moment as text in a fixed MomentText buffer, in the canonical form of the CSV table or
 * the heading form of a report. Both forms give the day first, then a blank or T, then the time
 * through appendTime. Every byte passes through MomentText::append, which leaves out what would
 * not fit.
 */
#include "calendar/moment_text.h"

#include "calendar/texts.h"

namespace tarivo {

namespace texts = calendar_texts;

void MomentText::append(std::string_view text) {
  for (const char c : text) {
    // Stopping one byte short of Capacity keeps the last byte zero, so c_str() always ends with a
    // zero byte.
    if (size_ + 1 >= Capacity) {
      return;
    }
    bytes_[size_++] = c;
  }
}

// A number and its least count of digits; every call writes the count as a literal.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void MomentText::appendNumber(int number, int digits) {
  // The numbers of a moment (year, month, day, hour, minute, second) have at most four digits.
  const int value = number < 0 ? 0 : number % 10000;
  // Walks the thousands down to the units and writes a place if it is within `digits`, is the
  // units, or the value reaches it. Example: 5 with 2 digits writes "05"; 1999 with 1 digit writes
  // all four.
  for (int place = 4, power = 1000; place > 0; --place, power /= 10) {
    if (place <= digits || place == 1 || value >= power) {
      const char digit = static_cast<char>('0' + value / power % 10);
      append({&digit, 1});
    }
  }
}

const char* dayKindName(DayKind kind) {
  return kind == DayKind::Holiday ? texts::HolidayKindName : texts::WeekdayKindName;
}

namespace {

const char* weekdayInitial(Weekday weekday) {
  // The Weekday value is the index, so the table must stay in Weekday's order, from Sunday.
  return texts::WeekdayInitials[static_cast<int>(weekday)];
}

void appendTime(MomentText& text, TimeOfDay time, int hourDigits) {
  text.appendNumber(time.hour(), hourDigits);
  text.append(":");
  text.appendNumber(time.minute(), 2);
  if (time.hasSeconds()) {
    text.append(":");
    text.appendNumber(time.second(), 2);
  }
}

}  // namespace

MomentText canonicalText(const Moment& moment) {
  MomentText text;
  switch (moment.named()) {
    // The date form returns here, because T replaces the blank appended below.
    case Moment::Day::Date: {
      const Date date = *moment.date();
      text.appendNumber(date.year(), 4);
      text.append("-");
      text.appendNumber(date.month(), 2);
      text.append("-");
      text.appendNumber(date.day(), 2);
      text.append("T");
      appendTime(text, moment.time(), 2);
      return text;
    }
    case Moment::Day::Weekday:
      text.append(weekdayInitial(*moment.weekday()));
      break;
    case Moment::Day::Kind:
      text.append(dayKindName(moment.dayKind()));
      break;
  }
  text.append(" ");
  appendTime(text, moment.time(), 2);
  return text;
}

MomentText headingText(const Moment& moment) {
  MomentText text;
  switch (moment.named()) {
    case Moment::Day::Date: {
      const Date date = *moment.date();
      text.appendNumber(date.year(), 1);
      text.append(texts::YearMark);
      text.appendNumber(date.month(), 1);
      text.append(texts::MonthMark);
      text.appendNumber(date.day(), 1);
      text.append(texts::DayMark);
      text.append("(");
      text.append(weekdayInitial(date.weekday()));
      if (moment.isNationalHoliday()) {
        text.append(texts::NationalHolidayMark);
      }
      text.append(")");
      break;
    }
    case Moment::Day::Weekday:
      text.append(weekdayInitial(*moment.weekday()));
      text.append(texts::WeekdayNameEnd);
      break;
    case Moment::Day::Kind:
      text.append(dayKindName(moment.dayKind()));
      break;
  }
  text.append(" ");
  // One hour digit writes 9:05, not 09:05.
  appendTime(text, moment.time(), 1);
  return text;
}

}  // namespace tarivo

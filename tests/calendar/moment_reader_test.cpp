/*
 * Checks readMoment, which turns a typed text and the present instant into a Moment or a
 * MomentFault, against a table of accepted texts and a table of refused ones, and checks
 * describeMomentFault's phrases. Accepted texts name a calendar date, a day of the week or a kind
 * of day, then a time, in the program's Shift-JIS or in UTF-8. Each refused text must give no
 * moment and exactly the fault listed with it. The present instant matters only for "now", which
 * is read in Japan time and bounded by the supported dates. The round-trip tests feed the output
 * of canonicalText and headingText back through readMoment and require the same Moment.
 */
#include "calendar/moment_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "calendar/moment_text.h"
#include "calendar/national_holidays.h"
#include "calendar_values.h"

namespace tarivo {
namespace {

using test::at;
using test::date;

// The program's literals are Shift-JIS; these are the bytes a UTF-8 terminal sends.
std::string utf8(std::u8string_view text) {
  // Copies the UTF-8 bytes unchanged into a char string of the same byte length, so that a u8
  // literal can be passed to readMoment next to the plain literals.
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

UnixTime utc(Date day, int hour, int minute, int second) {
  const std::int64_t secondOfDay = (hour * 60 + minute) * 60 + second;
  // The day count is widened to 64 bits before it is multiplied. For 1999-12-23 at 3:00, day 10948
  // gives 10948 × 86400 + 10800 = 945918000.
  return {std::int64_t{day.daysSinceEpoch()} * 86400 + secondOfDay};
}

// An instant well inside the supported dates, for the readings that do not ask for it.
const UnixTime Present = utc(date(1999, 12, 23), 3, 0, 0);

// One text that readMoment must accept, with the exact Moment it must give, seconds included.
struct Accepted {
  std::string text;
  Moment moment;
};

// Covers dates written with '-', '/' or the 年月日 marks; 'T', 't', a space, a tab or a full-width
// space before the time; outer spaces; unpadded and full-width digits; era years; 時/分/秒 times with
// 午前/午後 and 半; and day kinds and weekday names in Japanese or English. Traced from the table: 平成元年
// is 1989, so 平成11年 is 1999; 午後0:05 is 12:05; and a bare 21時 is 21:00.
const Accepted AcceptedCases[] = {
    {"1999-12-23 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"1999-12-23T21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"1999-12-23T21:30:05", Moment::onDate(date(1999, 12, 23), at(21, 30, 5))},
    {"1999-12-23 21:30:00", Moment::onDate(date(1999, 12, 23), at(21, 30, 0))},
    {"  1999-12-23 \t 21:30  ", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"1999-1-5 9:05", Moment::onDate(date(1999, 1, 5), at(9, 5))},
    {"1999/12/23 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"1999/12/3 9:05", Moment::onDate(date(1999, 12, 3), at(9, 5))},
    {"1999/1/05 09:05:07", Moment::onDate(date(1999, 1, 5), at(9, 5, 7))},
    {"1999/12/23T21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"1999年12月23日 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"1999年12月23日 21:30:05"), Moment::onDate(date(1999, 12, 23), at(21, 30, 5))},
    {utf8(u8"1999年1月5日　9:05"), Moment::onDate(date(1999, 1, 5), at(9, 5))},
    {"1999年12月3日9:05", Moment::onDate(date(1999, 12, 3), at(9, 5))},
    {"1999-12-23　21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"1999-12-23　21:30"), Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"2000-02-29 08:00", Moment::onDate(date(2000, 2, 29), at(8, 0))},
    {"1970-01-01 00:00", Moment::onDate(date(1970, 1, 1), at(0, 0))},
    {"2050-12-31 23:59:59", Moment::onDate(date(2050, 12, 31), at(23, 59, 59))},
    {"平日 21:30", Moment::onKindOfDay(DayKind::Weekday, at(21, 30))},
    {utf8(u8"平日 21:30"), Moment::onKindOfDay(DayKind::Weekday, at(21, 30))},
    {"休日 8:00", Moment::onKindOfDay(DayKind::Holiday, at(8, 0))},
    {utf8(u8"休日 8:00"), Moment::onKindOfDay(DayKind::Holiday, at(8, 0))},
    {"祝日 8:00", Moment::onKindOfDay(DayKind::Holiday, at(8, 0))},
    {utf8(u8"祝日　8:00"), Moment::onKindOfDay(DayKind::Holiday, at(8, 0))},
    {"weekday 21:30", Moment::onKindOfDay(DayKind::Weekday, at(21, 30))},
    {"WEEKDAY 21:30", Moment::onKindOfDay(DayKind::Weekday, at(21, 30))},
    {"Holiday 0:00", Moment::onKindOfDay(DayKind::Holiday, at(0, 0))},
    {"土 21:30", Moment::onWeekday(Weekday::Saturday, at(21, 30))},
    {"土曜 21:30", Moment::onWeekday(Weekday::Saturday, at(21, 30))},
    {"土曜日 21:30", Moment::onWeekday(Weekday::Saturday, at(21, 30))},
    {utf8(u8"土曜日 21:30"), Moment::onWeekday(Weekday::Saturday, at(21, 30))},
    {utf8(u8"月 7:59"), Moment::onWeekday(Weekday::Monday, at(7, 59))},
    {"日曜日 12:00", Moment::onWeekday(Weekday::Sunday, at(12, 0))},
    {utf8(u8"日曜 12:00:30"), Moment::onWeekday(Weekday::Sunday, at(12, 0, 30))},
    {"金曜日　21:30", Moment::onWeekday(Weekday::Friday, at(21, 30))},
    {"sat 21:30", Moment::onWeekday(Weekday::Saturday, at(21, 30))},
    {"Saturday 21:30", Moment::onWeekday(Weekday::Saturday, at(21, 30))},
    {"SUN 0:00", Moment::onWeekday(Weekday::Sunday, at(0, 0))},
    {"wed 13:30", Moment::onWeekday(Weekday::Wednesday, at(13, 30))},
    {"Thursday 23:59", Moment::onWeekday(Weekday::Thursday, at(23, 59))},
    // The forms people write in Japanese, and the headings' own.
    {"1999年12月23日(木・祝) 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"1999年12月23日(木・祝) 21:30"), Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"1999年12月24日（金）21:30"), Moment::onDate(date(1999, 12, 24), at(21, 30))},
    {"1999-12-23 21時30分", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"1999年12月23日 21時"), Moment::onDate(date(1999, 12, 23), at(21, 0))},
    {utf8(u8"1999年12月23日 21時半"), Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"1999年12月23日 21時5分7秒"), Moment::onDate(date(1999, 12, 23), at(21, 5, 7))},
    {utf8(u8"平成11年12月23日 午後9時30分"), Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"平成11年12月23日 午前0時", Moment::onDate(date(1999, 12, 23), at(0, 0))},
    {utf8(u8"平成元年1月8日 午後0:05"), Moment::onDate(date(1989, 1, 8), at(12, 5))},
    {"H11.12.23 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"h11/12/23 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"S45.1.1 0:00", Moment::onDate(date(1970, 1, 1), at(0, 0))},
    {utf8(u8"令和2年5月1日 9:00"), Moment::onDate(date(2020, 5, 1), at(9, 0))},
    {utf8(u8"１９９９－１２－２３　２１：３０"), Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {"1999-12-23t21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
    {utf8(u8"土曜日 午後9時"), Moment::onWeekday(Weekday::Saturday, at(21, 0))},
};

// ASSERT_TRUE ends the test at the first text that fails to read and prints its fault as a number,
// so the dereference that follows never meets an empty optional.
TEST(MomentReader, ReadsEveryAcceptedForm) {
  for (const Accepted& c : AcceptedCases) {
    const MomentReading reading = readMoment(c.text, Present);
    ASSERT_TRUE(reading.moment) << "'" << c.text << "': " << static_cast<int>(reading.fault);
    EXPECT_EQ(*reading.moment, c.moment) << c.text;
  }
}

TEST(MomentReader, TakesTheKindOfDayFromTheDateOrTheDayOfTheWeek) {
  const auto kindOf = [](const std::string& text) {
    return readMoment(text, Present).moment->dayKind();
  };
  EXPECT_EQ(kindOf("1999-12-23 21:30"), DayKind::Holiday);  // a national holiday
  // 1999-12-24 is a Friday and no holiday, so a date gives Weekday unless it falls on a weekend or
  // a national holiday.
  EXPECT_EQ(kindOf("1999-12-24 21:30"), DayKind::Weekday);
  EXPECT_EQ(kindOf("1999-12-25 21:30"), DayKind::Holiday);  // a Saturday
  EXPECT_EQ(kindOf("土 21:30"), DayKind::Holiday);
  EXPECT_EQ(kindOf("thu 21:30"), DayKind::Weekday);  // never a national holiday
  EXPECT_EQ(kindOf("holiday 21:30"), DayKind::Holiday);
  // The minute of the day is hour × 60 + minute: 21 × 60 + 30 = 1290.
  EXPECT_EQ(readMoment("1999-12-23 21:30", Present).moment->minuteOfDay(), 21 * 60 + 30);
  // The seconds are dropped: 23:59:59 gives 23 × 60 + 59 = 1439, the last minute of the day.
  EXPECT_EQ(readMoment("sat 23:59:59", Present).moment->minuteOfDay(), 1439);
}

// One text that readMoment must refuse, with the one fault it must report.
struct Refused {
  std::string text;
  MomentFault fault;
};

// The cases also fix which fault wins when several apply. An impossible date outranks a missing
// time ('1999-02-29'), and an impossible time outranks a missing day ('25:00' against '21:30').
// Year 0 gives OutOfRange, not NoSuchDate. After a colon the minutes need two digits, and an hour
// longer than any integer can hold is NoSuchTime. Texts that mix the two encodings, that trail
// unknown words, or that hold a NUL (the string is built with its length, so the NUL is inside it)
// are Unreadable.
const Refused RefusedCases[] = {
    {"", MomentFault::Empty},
    {" \t　", MomentFault::Empty},
    {"1999-02-29 10:00", MomentFault::NoSuchDate},
    {"1999-04-31 10:00", MomentFault::NoSuchDate},
    {"1999-13-01 10:00", MomentFault::NoSuchDate},
    {"1999-00-10 10:00", MomentFault::NoSuchDate},
    {"1999-02-29", MomentFault::NoSuchDate},
    {"1969-12-31 23:59", MomentFault::OutOfRange},
    {"2051-01-01 00:00", MomentFault::OutOfRange},
    {"0000-01-01 00:00", MomentFault::OutOfRange},
    {"25:00", MomentFault::NoSuchTime},
    {"1999-12-23 24:00", MomentFault::NoSuchTime},
    {"1999-12-23 21:60", MomentFault::NoSuchTime},
    {"1999-12-23 21:30:60", MomentFault::NoSuchTime},
    {"1999-12-23 21:5", MomentFault::NoSuchTime},
    {"1999-12-23 021:30", MomentFault::NoSuchTime},
    {"sat 99999999999999999999:00", MomentFault::NoSuchTime},
    {"21:30", MomentFault::MissingDay},
    {" 9:05 ", MomentFault::MissingDay},
    {"1999-12-23", MomentFault::MissingTime},
    {"1999-12-23T", MomentFault::MissingTime},
    {"土曜日", MomentFault::MissingTime},
    {"sat ", MomentFault::MissingTime},
    {"土曜日の夜", MomentFault::Unreadable},
    {utf8(u8"土曜日の夜"), MomentFault::Unreadable},
    {std::string("土") + utf8(u8"曜日 21:30"), MomentFault::Unreadable},  // two encodings
    {"土21:30", MomentFault::Unreadable},
    {"21:30 土", MomentFault::Unreadable},
    {"saturdays 21:30", MomentFault::Unreadable},
    {"tues 21:30", MomentFault::Unreadable},
    {"1999-12-23 21:30 JST", MomentFault::Unreadable},
    {"1999-12-23 21:", MomentFault::Unreadable},
    {"1999-12-23 21:30:", MomentFault::Unreadable},
    {"1999-12-23T 21:30", MomentFault::Unreadable},
    {"1999-12-2321:30", MomentFault::Unreadable},
    {"99-12-23 21:30", MomentFault::Unreadable},
    {"1999/12-23 21:30", MomentFault::Unreadable},
    {"1999-12/23 21:30", MomentFault::Unreadable},
    {"1999/12/23/ 21:30", MomentFault::Unreadable},
    {"1999/2/30 21:30", MomentFault::NoSuchDate},
    {"1999/12/23", MomentFault::MissingTime},
    {"1999年12月23日", MomentFault::MissingTime},
    {"1999年12月23 21:30", MomentFault::Unreadable},
    {"1999年12-23 21:30", MomentFault::Unreadable},
    {"1999年12月32日 21:30", MomentFault::NoSuchDate},
    {std::string("1999年") + utf8(u8"12月23日 21:30"), MomentFault::Unreadable},  // two encodings
    {"2051年1月1日 0:00", MomentFault::OutOfRange},
    {"now 21:30", MomentFault::Unreadable},
    {"nowadays", MomentFault::Unreadable},
    {std::string("sat\0 21:30", 10), MomentFault::Unreadable},
    {utf8(u8"12月23日 21:30"), MomentFault::MissingYear},
    {"12/23 21:30", MomentFault::MissingYear},
    {utf8(u8"平成32年1月1日 9:00"), MomentFault::NotInEra},
    {utf8(u8"平成元年1月7日 9:00"), MomentFault::NotInEra},
    {utf8(u8"昭和64年1月8日 9:00"), MomentFault::NotInEra},
    {utf8(u8"1999年12月23日(金) 21:30"), MomentFault::WrongWeekday},
    {utf8(u8"1999年12月24日(金・祝) 21:30"), MomentFault::WrongWeekday},
    {utf8(u8"1999年12月23日 午後12時"), MomentFault::NoSuchTime},
    {utf8(u8"1999年12月23日 24時"), MomentFault::NoSuchTime},
    {utf8(u8"1999年12月23日 21時60分"), MomentFault::NoSuchTime},
    {utf8(u8"1999年12月23日 21時30"), MomentFault::Unreadable},
};

// Both the empty moment and the exact fault are checked, so a text refused for some other reason
// than the listed one still fails.
TEST(MomentReader, RefusesWhatItCannotRead) {
  for (const Refused& c : RefusedCases) {
    const MomentReading reading = readMoment(c.text, Present);
    EXPECT_FALSE(reading.moment) << c.text;
    EXPECT_EQ(reading.fault, c.fault) << "'" << c.text << "'";
  }
}

// Every fault must have a non-null, non-empty, single-line phrase; gathering the phrases in a set
// catches two faults that share one.
TEST(MomentReader, DescribesEachFaultInAPhraseOfItsOwn) {
  const MomentFault faults[] = {
      MomentFault::Empty,        MomentFault::Unreadable,  MomentFault::NoSuchDate,
      MomentFault::OutOfRange,   MomentFault::NoSuchTime,  MomentFault::MissingDay,
      MomentFault::MissingTime,  MomentFault::MissingYear, MomentFault::NotInEra,
      MomentFault::WrongWeekday,
  };
  std::set<std::string> phrases;
  for (const MomentFault fault : faults) {
    const char* phrase = describeMomentFault(fault);
    ASSERT_NE(phrase, nullptr);
    EXPECT_GT(std::strlen(phrase), 0U);
    EXPECT_EQ(std::strchr(phrase, '\n'), nullptr);
    phrases.insert(phrase);
  }
  // The set drops duplicates, so equal sizes mean the ten phrases all differ.
  EXPECT_EQ(phrases.size(), std::size(faults));
  // The expected literal is compiled in the program's encoding, and its bounds are the supported
  // dates that OutOfRange guards.
  EXPECT_STREQ(describeMomentFault(MomentFault::OutOfRange),
               "日付は 1970-01-01 から 2050-12-31 までです");
}

TEST(MomentReader, ReadsNowInJapanTimeWhateverTheDayInUtc) {
  // 15:30 on the 22nd in UTC is 0:30 on the 23rd in Japan; the seconds are left out.
  EXPECT_EQ(readMoment("now", utc(date(1999, 12, 22), 15, 30, 45)).moment,
            Moment::onDate(date(1999, 12, 23), at(0, 30)));
  // 14:59:59 UTC is 23:59:59 in Japan, still the 22nd; dropping the seconds gives 23:59.
  EXPECT_EQ(readMoment(" NOW ", utc(date(1999, 12, 22), 14, 59, 59)).moment,
            Moment::onDate(date(1999, 12, 22), at(23, 59)));
  // 15:00 UTC on 1969-12-31 is the first instant whose Japan day is 1970-01-01, the first
  // supported date.
  EXPECT_EQ(readMoment("Now", utc(date(1969, 12, 31), 15, 0, 0)).moment,
            Moment::onDate(date(1970, 1, 1), at(0, 0)));
  // The last second whose Japan day is 2050-12-31, the last supported date.
  EXPECT_EQ(readMoment("now", utc(date(2050, 12, 31), 14, 59, 59)).moment,
            Moment::onDate(date(2050, 12, 31), at(23, 59)));
}

TEST(MomentReader, RefusesNowOutsideTheSupportedDates) {
  // One second outside each bound, then the two extremes of int64_t; all four must give
  // OutOfRange.
  const UnixTime outside[] = {
      utc(date(1969, 12, 31), 14, 59, 59),
      utc(date(2050, 12, 31), 15, 0, 0),
      {std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<std::int64_t>::max()},
  };
  for (const UnixTime time : outside) {
    const MomentReading reading = readMoment("now", time);
    EXPECT_FALSE(reading.moment) << time.seconds;
    EXPECT_EQ(reading.fault, MomentFault::OutOfRange) << time.seconds;
  }
}

// Writes the moment in canonical form and reads it back, with Present passed only because
// readMoment requires an instant.
void expectReadsBack(const Moment& moment) {
  const MomentText text = canonicalText(moment);
  const MomentReading again = readMoment(text.view(), Present);
  // ASSERT stops on an unreadable text before the dereference and shows the text that was written.
  ASSERT_TRUE(again.moment) << text.c_str();
  EXPECT_EQ(*again.moment, moment) << text.c_str();
}

TEST(MomentReader, ReadsBackEveryMomentItWrites) {
  for (const Accepted& c : AcceptedCases) {
    expectReadsBack(c.moment);
  }
  // Every supported date with seconds, so the canonical form must carry the seconds for the moment
  // to compare equal.
  for (Date day = FirstSupportedDate; day <= LastSupportedDate; day = day.next()) {
    expectReadsBack(Moment::onDate(day, at(21, 30, 5)));
  }
  // Three times, one of them with seconds, each against the seven weekdays (taken as the values 0
  // to 6) and both kinds of day.
  for (const TimeOfDay time : {at(0, 0), at(9, 5, 7), at(23, 59)}) {
    for (int weekday = 0; weekday < 7; ++weekday) {
      expectReadsBack(Moment::onWeekday(static_cast<Weekday>(weekday), time));
    }
    expectReadsBack(Moment::onKindOfDay(DayKind::Weekday, time));
    expectReadsBack(Moment::onKindOfDay(DayKind::Holiday, time));
  }
}

}  // namespace
}  // namespace tarivo

namespace tarivo {
namespace {

// Every moment the program prints reads back as that moment: on every day the calendar knows,
// at a time that moves through the day, its canonical form (the CSV's) and its heading form
// (1999年12月23日(木・祝) 21:30), in the program's encoding and as a UTF-8 terminal sends
// the canonical one; and a day of the week and a kind of day at every minute of a day.
TEST(MomentReader, ReadsBackEveryMomentTheProgramPrints) {
  // Each day's time is 37 minutes after the previous day's, wrapping at MinutesPerDay: 1970-01-01
  // gets 0:37 and the next day 1:14. Since 37 shares no factor with 1440, the first 1440 days use
  // every minute of the day once.
  int minute = 0;
  for (Date day = *Date::fromYearMonthDay(1970, 1, 1); day <= *Date::fromYearMonthDay(2050, 12, 31);
       day = day.next()) {
    minute = (minute + 37) % MinutesPerDay;
    // Built from hour and minute only, so these moments carry no seconds, unlike those in the loop
    // of ReadsBackEveryMomentItWrites.
    const Moment moment = Moment::onDate(day, *TimeOfDay::fromHourMinute(minute / 60, minute % 60));
    // Both written forms must read back as the same moment.
    for (const MomentText& text : {canonicalText(moment), headingText(moment)}) {
      const MomentReading reading = readMoment(text.view(), Present);
      ASSERT_TRUE(reading.moment) << text.view();
      ASSERT_EQ(*reading.moment, moment) << text.view();
    }
  }
  // Inside this loop, at is an int that hides test::at, so the times are built with
  // TimeOfDay::fromHourMinute.
  for (int at = 0; at < MinutesPerDay; ++at) {
    const TimeOfDay time = *TimeOfDay::fromHourMinute(at / 60, at % 60);
    // Each minute is paired with a weekday cycling through 0 to 6 and with a kind of day that
    // alternates between Weekday and Holiday.
    for (const Moment& moment :
         {Moment::onWeekday(static_cast<Weekday>(at % 7), time),
          Moment::onKindOfDay(at % 2 == 0 ? DayKind::Weekday : DayKind::Holiday, time)}) {
      for (const MomentText& text : {canonicalText(moment), headingText(moment)}) {
        const MomentReading reading = readMoment(text.view(), Present);
        ASSERT_TRUE(reading.moment) << text.view();
        ASSERT_EQ(*reading.moment, moment) << text.view();
      }
    }
  }
}

}  // namespace
}  // namespace tarivo

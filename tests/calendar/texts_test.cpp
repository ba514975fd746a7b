#include "calendar/texts.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tarivo::calendar_texts {
namespace {

// The words the reader knows are written as bytes; here they are checked against the
// compiler's own encodings: u8 literals for UTF-8 and plain literals, which the tests' build
// compiles into Shift-JIS as the program's, for Shift-JIS.

void expectSpelt(const Spelling& spelling, std::u8string_view utf8, std::string_view shiftJis) {
  EXPECT_TRUE(spelling.utf8 == utf8);
  EXPECT_EQ(spelling.text, shiftJis);
}

TEST(CalendarTexts, SpellTheWordsInBothEncodings) {
  expectSpelt(WeekdayKindWord, u8"平日", "平日");
  expectSpelt(HolidayKindWord, u8"休日", "休日");
  expectSpelt(NationalHolidayWord, u8"祝日", "祝日");
  expectSpelt(WeekdayMarkWord, u8"曜", "曜");
  expectSpelt(DayWord, u8"日", "日");
  expectSpelt(HourWord, u8"時", "時");
  expectSpelt(MinuteWord, u8"分", "分");
  expectSpelt(SecondWord, u8"秒", "秒");
  expectSpelt(HalfWord, u8"半", "半");
  expectSpelt(MorningWord, u8"午前", "午前");
  expectSpelt(AfternoonWord, u8"午後", "午後");
  expectSpelt(ShowaWord, u8"昭和", "昭和");
  expectSpelt(HeiseiWord, u8"平成", "平成");
  expectSpelt(ReiwaWord, u8"令和", "令和");
  expectSpelt(FirstYearWord, u8"元", "元");
  expectSpelt(NationalHolidayMarkWord, u8"・祝", "・祝");
  const char8_t* initials[] = {u8"日", u8"月", u8"火", u8"水", u8"木", u8"金", u8"土"};
  for (int weekday = 0; weekday < 7; ++weekday) {
    expectSpelt(WeekdayInitialWords[weekday], initials[weekday], WeekdayInitials[weekday]);
  }
  EXPECT_EQ(WeekdayKindWord.text, WeekdayKindName);
  EXPECT_EQ(HolidayKindWord.text, HolidayKindName);
}

}  // namespace
}  // namespace tarivo::calendar_texts

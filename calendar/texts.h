// Every Japanese text of the calendar, in one place.
//
// The texts it writes are string literals, which the program's build compiles into
// Shift-JIS like every text of the program (a clang build compiles them as UTF-8).
//
// The words it reads arrive as the bytes the user typed: UTF-8 in a UTF-8 locale, Shift-JIS
// in others. Each is given here in both encodings, its Shift-JIS bytes written out, so that
// every build (the clang builds too, whose texts are UTF-8) reads both. (Full-width digits,
// signs and blanks are folded to ASCII before they are read: text/fold.h.)
#pragma once

#include "encodings/spelling.h"

namespace tarivo::calendar_texts {

// --- Written ---

inline constexpr const char* WeekdayKindName = "平日";
inline constexpr const char* HolidayKindName = "休日";

// 日 月 火 水 木 金 土, in the order of Weekday, from Sunday.
inline constexpr const char* WeekdayInitials[] = {"日", "月", "火", "水", "木", "金", "土"};
// After the initial, for the day's full name: 土曜日.
inline constexpr const char* WeekdayNameEnd = "曜日";

// 1999年12月23日(木・祝)
inline constexpr const char* YearMark = "年";
inline constexpr const char* MonthMark = "月";
inline constexpr const char* DayMark = "日";
inline constexpr const char* NationalHolidayMark = "・祝";

// What is wrong with a WHEN that cannot be read, one short phrase each (see MomentFault).
inline constexpr const char* FaultEmpty = "値が空です";
inline constexpr const char* FaultUnreadable =
    "例: 1999-12-23 21:30, 1999年12月23日(木) 午後9時30分, 平成11年12月23日 21時半, 休日 21:30, "
    "土 21:30, now";
inline constexpr const char* FaultNoSuchDate = "その日付は暦にありません";
inline constexpr const char* FaultOutOfRange = "日付は 1970-01-01 から 2050-12-31 までです";
inline constexpr const char* FaultNoSuchTime = "時刻は 0:00 から 23:59 までの 時:分 です";
inline constexpr const char* FaultMissingDay = "日付、曜日、または 平日・休日 がありません";
inline constexpr const char* FaultMissingTime = "時刻がありません";
inline constexpr const char* FaultMissingYear =
    "年がありません。1999年12月23日 21:30 のように年も書いてください";
inline constexpr const char* FaultNotInEra = "その元号にその日付はありません";
inline constexpr const char* FaultWrongWeekday = "曜日が日付と合いません";

// --- Read ---

// 平日, 休日, and 祝日, which is read as 休日.
inline constexpr Spelling WeekdayKindWord = {"\x95\xbd\x93\xfa", u8"平日"};
inline constexpr Spelling HolidayKindWord = {"\x8b\x78\x93\xfa", u8"休日"};
inline constexpr Spelling NationalHolidayWord = {"\x8f\x6a\x93\xfa", u8"祝日"};

// 日 月 火 水 木 金 土, in the order of Weekday, from Sunday.
inline constexpr Spelling WeekdayInitialWords[] = {
    {"\x93\xfa", u8"日"}, {"\x8c\x8e", u8"月"}, {"\x89\xce", u8"火"}, {"\x90\x85", u8"水"},
    {"\x96\xd8", u8"木"}, {"\x8b\xe0", u8"金"}, {"\x93\x79", u8"土"},
};
// After an initial: 土曜, 土曜日.
inline constexpr Spelling WeekdayMarkWord = {"\x97\x6a", u8"曜"};
inline constexpr Spelling DayWord = {"\x93\xfa", u8"日"};

// After the year and the month of a date written in Japanese: 1999年12月23日.
inline constexpr Spelling YearWord = {"\x94\x4e", u8"年"};
inline constexpr Spelling MonthWord = {"\x8c\x8e", u8"月"};

// The marks of a time: 21時30分15秒, 21時半, and 午前 and 午後 before an hour of the twelve.
inline constexpr Spelling HourWord = {"\x8e\x9e", u8"時"};
inline constexpr Spelling MinuteWord = {"\x95\xaa", u8"分"};
inline constexpr Spelling SecondWord = {"\x95\x62", u8"秒"};
inline constexpr Spelling HalfWord = {"\x94\xbc", u8"半"};
inline constexpr Spelling MorningWord = {"\x8c\xdf\x91\x4f", u8"午前"};
inline constexpr Spelling AfternoonWord = {"\x8c\xdf\x8c\xe3", u8"午後"};

// The eras whose years a date may be written in, and 元 for the first year of one (平成元年).
inline constexpr Spelling ShowaWord = {"\x8f\xba\x98\x61", u8"昭和"};
inline constexpr Spelling HeiseiWord = {"\x95\xbd\x90\xac", u8"平成"};
inline constexpr Spelling ReiwaWord = {"\x97\xdf\x98\x61", u8"令和"};
inline constexpr Spelling FirstYearWord = {"\x8c\xb3", u8"元"};

// After the day of the week that follows a date, on a national holiday: (木・祝).
inline constexpr Spelling NationalHolidayMarkWord = {"\x81\x45\x8f\x6a", u8"・祝"};

}  // namespace tarivo::calendar_texts

// Every Japanese text of the calendar, in one place.
//
// The texts it writes are string literals, which the program's build compiles into
// Shift-JIS like every text of the program (a clang build compiles them as UTF-8).
//
// The words it reads arrive as the bytes the user typed: UTF-8 in a UTF-8 locale, Shift-JIS
// in others. Each is given here in both encodings, its Shift-JIS bytes written out, so that
// every build (the clang builds too, whose texts are UTF-8) reads both.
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
    "日時として読めません (例: 1999-12-23 21:30, 休日 21:30, 土 21:30, now)";
inline constexpr const char* FaultNoSuchDate = "その日付は暦にありません";
inline constexpr const char* FaultOutOfRange = "日付は 1970-01-01 から 2050-12-31 までです";
inline constexpr const char* FaultNoSuchTime = "時刻は 0:00 から 23:59 までの 時:分 です";
inline constexpr const char* FaultMissingDay = "日付、曜日、または 平日・休日 がありません";
inline constexpr const char* FaultMissingTime = "時刻がありません";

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

// The ideographic space, which a Japanese input method types for a blank.
inline constexpr Spelling IdeographicSpace = {"\x81\x40", u8"　"};

}  // namespace tarivo::calendar_texts

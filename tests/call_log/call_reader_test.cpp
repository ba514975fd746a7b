/*
 * Checks CallReader, which reads a CSV call log through LogBytes and is stepped with next(); each
 * step yields a call, a skipped faulty record, a fault that ends the file, or the end. The readLog
 * helper drives one reader to the end and collects every call and fault, so most tests only build
 * log text and inspect the result. The tests cover how the header is matched (any order, any case,
 * blanks, Japanese or full-width names), how starts, dates, times and lengths are read, and which
 * fault kind, line and column each bad input gets. Further tests check that the reader's faster
 * paths agree with readMoment and readCallLength; their random inputs use fixed seeds, so every
 * run sees the same logs.
 */
#include "call_log/call_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "answer_text/name_table.h"
#include "answer_text/outside_text.h"
#include "calendar/calendar_values.h"
#include "support/output_capture.h"
#include "support/printing.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Copies a u8 literal into a std::string. In C++20 u8 literals are char8_t arrays, which
// std::string cannot take directly, so the bytes are reinterpreted as char and copied up to the
// terminating NUL.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// What reading a whole log gave: its calls, its first fault, if any, and every fault.
struct LogRead {
  // Calls in the order their records appear.
  std::vector<LoggedCall> calls;
  // A default LogFault, for which any() is false, when nothing went wrong.
  LogFault fault;
  // Faulty records and the fault that ends reading, in order; the first of them is also kept in
  // fault.
  std::vector<LogFault> faults;

  // The fault as the program prints it, for a log named calls.csv, in UTF-8 for reading.
  std::string message() const {
    // Returns exactly what printLogFault writes, so tests can compare the whole message, and so
    // failed assertions can show it.
    return support::captureOutput([&](std::FILE* out) { printLogFault(out, "calls.csv", fault); });
  }
};

// The log is taken by value because fmemopen reads straight from text's buffer, which must stay
// alive until the fclose below.
LogRead readLog(std::string text, std::optional<LogEncoding> encoding = LogEncoding::Utf8) {
  // fmemopen may refuse a zero size, so an empty log is read from an empty temporary file instead.
  std::FILE* in = text.empty() ? std::tmpfile() : fmemopen(text.data(), text.size(), "rb");
  LogBytes bytes(in);
  CallReader reader(bytes, encoding, CallReader::Reading::Calls);
  LogRead read;
  // Loops until a step is neither a call nor a faulty record, that is, until End or a fault of the
  // whole file.
  for (;;) {
    const CallReader::Step step = reader.next();
    if (step == CallReader::Step::Call) {
      read.calls.push_back(reader.call());
      continue;
    }
    if (step == CallReader::Step::FaultyRecord || step == CallReader::Step::Fault) {
      read.faults.push_back(reader.fault());
      // Only the first fault is kept in read.fault; later ones are kept only in faults.
      if (read.faults.size() == 1) {
        read.fault = reader.fault();
      }
    }
    // A faulty record skips that record and lets reading go on; any other step ends the log.
    if (step != CallReader::Step::FaultyRecord) {
      break;
    }
  }
  std::fclose(in);
  return read;
}

// The five required columns under their English names, as the first line of most test logs.
const std::string Header = "start,calling_prefecture,called_prefecture,line,seconds\n";

// The first record uses Japanese names and a minute-only start. The second uses romanized names, a
// T between date and time, and a decimal length.
TEST(CallReader, ReadsEachRecordAsACall) {
  const LogRead read = readLog(Header + utf8(u8"1999-12-23 21:30,大阪,東京都,携帯電話,75\n") +
                               "1999-12-24T08:00:59,osaka,tokyo,fixed,10.2\n");
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), 2u);
  const LoggedCall& first = read.calls[0];
  EXPECT_EQ(first.start.date(), Date::fromYearMonthDay(1999, 12, 23));
  EXPECT_EQ(first.start.minuteOfDay(), 21 * 60 + 30);
  EXPECT_EQ(first.start.dayKind(), DayKind::Holiday);  // a national holiday then
  EXPECT_EQ(first.call.calling, Prefecture::Osaka);
  EXPECT_EQ(first.call.called, Prefecture::Tokyo);
  // Only the kind is set; the three optional details stay empty because the log has no such
  // columns.
  EXPECT_EQ(first.line, (CalledLine{DestinationKind::Mobile, {}, {}, {}}));
  EXPECT_EQ(first.call.duration.wholeSeconds(), 75);
  EXPECT_EQ(first.call.duration.hasHalfSecond(), false);
  const LoggedCall& second = read.calls[1];
  EXPECT_EQ(second.start.minuteOfDay(), 8 * 60);
  EXPECT_EQ(second.start.time().second(), 59);
  EXPECT_EQ(second.start.dayKind(), DayKind::Weekday);
  EXPECT_EQ(second.line.kind, DestinationKind::Fixed);
  // Rounded up to the half second, as the dialogue rounds it.
  EXPECT_EQ(second.call.duration.wholeSeconds(), 10);
  EXPECT_EQ(second.call.duration.hasHalfSecond(), true);
}

// The memo column is ignored. Its quoted value holds a comma and doubled quotes and must still
// count as one field, or every later column would shift. LINE given as the number 2 reads as
// Mobile, while 4 is refused further below.
TEST(CallReader, TakesColumnsInAnyOrderAndCaseIgnoringOthersAndBlanks) {
  const LogRead read = readLog(
      " Seconds ,memo,LINE,called_prefecture,Start,calling_prefecture\n"
      "  75 ,\"a, long \"\"memo\"\"\",  2 ,kyoto,1999-01-04 9:00 , kochi\n");
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), 1u);
  EXPECT_EQ(read.calls[0].call.calling, Prefecture::Kochi);
  EXPECT_EQ(read.calls[0].call.called, Prefecture::Kyoto);
  EXPECT_EQ(read.calls[0].line.kind, DestinationKind::Mobile);
  EXPECT_EQ(read.calls[0].start.minuteOfDay(), 9 * 60);
}

// Each record fills at most one optional column, and an empty value leaves its detail unset. The
// last record has all three empty and gives a line with only its kind.
TEST(CallReader, ReadsTheOptionalDetailsOfTheLineCalled) {
  const std::string header =
      "start,calling_prefecture,called_prefecture,line,seconds,"
      "distance,called_group,phs_network\n";
  const LogRead read =
      readLog(header + utf8(u8"1999-12-01 10:00,東京,東京,固定,60,近距離,,\n"
                            u8"1999-12-01 10:00,東京,東京,固定,60,それ以外,,\n"
                            u8"1999-12-01 10:00,東京,東京,携帯,60,,IDO(日本移動通信),\n"
                            u8"1999-12-01 10:00,東京,東京,PHS,60,,,独自網\n"
                            u8"1999-12-01 10:00,東京,東京,PHS,60,,,依存網PHS\n"
                            u8"1999-12-01 10:00,東京,東京,PHS,60,,,\n"));
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), 6u);
  EXPECT_EQ(read.calls[0].line.distance, Distance::Short);
  EXPECT_EQ(read.calls[1].line.distance, Distance::Other);
  EXPECT_EQ(read.calls[2].line.group, CompanyGroup::Ido);
  EXPECT_EQ(read.calls[3].line.phsNetwork, PhsNetwork::Own);
  EXPECT_EQ(read.calls[4].line.phsNetwork, PhsNetwork::Dependent);
  EXPECT_EQ(read.calls[5].line, (CalledLine{DestinationKind::Phs, {}, {}, {}}));
}

// Every name that groupName gives must read back as its own group. A second spelling also reads as
// JphoneDigitalTuka, and an unknown name gives nullopt.
TEST(CallReader, ReadsTheCompanyGroupsAsTheReportsRowsNameThem) {
  for (const CompanyGroup group : allGroups()) {
    EXPECT_EQ(readCalledGroup(groupName(group)), group) << group;
  }
  EXPECT_EQ(readCalledGroup(utf8(u8"J-フォン(旧デジタルツーカー)")),
            CompanyGroup::JphoneDigitalTuka);
  EXPECT_EQ(readCalledGroup(utf8(u8"ドコモ")), std::nullopt);
}

// A UTF-8 byte order mark and blank lines before the header, a record of only commas, and a
// trailing blank line are all skipped. This leaves exactly one call.
TEST(CallReader, SkipsEmptyLinesAndAByteOrderMark) {
  const LogRead read =
      readLog("\xef\xbb\xbf\n" + Header + "\n,,,,\n" + "1999-12-01 10:00,tokyo,tokyo,fixed,60\n\n");
  ASSERT_FALSE(read.fault.any()) << read.message();
  EXPECT_EQ(read.calls.size(), 1u);
}

// Each fault, with the line and the column it names.
struct FaultCase {
  std::string log;
  LogFault::Kind kind;
  std::uint64_t line;
  std::optional<LogColumn> column;
};

// Checks only the first fault of each log; on failure it prints the log and the message.
void expectFaults(const std::vector<FaultCase>& cases, LogEncoding encoding) {
  for (const FaultCase& c : cases) {
    const LogRead read = readLog(c.log, encoding);
    EXPECT_EQ(read.fault.kind, c.kind) << c.log << "\n" << read.message();
    EXPECT_EQ(read.fault.line, c.line) << c.log;
    EXPECT_EQ(read.fault.column, c.column) << c.log;
  }
}

TEST(CallReader, RefusesAHeaderThatDoesNotNameTheColumns) {
  using enum LogFault::Kind;
  // Sixty-five extra columns ahead of the five named ones make a header of seventy columns, which
  // must be refused as TooManyColumns.
  std::string wide;
  for (int i = 0; i < 65; ++i) {
    wide += "x,";
  }
  expectFaults(
      {
          {"", NoCalls, 0, std::nullopt},
          {"\n\n", NoCalls, 0, std::nullopt},
          {Header, NoCalls, 0, std::nullopt},
          {Header + "\n,,,,\n", NoCalls, 0, std::nullopt},
          {"\nstart,calling_prefecture,called_prefecture,line\n", MissingColumn, 2,
           LogColumn::Seconds},
          {"start,calling_prefecture,called_prefecture,line,seconds,START\n", DuplicateColumn, 1,
           LogColumn::Start},
          {utf8(u8"start,calling_prefecture,called_prefecture,line,seconds,開始日時\n"),
           DuplicateColumn, 1, LogColumn::Start},
          {"date,calling_prefecture,called_prefecture,line,seconds\n", MissingColumn, 1,
           LogColumn::Time},
          {"time,calling_prefecture,called_prefecture,line,seconds\n", MissingColumn, 1,
           LogColumn::Date},
          {"calling_prefecture,called_prefecture,line,seconds\n", MissingColumn, 1,
           LogColumn::Start},
          {"start,called_prefecture,line\n", MissingColumn, 1, LogColumn::CallingPrefecture},
          {"1999-12-01 10:00,tokyo,tokyo,fixed,60\n", MissingHeader, 1, std::nullopt},
          {"\n\"1999/12/01\",10:00,tokyo\n", MissingHeader, 2, std::nullopt},
          {wide + Header, TooManyColumns, 1, std::nullopt},
      },
      LogEncoding::Utf8);
}

// Every start is paired with every length, giving 8 × 10 = 80 records. Record i × 10 + j holds
// start i and length j, and the check loop walks them in that same order.
TEST(CallReader, ReadsTheStartsAndLengthsPeopleWrite) {
  using test::at;
  using test::date;
  // Dash or slash dates, one-digit month, day and hour, an optional T and seconds, and the
  // Japanese year, month and day markers.
  const struct {
    std::string text;
    Moment start;
  } starts[] = {
      {"1999-12-23 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
      {"1999-12-23T21:30:05", Moment::onDate(date(1999, 12, 23), at(21, 30, 5))},
      {"1999/12/23 21:30", Moment::onDate(date(1999, 12, 23), at(21, 30))},
      {"1999/12/3 9:05", Moment::onDate(date(1999, 12, 3), at(9, 5))},
      {"1999-12-3 9:05", Moment::onDate(date(1999, 12, 3), at(9, 5))},
      {"1999/12/03 09:05:59", Moment::onDate(date(1999, 12, 3), at(9, 5, 59))},
      {utf8(u8"1999年12月23日 21:30"), Moment::onDate(date(1999, 12, 23), at(21, 30))},
      {utf8(u8"2000年1月2日 0:00:01"), Moment::onDate(date(2000, 1, 2), at(0, 0, 1))},
  };
  // Lengths as plain seconds, decimals rounded up to the half second, m:ss and h:mm:ss, or
  // Japanese hour, minute and second units. For example, 1:02:03 gives 3600 + 120 + 3 = 3723.
  const struct {
    std::string text;
    CallDuration length;
  } lengths[] = {
      {"75", {75, false}},
      {"10.2", {10, true}},
      {"1:15", {75, false}},
      {"0:01:15", {75, false}},
      {"1:02:03", {3723, false}},
      {utf8(u8"1時間2分3秒"), {3723, false}},
      {utf8(u8"1時間"), {3600, false}},
      {utf8(u8"1分15秒"), {75, false}},
      {utf8(u8"2分"), {120, false}},
      {utf8(u8"45秒"), {45, false}},
  };
  std::string log = Header;
  for (const auto& start : starts) {
    for (const auto& length : lengths) {
      log += start.text + ",tokyo,tokyo,fixed," + length.text + "\n";
    }
  }
  const LogRead read = readLog(log);
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), std::size(starts) * std::size(lengths));
  std::size_t call = 0;
  for (const auto& start : starts) {
    for (const auto& length : lengths) {
      EXPECT_EQ(read.calls[call].start, start.start) << start.text;
      EXPECT_EQ(read.calls[call].call.duration, length.length) << length.text;
      ++call;
    }
  }
}

TEST(CallReader, TakesTheJapaneseNamesOfTheColumnsInFullOrHalfWidth) {
  // Each header has eight columns. They use Japanese names, leading and trailing blanks (a
  // full-width space and a tab among them), full-width Latin letters, and a full-width underscore,
  // with unknown or empty names in the last columns. All four must read the same record the same
  // way.
  const std::string headers[] = {
      utf8(u8"日付,時刻,発信地,着信地,通話先の種類,通話時間,距離,x\n"),
      utf8(u8"　日付 ,\t時刻,発信地 ,着信地,通話先の種類,通話時間,距離,相手の\n"),
      utf8(u8"date,TIME,calling_prefecture,called_prefecture,ｌｉｎｅ,ＳＥＣＯＮＤＳ,distance,"
           u8"memo\n"),
      utf8(u8"date,time,calling＿prefecture,called_prefecture,ｌｉｎｅ,ｓｅｃｏｎｄｓ,,\n"),
  };
  for (const std::string& header : headers) {
    // The record has eight fields to match the eight header columns; the two empty ones fill
    // distance and the extra column.
    const LogRead read = readLog(header + utf8(u8"1999/12/23,21:30,大阪,東京,携帯電話,1:15,,\n"));
    ASSERT_FALSE(read.fault.any()) << header << read.message();
    ASSERT_EQ(read.calls.size(), 1u);
    EXPECT_EQ(read.calls[0].start, Moment::onDate(test::date(1999, 12, 23), test::at(21, 30)));
    EXPECT_EQ(read.calls[0].call.calling, Prefecture::Osaka);
    EXPECT_EQ(read.calls[0].call.duration.wholeSeconds(), 75);
  }
  // Shift-JIS, with the optional columns too.
  const LogRead read = readLog(
      "ＰＨＳの網,相手の会社,距離,開始日時,発信地,着信地,通話先の種類,通話時間\n"
      "独自網,,,1999年12月23日 21:30,大阪,東京,PHS,1時間2分3秒\n",
      LogEncoding::ShiftJis);
  // The Shift-JIS log names the optional columns first and gives its start and length in Japanese
  // units.
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), 1u);
  EXPECT_EQ(read.calls[0].line.phsNetwork, PhsNetwork::Own);
  EXPECT_EQ(read.calls[0].call.duration.wholeSeconds(), 3723);
  EXPECT_EQ(read.calls[0].start, Moment::onDate(test::date(1999, 12, 23), test::at(21, 30)));
}

// A time column comes first and a date column last, and the reader must join them into one start.
TEST(CallReader, TakesTheStartFromTheDateAndTheTimeWhenThereIsNoStart) {
  using enum LogFault::Kind;
  const std::string header = "time,calling_prefecture,called_prefecture,line,seconds,date\n";
  const LogRead read = readLog(header + "9:05,tokyo,tokyo,fixed,60,1999/12/3\n" +
                               "21:30:05,tokyo,tokyo,fixed,60,1999-12-23\n");
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), 2u);
  EXPECT_EQ(read.calls[0].start, Moment::onDate(test::date(1999, 12, 3), test::at(9, 5)));
  EXPECT_EQ(read.calls[1].start, Moment::onDate(test::date(1999, 12, 23), test::at(21, 30, 5)));
  // A start beside a date or a time is refused, however the two agree: which is meant?
  const LogRead withStart = readLog(
      "start,date,time,calling_prefecture,called_prefecture,line,"
      "seconds\n1999-12-24 8:00,x,y,tokyo,tokyo,fixed,60\n");
  // The values x and y would be unreadable, but the header alone is refused, before any value is
  // read.
  EXPECT_EQ(withStart.fault.kind, StartAndDateTime);
  EXPECT_EQ(withStart.fault.columns,
            (FixedList<LogColumn, 10>{LogColumn::Start, LogColumn::Date, LogColumn::Time}));
  // A fault is named in the column it lies in.
  expectFaults(
      {
          {header + "9:05,tokyo,tokyo,fixed,60,1999/2/30\n", Moment, 2, LogColumn::Date},
          {header + "25:00,tokyo,tokyo,fixed,60,1999/2/3\n", Moment, 2, LogColumn::Time},
          {header + ",tokyo,tokyo,fixed,60,1999/2/3\n", Moment, 2, LogColumn::Time},
          {header + "9:05,tokyo,tokyo,fixed,60,\n", NotADateTime, 2, LogColumn::Date},
          {header + "9:05,tokyo,tokyo,fixed,60,sat\n", NotADateTime, 2, LogColumn::Date},
      },
      LogEncoding::Utf8);
}

TEST(CallReader, ReadsOnAfterAFaultyRecordButNotAfterAFaultOfTheFile) {
  using enum LogFault::Kind;
  const LogRead read = readLog(
      Header + "1999-12-01 10:00,tokyo,tokyo,fixed,60\n" +
      "1999-12-01 10:00,tokio,tokyo,fixed,60\n" + "1999-12-01 10:00,tokyo,tokyo,fixed\n" +
      "1999-12-01 10:00,tokyo,tokyo,fixed,60\n" + "1999-12-01 10:00,tokyo,tokyo,fixed,x\n" +
      "1999-12-01 10:00,tokyo,\"tokyo\"x,fixed,60\n" + "1999-12-01 10:00,tokyo,tokio,fixed,60\n");
  ASSERT_EQ(read.faults.size(), 4u);
  EXPECT_EQ(read.faults[0].kind, Name);
  EXPECT_EQ(read.faults[0].line, 3u);
  EXPECT_EQ(read.faults[1].kind, FieldCount);
  EXPECT_EQ(read.faults[1].line, 4u);
  EXPECT_EQ(read.faults[2].kind, Length);
  EXPECT_EQ(read.faults[2].line, 6u);
  EXPECT_EQ(read.faults[3].kind, TextAfterQuote);  // after which nothing is read
  EXPECT_EQ(read.faults[3].line, 7u);
  EXPECT_EQ(read.calls.size(), 2u);
  // Only faulty records: faults, not a log without calls.
  const LogRead faulty = readLog(Header + "1999-12-01 10:00,tokio,tokyo,fixed,60\n");
  ASSERT_EQ(faulty.faults.size(), 1u);
  EXPECT_EQ(faulty.fault.kind, Name);
}

// The missing-column message lists the required columns and echoes the header as read, with the
// encoding and the separator assumed. A first line that is a dated record instead gets a message
// asking for a header.
TEST(CallReader, NamesTheColumnsWantedAndTheHeaderFound) {
  const LogRead read = readLog(utf8(u8"start,calling_prefecture,called_prefecture,line,秒\n"));
  EXPECT_EQ(read.message(),
            "calls.csv:1: seconds: この列がありません (必要な列は start (開始日時) か date "
            "(日付) と time (時刻)、calling_prefecture (発信地)、called_prefecture "
            "(着信地)、line (通話先の種類)、seconds (通話時間)。列名の行は "
            "'start,calling_prefecture,called_prefecture,line,秒'、ファイルはUTF-8、区切りは"
            "カンマとして読みました)\n");
  const LogRead noHeader = readLog(utf8(u8"1999/12/23 21:30,大阪,東京,携帯,75\n"));
  EXPECT_EQ(noHeader.message(),
            "calls.csv:1: 1行目が列名ではなく、日付のある通話の記録です。1行目に列名を"
            "書いてください (必要な列は start (開始日時) か date (日付) と time (時刻)、"
            "calling_prefecture (発信地)、called_prefecture (着信地)、line (通話先の種類)"
            "、seconds (通話時間))\n");
}

// A misspelled or numeric prefecture and an unknown line give Name. A zero, malformed or too large
// length gives Length or LengthAboveMaximum. Each start fault is either Moment, when a date and
// time were read but are not allowed, or NotADateTime, when no date and time could be read. A
// start on 1999-02-29 falls in the first group, since 1999 is not a leap year.
TEST(CallReader, RefusesEachBadValueWithItsLineAndColumn) {
  using enum LogFault::Kind;
  const std::string good = "1999-12-01 10:00,tokyo,tokyo,fixed,60\n";
  const std::string header =
      "start,calling_prefecture,called_prefecture,line,seconds,"
      "distance,called_group,phs_network\n";
  const std::string ok = "1999-12-01 10:00,tokyo,tokyo,fixed,60,,,\n";
  expectFaults(
      {
          {Header + good + "1999-12-01 10:00,tokyo,oosaka,fixed,60\n", Name, 3,
           LogColumn::CalledPrefecture},
          {Header + good + "1999-12-01 10:00,13,tokyo,fixed,60\n", Name, 3,
           LogColumn::CallingPrefecture},
          {Header + "1999-12-01 10:00,tokyo,tokyo,4,60\n", Name, 2, LogColumn::Line},
          {Header + "1999-12-01 10:00,tokyo,tokyo,fixed,75x\n", Length, 2, LogColumn::Seconds},
          {Header + "1999-12-01 10:00,tokyo,tokyo,fixed,0\n", Length, 2, LogColumn::Seconds},
          {Header + "1999-12-01 10:00,tokyo,tokyo,fixed,31622400.2\n", LengthAboveMaximum, 2,
           LogColumn::Seconds},
          {Header + "1999-02-29 10:00,tokyo,tokyo,fixed,60\n", Moment, 2, LogColumn::Start},
          {Header + "1969-12-31 10:00,tokyo,tokyo,fixed,60\n", Moment, 2, LogColumn::Start},
          {Header + "1999-12-01 25:00,tokyo,tokyo,fixed,60\n", Moment, 2, LogColumn::Start},
          {Header + "1999-12-01,tokyo,tokyo,fixed,60\n", Moment, 2, LogColumn::Start},
          {Header + ",tokyo,tokyo,fixed,60\n", Moment, 2, LogColumn::Start},
          {Header + "now,tokyo,tokyo,fixed,60\n", NotADateTime, 2, LogColumn::Start},
          {Header + "sat 10:00,tokyo,tokyo,fixed,60\n", NotADateTime, 2, LogColumn::Start},
          {Header + "10:00,tokyo,tokyo,fixed,60\n", NotADateTime, 2, LogColumn::Start},
          {Header + "1999/12-01 10:00,tokyo,tokyo,fixed,60\n", NotADateTime, 2, LogColumn::Start},
          {header + ok + "1999-12-01 10:00,tokyo,tokyo,fixed,60,near,,\n", Detail, 3,
           LogColumn::Distance},
          {header + "1999-12-01 10:00,tokyo,tokyo,fixed,60,,docomo,\n", Detail, 2,
           LogColumn::CalledGroup},
          {header + "1999-12-01 10:00,tokyo,tokyo,fixed,60,,,PHS\n", Detail, 2,
           LogColumn::PhsNetwork},
          // The leftmost bad value is the one named.
          {Header + "nope,nowhere,tokyo,fixed,60\n", NotADateTime, 2, LogColumn::Start},
          {"calling_prefecture,start,called_prefecture,line,seconds\nnowhere,nope,tokyo,fixed,"
           "60\n",
           Name, 2, LogColumn::CallingPrefecture},
      },
      LogEncoding::Utf8);
}

// A record with one field too few or too many (a trailing comma) gives FieldCount with no column.
// A quote inside an unquoted field gives StrayQuote. Text after a closing quote gives
// TextAfterQuote, here in the ignored memo column, so no column is named. A quote never closed
// gives UnclosedQuote. A 300-character field gives FieldTooLong.
TEST(CallReader, RefusesRecordsThatAreNotWellFormed) {
  using enum LogFault::Kind;
  const std::string good = "1999-12-01 10:00,tokyo,tokyo,fixed,60\n";
  expectFaults(
      {
          {Header + good + "1999-12-01 10:00,tokyo,tokyo,fixed\n", FieldCount, 3, std::nullopt},
          {Header + good + good + "1999-12-01 10:00,tokyo,tokyo,fixed,60,\n", FieldCount, 4,
           std::nullopt},
          {Header + "1999-12-01 10:00,to\"kyo,tokyo,fixed,60\n", StrayQuote, 2,
           LogColumn::CallingPrefecture},
          {"memo," + Header + "\"a\"b,1999-12-01 10:00,tokyo,tokyo,fixed,60\n", TextAfterQuote, 2,
           std::nullopt},
          {Header + good + "\"1999-12-01 10:00,tokyo,tokyo,fixed,60\n", UnclosedQuote, 3,
           LogColumn::Start},
          {Header + "1999-12-01 10:00," + std::string(300, 'x') + ",tokyo,fixed,60\n", FieldTooLong,
           2, LogColumn::CallingPrefecture},
          // Too long even when it is a name read before, once its blanks are left out.
          {Header + good + "1999-12-01 10:00,tokyo" + std::string(300, ' ') + ",tokyo,fixed,60\n",
           FieldTooLong, 3, LogColumn::CallingPrefecture},
      },
      LogEncoding::Utf8);
  // An ignored column may be as long as it likes.
  const LogRead read = readLog("memo," + Header + std::string(100000, 'x') + "," + good);
  EXPECT_FALSE(read.fault.any()) << read.message();
  EXPECT_EQ(read.calls.size(), 1u);
}

TEST(CallReader, ReadsShiftJisAndRefusesUtf8InIt) {
  // The test's own literals are compiled into Shift-JIS, as the program's texts are.
  const LogRead read =
      readLog(Header + "1999-12-01 10:00,大阪,東京,携帯電話,1分15秒\n", LogEncoding::ShiftJis);
  ASSERT_FALSE(read.fault.any()) << read.message();
  EXPECT_EQ(read.calls[0].call.calling, Prefecture::Osaka);
  EXPECT_EQ(read.calls[0].call.duration.wholeSeconds(), 75);
  // Each column, whether its value is read quickly or not, and after the same value was
  // read in Shift-JIS.
  const std::string sjis = "1999-12-01 10:00,大阪,東京,携帯電話,60,近距離\n";
  const std::string header = "start,calling_prefecture,called_prefecture,line,seconds,distance\n";
  expectFaults(
      {
          {header + sjis + utf8(u8"1999-12-01 10:00,大阪,東京,携帯電話,60,\n"),
           LogFault::Kind::WrongEncoding, 3, LogColumn::CallingPrefecture},
          {header + sjis + "1999-12-01 10:00,大阪,東京," + utf8(u8"携帯電話") + ",60,\n",
           LogFault::Kind::WrongEncoding, 3, LogColumn::Line},
          {header + sjis + "1999-12-01 10:00,大阪,東京,携帯電話," + utf8(u8"1分") + ",\n",
           LogFault::Kind::WrongEncoding, 3, LogColumn::Seconds},
          {header + sjis + utf8(u8"1999年12月1日 10:00") + ",大阪,東京,携帯電話,60,\n",
           LogFault::Kind::WrongEncoding, 3, LogColumn::Start},
          {header + sjis + "1999-12-01 10:00,大阪,東京,携帯電話,60," + utf8(u8"近距離") + "\n",
           LogFault::Kind::WrongEncoding, 3, LogColumn::Distance},
      },
      LogEncoding::ShiftJis);
}

TEST(CallReader, MatchesOnlyUtf8NamesInAUtf8Log) {
  // No Shift-JIS spelling of a word a log's value may hold is well-formed UTF-8, so a log
  // read as UTF-8 can match only UTF-8 spellings.
  std::vector<std::string> spellings;
  for (const PrefectureNames& entry : prefectureNameTable()) {
    spellings.emplace_back(entry.name.text);
    spellings.emplace_back(entry.shortName.text);
  }
  for (const LineNames& entry : lineNameTable()) {
    for (const Spelling& name : entry.names) {
      if (!name.empty()) {
        spellings.emplace_back(name.text);
      }
    }
  }
  for (const CompanyGroup group : allGroups()) {
    spellings.emplace_back(groupName(group));
  }
  for (const char* word : {"近距離", "それ以外", "依存網", "独自網", "分", "秒", "　"}) {
    spellings.emplace_back(word);
  }
  for (const std::string& spelling : spellings) {
    // PHS is plain ASCII and is spelled the same in both encodings, so it is the one spelling left
    // out of the check.
    if (spelling != "PHS") {
      EXPECT_FALSE(isValidUtf8(spelling)) << spelling;
    }
  }
}

TEST(CallReader, ReadsEveryNameAgainAsItReadItFirst) {
  // Names read before are taken from what the reader remembers: every spelling of every
  // prefecture and kind of line, again and again in a random order, in either encoding,
  // must still read as its own value.
  struct Named {
    std::string text;
    Prefecture prefecture;
  };
  struct Line {
    std::string text;
    DestinationKind kind;
  };
  for (const LogEncoding encoding : {LogEncoding::Utf8, LogEncoding::ShiftJis}) {
    // Picks the UTF-8 or the Shift-JIS form of a spelling, to match the encoding being read.
    const auto spelled = [&](const Spelling& spelling) {
      return encoding == LogEncoding::Utf8 ? utf8(spelling.utf8.data())
                                           : std::string(spelling.text);
    };
    std::vector<Named> prefectures;
    for (const PrefectureNames& entry : prefectureNameTable()) {
      prefectures.push_back({spelled(entry.name), entry.prefecture});
      prefectures.push_back({spelled(entry.shortName), entry.prefecture});
      // Each prefecture adds three spellings: its full name, its short name, and its romanized
      // name, which is the same in both encodings.
      prefectures.push_back({entry.romanized, entry.prefecture});
    }
    std::vector<Line> lines;
    for (const LineNames& entry : lineNameTable()) {
      for (const Spelling& name : entry.names) {
        if (!name.empty()) {
          lines.push_back({spelled(name), entry.line});
        }
      }
    }
    // A fixed seed, so each run reads the same 3000 records.
    std::mt19937 random(7);
    // A uniform index in [0, count − 1]; both tables are filled above, so count is never zero.
    const auto pick = [&](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::string log = Header;
    // The indices behind each record, so the check can tell which prefectures and line each call
    // should have.
    std::vector<std::array<std::size_t, 3>> picked;
    for (int record = 0; record < 3000; ++record) {
      picked.push_back({pick(prefectures.size()), pick(prefectures.size()), pick(lines.size())});
      log += "1999-12-01 10:00," + prefectures[picked.back()[0]].text + "," +
             prefectures[picked.back()[1]].text + "," + lines[picked.back()[2]].text + ",60\n";
    }
    const LogRead read = readLog(log, encoding);
    ASSERT_FALSE(read.fault.any()) << read.message();
    ASSERT_EQ(read.calls.size(), picked.size());
    for (std::size_t at = 0; at < picked.size(); ++at) {
      ASSERT_EQ(read.calls[at].call.calling, prefectures[picked[at][0]].prefecture)
          << prefectures[picked[at][0]].text;
      ASSERT_EQ(read.calls[at].call.called, prefectures[picked[at][1]].prefecture)
          << prefectures[picked[at][1]].text;
      ASSERT_EQ(read.calls[at].line.kind, lines[picked[at][2]].kind) << lines[picked[at][2]].text;
    }
  }
}

// Each length in this log is compared with what readCallLength gives for the same text.
TEST(CallReader, ReadsEachLengthAsTheCommandLineReadsIt) {
  // Whole seconds and seconds with up to three decimals are read by a shortcut: it must give
  // what the general reader gives, on either side of every half second.
  std::string log = Header;
  std::vector<std::string> lengths = {
      "1",     "007",          "75",     "0.2",    "10.5",   "1:15",    "31622400",
      "59.7",  "9999",         "86400",  "10.51",  "0.5",    "0.500",   "0.501",
      "0.499", "0.001",        "0.6",    "1.000",  "12.999", "00.5",    "5.",
      ".5",    "31622399.501", "1.2345", "0.0001", "2.50",   "7.50000", "31622399.5"};
  // Whole seconds from 1 to 4996 in steps of 37.
  for (int seconds = 1; seconds < 5000; seconds += 37) {
    lengths.push_back(std::to_string(seconds));
  }
  for (int thousandths = 1; thousandths < 1000; thousandths += 7) {
    // Three zero-padded digits: thousandths = 8 gives 1008, and dropping the first digit leaves
    // 008.
    const std::string decimals = std::to_string(1000 + thousandths).substr(1);
    // The first form pairs a whole part three times the thousandths with those three digits, for
    // example 24.008. The second keeps one to three of the digits just below the largest length
    // accepted: for 8, 8 % 3 = 2, so three digits give 31622398.008.
    lengths.push_back(std::to_string(thousandths * 3) + "." + decimals);
    lengths.push_back("31622398." + decimals.substr(0, 1 + thousandths % 3));
  }
  for (const std::string& length : lengths) {
    log += "1999-12-01 10:00,tokyo,tokyo,fixed," + length + "\n";
  }
  const LogRead read = readLog(log);
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), lengths.size());
  for (std::size_t at = 0; at < lengths.size(); ++at) {
    const CallDuration expected = readCallLength(lengths[at]).duration;
    EXPECT_EQ(read.calls[at].call.duration, expected) << lengths[at];
  }
  // Zero in any form, lengths above the largest accepted, and malformed decimals must each give a
  // fault.
  for (const char* refused : {"0", "00", "31622401", "99999999", "123456789", "0.0", "0.000",
                              "31622400.001", "99999999.9", "1.x", "1..5"}) {
    EXPECT_TRUE(
        readLog(Header + "1999-12-01 10:00,tokyo,tokyo,fixed," + refused + "\n").fault.any())
        << refused;
  }
}

TEST(CallReader, ReadsEachStartAsTheMomentReaderDoes) {
  // Starts written in full are read by a shortcut: it must give what readMoment gives, and
  // leave the rest to it.
  std::mt19937 random(23);
  // A string of count random decimal digits drawn from the shared generator.
  auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    }
    return text;
  };
  // Hand-picked edges: the first and last accepted moments and the ones just outside, leap days,
  // hour 24, minute 60, second 60, a doubled blank, a wrong separator, mixed dash and slash, and
  // one-digit fields.
  std::vector<std::string> starts = {
      "1999-12-23 21:30",  "1999-12-23T21:30:05", "2050-12-31 23:59:59", "1970-01-01 00:00",
      "1969-12-31 23:59",  "2051-01-01 00:00",    "1999-02-29 10:00",    "2000-02-29 10:00",
      "1999-12-23 24:00",  "1999-12-23 23:60",    "1999-12-23 23:59:60", "1999-1-5 9:00",
      "1999-12-23  21:30", "1999-12-23x21:30",    "1999/12/23 21:30",    "1999/12-23 21:30",
      "1999-12/23 21:30",  "1999/02/29 10:00",    "1999/12/3 9:05"};
  for (int i = 0; i < 3000; ++i) {
    // Years alternate between 19xx and 20xx. Every fifth start uses slashes, every third a T, and
    // every fourth has seconds. Random month, day, hour and minute digits make many of them
    // invalid.
    const std::string year = i % 2 == 0 ? "19" + digits(2) : "20" + digits(2);
    const char* mark = i % 5 == 0 ? "/" : "-";
    starts.push_back(year + mark + digits(2) + mark + digits(2) + (i % 3 == 0 ? "T" : " ") +
                     digits(2) + ":" + digits(2) + (i % 4 == 0 ? ":" + digits(2) : ""));
  }
  for (const std::string& start : starts) {
    const MomentReading expected = readMoment(start, UnixTime{});
    const LogRead read = readLog(Header + start + ",tokyo,tokyo,fixed,60\n");
    // The fault kind follows readMoment's result. Unreadable gives NotADateTime; any other fault
    // gives Moment, with the same momentFault.
    if (expected.moment) {
      ASSERT_FALSE(read.fault.any()) << start;
      EXPECT_EQ(read.calls[0].start, *expected.moment) << start;
    } else if (expected.fault == MomentFault::Unreadable) {
      EXPECT_EQ(read.fault.kind, LogFault::Kind::NotADateTime) << start;
    } else {
      EXPECT_EQ(read.fault.kind, LogFault::Kind::Moment) << start;
      EXPECT_EQ(read.fault.momentFault, expected.fault) << start;
    }
  }
}

// The dates step forward, back and across the 2000 leap day, and go back to 2000-02-29 after
// 2000-03-01. Each start's date must therefore come from its own text, not from the record before.
TEST(CallReader, ReadsStartsOfOneDayAfterAnotherAsTheMomentReaderDoes) {
  // A start on the day of the one before reads only its time: each must still be its own.
  const std::vector<std::string> starts = {
      "1999-12-23 21:30", "1999-12-23 08:00",    "1999-12-23T23:59:59", "1999-12-24 00:00",
      "1999-12-23 10:00", "2000-02-29 10:00",    "2000-02-29 10:01",    "2000-03-01 10:01",
      "2000-02-29 10:01", "1999-12-25T07:59:30", "1999-12-25 08:00"};
  std::string log = Header;
  for (const std::string& start : starts) {
    log += start + ",tokyo,tokyo,fixed,60\n";
  }
  const LogRead read = readLog(log);
  ASSERT_FALSE(read.fault.any()) << read.message();
  ASSERT_EQ(read.calls.size(), starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    EXPECT_EQ(read.calls[i].start, *readMoment(starts[i], UnixTime{}).moment) << starts[i];
  }

  // A time out of the clock on the day of the start before is still refused, on its line.
  const LogRead refused = readLog(Header + "1999-12-23 21:30,tokyo,tokyo,fixed,60\n" +
                                  "1999-12-23 24:00,tokyo,tokyo,fixed,60\n");
  EXPECT_EQ(refused.fault.kind, LogFault::Kind::Moment);
  EXPECT_EQ(refused.fault.line, 3u);
  EXPECT_EQ(refused.fault.momentFault, readMoment("1999-12-23 24:00", UnixTime{}).fault);
}

// For each header, the first record is complete. The second has an unreadable start, or an empty
// date and an unreadable time, and empty columns after the prefectures. It must still give a call
// with Osaka, because in CallingPlaces mode only the calling prefecture is read.
TEST(CallReader, CountsWhereCallsAreMadeFromReadingThatColumnAlone) {
  // only the calling prefecture is read, whether the log has a start or a date and a time
  for (const std::string& header : {Header, std::string("date,time,calling_prefecture,"
                                                        "called_prefecture,line,seconds\n")}) {
    const std::string firstValues = header == Header ? "1999-12-01 10:00" : "1999-12-01,10:00";
    std::string log = header + firstValues + ",tokyo,tokyo,fixed,60\n" +
                      (header == Header ? "" : ",") + "garbage,osaka,,,\n";
    std::FILE* in = fmemopen(log.data(), log.size(), "rb");
    LogBytes bytes(in);
    // No encoding is given here, unlike readLog, and the reader is driven by hand to check each
    // step.
    CallReader reader(bytes, std::nullopt, CallReader::Reading::CallingPlaces);
    ASSERT_EQ(reader.next(), CallReader::Step::Call) << header;
    EXPECT_EQ(reader.callingPrefecture(), Prefecture::Tokyo);
    ASSERT_EQ(reader.next(), CallReader::Step::Call) << header;
    EXPECT_EQ(reader.callingPrefecture(), Prefecture::Osaka);
    EXPECT_EQ(reader.next(), CallReader::Step::End);
    std::fclose(in);
  }
}

}  // namespace
}  // namespace tarivo

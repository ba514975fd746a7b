/*
 * Tests readCallLength. It checks which texts it takes as a call length: plain seconds, m:s,
 * h:m:s, and the 時間/分/秒 suffixes in both the Shift-JIS plain literals and UTF-8. It checks how a
 * fraction rounds to the half second, and which texts fail as NotALength rather than NotPositive.
 * It checks that its rounding agrees with the dialogue's own path, scanReal then splitCallLength,
 * on numerals near the half second. It checks the fault messages, and that every length
 * printDurationPhrase and printTalkTime print reads back as the same duration.
 */
#include "answer_text/call_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bill_output/bill_text.h"
#include "dialogue/answer_scanner.h"
#include "report/report.h"
#include "support/output_capture.h"
#include "tariff/types.h"

namespace tarivo {
namespace {

// Reinterprets a char8_t literal as bytes, so each Japanese form is tested in UTF-8 next to the
// plain literal's Shift-JIS.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// The call length the dialogue makes of the same text answered to its question.
CallDuration dialogueLength(const std::string& text) {
  // The answer gets the trailing newline a typed answer has, and is read through a memory stream
  // so the dialogue's own scanner reads it.
  std::string answer = text + "\n";
  std::FILE* in = fmemopen(answer.data(), answer.size(), "r");
  const RealScan scan = scanReal(in);
  std::fclose(in);
  // EXPECT_EQ does not stop the test, so a failed scan still returns a length, and the caller's
  // comparison reports the numeral too.
  EXPECT_EQ(scan.outcome, ScanOutcome::Number) << text;
  return splitCallLength(scan.value);
}

// One accepted text with the whole seconds it must give and whether the half-second flag is set
// (1) or not (0).
struct LengthCase {
  std::string text;
  std::int32_t whole;
  int half;
};

// A fraction up to .5 keeps the whole seconds and sets the half flag, and one above .5 moves to
// the next whole second: 10.2 and 10.5 give 10½, 10.51 gives 11, 59.7 gives 60. Lengths too large
// for the counter saturate at Max with the half flag set, and lengths above the call maximum are
// still read here without a fault.
TEST(ReadCallLength, ReadsSecondsAndMinutesRoundedUpToTheHalfSecond) {
  constexpr std::int32_t Max = 2147483647;
  const LengthCase cases[] = {
      {"75", 75, 0},
      {"10.2", 10, 1},
      {"10.5", 10, 1},
      {"10.51", 11, 0},
      {"59.7", 60, 0},
      {"0.2", 0, 1},
      {".5", 0, 1},
      {"5.", 5, 0},
      {"+75", 75, 0},
      {"0075", 75, 0},
      {"90秒", 90, 0},
      {"1:15", 75, 0},
      {"01:05", 65, 0},
      {"1:05.2", 65, 1},
      {"0:59.9", 60, 0},
      {"2分", 120, 0},
      {"1分15秒", 75, 0},
      {utf8(u8"1分15秒"), 75, 0},
      {utf8(u8"2分"), 120, 0},
      {utf8(u8"90秒"), 90, 0},
      {"1分15", 75, 0},
      {"1分15.5秒", 75, 1},
      {"0:01:15", 75, 0},
      {"1:02:03", 3723, 0},
      {"10:00:00.4", 36000, 1},
      {"00:59:59.6", 3600, 0},
      {"1時間2分3秒", 3723, 0},
      {utf8(u8"1時間2分3秒"), 3723, 0},
      {"1時間2分", 3720, 0},
      {"1時間", 3600, 0},
      {utf8(u8"1時間"), 3600, 0},
      {"1時間3.2秒", 3603, 1},
      {"0時間0分45秒", 45, 0},
      {"45秒", 45, 0},
      {"8784時間", 31622400, 0},
      {"8783:59:59.5", 31622399, 1},
      {"9999999999時間", Max, 1},
      {"31622400", 31622400, 0},
      {"527040分", 31622400, 0},
      {"8783:59.5", 527039, 1},
      {"31622400.2", 31622400, 1},  // above the maximum: for the final check to reject
      {"1" + std::string(400, '0'), Max, 1},
      {"99999999999分", Max, 1},
      {"2147483647.6", Max, 1},
  };
  // Each case must give no fault, the exact whole seconds and the expected half flag.
  for (const LengthCase& c : cases) {
    const LengthReading reading = readCallLength(c.text);
    EXPECT_EQ(reading.fault, LengthFault::None) << c.text;
    EXPECT_EQ(reading.duration.wholeSeconds(), c.whole) << c.text;
    EXPECT_EQ(reading.duration.hasHalfSecond(), c.half == 1) << c.text;
  }
}

// NotALength covers texts that are not one complete form. These are stray characters, hex,
// grouping, exponents, inf/nan, an inner blank, a minutes or seconds field of 60, h:m:s fields
// after the first not two digits wide, a fraction before the last part, units out of order or
// mixed with colons, and bare signs or dots.
TEST(ReadCallLength, RefusesAnythingButAWholeLength) {
  for (const std::string& text : std::vector<std::string>{"",
                                                          "75x",
                                                          "x75",
                                                          "0x10",
                                                          "1,000",
                                                          "1e3",
                                                          "inf",
                                                          "nan",
                                                          "infinity",
                                                          "7 5",
                                                          "1:60",
                                                          "1:",
                                                          ":15",
                                                          "1.5:00",
                                                          "1:1:1",
                                                          "1分60秒",
                                                          "1.5分",
                                                          "秒",
                                                          "分",
                                                          "1分15秒x",
                                                          "1秒15",
                                                          "1:15秒",
                                                          "--5",
                                                          "+-5",
                                                          ".",
                                                          "+",
                                                          "1:2:03",
                                                          "1:02:3",
                                                          "1:60:00",
                                                          "1:00:60",
                                                          "1:02:03:04",
                                                          "1:02.5:03",
                                                          "1.5:02:03",
                                                          "1:02:",
                                                          "1時間60分",
                                                          "1時間2",
                                                          "1時間2分3秒x",
                                                          "1.5時間",
                                                          "時間",
                                                          "1時間分",
                                                          "1時間2分60秒",
                                                          "1分2時間"}) {
    EXPECT_EQ(readCallLength(text).fault, LengthFault::NotALength) << text;
  }
  // NotPositive covers lengths that read but are zero or negative, "-0" included. The last one,
  // with 400 zeros, is below the smallest double, so it reads as zero instead of rounding up to
  // half a second.
  for (const std::string& text :
       std::vector<std::string>{"0", "0.0", "-5", "-0", "-1:15", "0:00", "0分", "0秒",
                                "0." + std::string(400, '0') + "1"}) {
    EXPECT_EQ(readCallLength(text).fault, LengthFault::NotPositive) << text;
  }
}

TEST(ReadCallLength, GivesTheDialoguesLengthForTheSameSeconds) {
  // Numerals near the half second and beyond the precision of a double round as the
  // dialogue's reading of them does.
  std::vector<std::string> numerals = {
      "10.5000000000000000001",
      "10.50000000000000000000000000000000000000001",
      "0.0000000000000000000000000000000000000001",
      "31622399.5",
      "31622399.50000001",
      "31622400.000000001",
      "4503599627370496.5",
      "9007199254740993",
      "2147483647.5",
      "2147483647.50000000000000000001",
      "1" + std::string(400, '0'),
      "0." + std::string(1000, '0') + "5",
  };
  // A fixed seed makes the 2000 random numerals the same on every run.
  std::mt19937 random(15);
  for (int i = 0; i < 2000; ++i) {
    std::string numeral;
    // Up to 11 whole digits and up to 24 fraction digits. Each fraction digit is forced to 5 one
    // time in four, on top of the 5s drawn at random, so many numerals sit on or near the
    // half-second boundary.
    const int whole = static_cast<int>(random() % 12);
    const int fraction = static_cast<int>(random() % 25);
    for (int d = 0; d < whole; ++d) {
      numeral += static_cast<char>('0' + random() % 10);
    }
    // A numeral with no whole digits always gets a fraction of at least one digit, so it is never
    // empty or a bare dot.
    if (fraction > 0 || whole == 0) {
      numeral += '.';
      for (int d = 0; d < std::max(fraction, 1); ++d) {
        numeral += static_cast<char>('0' + (random() % 4 == 0 ? 5 : random() % 10));
      }
    }
    numerals.push_back(numeral);
  }
  for (const std::string& numeral : numerals) {
    const LengthReading reading = readCallLength(numeral);
    // Where readCallLength finds no positive length, the dialogue's reading must not give one
    // either.
    if (reading.fault == LengthFault::NotPositive) {
      EXPECT_FALSE(dialogueLength(numeral).halfSeconds() > 0) << numeral;
      continue;
    }
    // ASSERT stops at any other fault, since comparing the durations after it would mean nothing.
    ASSERT_EQ(reading.fault, LengthFault::None) << numeral;
    const CallDuration dialogue = dialogueLength(numeral);
    EXPECT_EQ(reading.duration, dialogue) << numeral;
  }
}

TEST(PrintLengthFault, NamesTheValueAndTheFormsALengthTakes) {
  EXPECT_EQ(support::captureOutput(
                [](std::FILE* out) { printLengthFault(out, LengthFault::NotALength, "75x"); }),
            "通話時間として読めません: '75x' (秒数 75、10.2 か、分と秒 1:15、1分15秒、時分秒 "
            "0:01:15、1時間2分3秒 で指定してください)");
  EXPECT_EQ(support::captureOutput(
                [](std::FILE* out) { printLengthFault(out, LengthFault::NotPositive, "-5"); }),
            "通話時間は 0 より長くしてください: '-5'");
}

}  // namespace
}  // namespace tarivo

namespace tarivo {
namespace {

// The parts of a printed length: the length, and what the parentheses after it hold (the
// same in seconds), where there are any.
std::vector<std::string> partsOf(const std::string& printed) {
  // With no parenthesis the whole text is one part. Otherwise the second part runs from after '('
  // to the character before the last, dropping the closing parenthesis.
  const std::size_t open = printed.find('(');
  if (open == std::string::npos) {
    return {printed};
  }
  return {printed.substr(0, open), printed.substr(open + 1, printed.size() - open - 2)};
}

// Every length the program prints reads back as that length: the report's heading (1分15秒
// and 75秒) and the bills' talk time (4時間38分45.5秒 and 16725.5秒), from half a second to
// the longest call, each part of each.
TEST(ReadCallLength, ReadsBackEveryLengthTheProgramPrints) {
  // Every half second from 1 up to 7300 seconds, then every 9973rd half second up to the maximum
  // call length.
  std::vector<std::int64_t> halves;
  for (std::int64_t half = 1; half <= std::int64_t{2} * 7300; ++half) {
    halves.push_back(half);
  }
  for (std::int64_t half = std::int64_t{2} * 7300; half <= 2 * std::int64_t{MaximumCallSeconds};
       half += 9973) {
    halves.push_back(half);
  }
  // The maximum is added on its own, since the stride need not land on it.
  halves.push_back(2 * std::int64_t{MaximumCallSeconds});
  for (const std::int64_t half : halves) {
    const CallDuration duration = CallDuration::ofHalfSeconds(half);
    const std::string heading =
        support::captureOutput([&](std::FILE* out) { printDurationPhrase(out, duration); });
    const std::string talkTime =
        support::captureOutput([&](std::FILE* out) { printTalkTime(out, half); });
    // Both printed forms are checked, and each part of each, the length and its seconds in
    // parentheses, must read back to the same duration.
    for (const std::string& printed : {heading, talkTime}) {
      for (const std::string& part : partsOf(printed)) {
        const LengthReading reading = readCallLength(part);
        ASSERT_EQ(reading.fault, LengthFault::None) << part;
        ASSERT_EQ(reading.duration, duration) << part;
      }
    }
  }
}

}  // namespace
}  // namespace tarivo

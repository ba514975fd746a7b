/*
 * Checks how typed answers are read. asciiForms first folds full-width and Shift-JIS digits,
 * point, minus and blank into ASCII. judgeTypedInteger and judgeTypedLength then give a verdict
 * and a value for one line. takeTypedInteger and takeTypedLength also accept names and minute
 * forms, write at most one explaining line to a notes stream, and return a value only when the
 * answer is taken. The last test runs a Dialogue over temporary files and checks that it asks
 * again after a note.
 */
#include "answer_text/typed_answers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "support/output_capture.h"

namespace tarivo {
namespace {

// Turns a u8 literal into a string_view of plain chars. The view's length is found by the
// terminating NUL, so the test strings must hold no embedded NUL.
std::string_view utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// Short names for the verdicts, so each row of the case tables fits on one line.
constexpr auto Taken = TypedVerdict::Taken;
constexpr auto Blank = TypedVerdict::Blank;
constexpr auto OutOfRange = TypedVerdict::OutOfRange;
constexpr auto NotWhole = TypedVerdict::NotWhole;
constexpr auto NoNumber = TypedVerdict::NoNumber;

TEST(AsciiForms, ReadsWhatAJapaneseInputMethodTypesForDigitsPointAndMinus) {
  EXPECT_EQ(asciiForms(utf8(u8"１２３４５６７８９０")).view(), "1234567890");
  // －１０．５, and the minus sign −
  EXPECT_EQ(asciiForms("\xef\xbc\x8d\xef\xbc\x91\xef\xbc\x90\xef\xbc\x8e\xef\xbc\x95").view(),
            "-10.5");
  // The literal is split because a hex escape would otherwise take the following digit 5 into
  // itself.
  EXPECT_EQ(asciiForms("\xe2\x88\x92"
                       "5")
                .view(),
            "-5");
  // Full-width blanks become ASCII blanks but are kept; the judges below take a number with blanks
  // around it.
  EXPECT_EQ(asciiForms(utf8(u8"　７５　")).view(), " 75 ");
  // In Shift-JIS too (a terminal whose locale is not UTF-8).
  EXPECT_EQ(asciiForms("\x82\x50\x82\x58\x81\x44\x82\x54\x81\x40").view(), "19.5 ");
  EXPECT_EQ(asciiForms("\x81\x7c\x82\x54").view(), "-5");
  // Everything else stays as it is, Japanese text among it.
  EXPECT_EQ(asciiForms(utf8(u8"大阪 x1")).view(), utf8(u8"大阪 x1"));
  EXPECT_EQ(asciiForms("\x91\xe5\x8d\xe3").view(), "\x91\xe5\x8d\xe3");  // 大阪 in Shift-JIS
  // A Shift-JIS character whose second byte is a digit's is not a digit.
  EXPECT_EQ(asciiForms("\x82\x4f").view(), "0");
  EXPECT_EQ(asciiForms("\x83\x4f").view(), "\x83\x4f");
}

// One row of the integer judge's table for the range 1 to 47. With cut set, the table expects
// neither Taken nor Blank, even for a clean 27 or a line of blanks.
struct IntegerCase {
  const char* typed;
  bool cut;
  TypedVerdict verdict;
  long long value;
};

TEST(JudgeTypedInteger, TakesOneNumberInRangeWithBlanksAroundItAndNothingElse) {
  const IntegerCase cases[] = {
      {"27", false, Taken, 27},
      {" 27 ", false, Taken, 27},
      {"\t+27\r", false, Taken, 27},
      {"047", false, Taken, 47},
      {"1", false, Taken, 1},
      {"", false, Blank, 0},
      {"   ", false, Blank, 0},
      {"0", false, OutOfRange, 0},
      {"48", false, OutOfRange, 48},
      {"-3", false, OutOfRange, -3},
      {"99999999999999999", false, NotWhole, 0},  // 15 characters read, the rest left
      {"27x", false, NotWhole, 27},
      {"27 14", false, NotWhole, 27},
      {"1:15", false, NotWhole, 1},
      {"x27", false, NoNumber, 0},
      {"osaka", false, NoNumber, 0},
      {"-", false, NoNumber, 0},
      {"27", true, NotWhole, 27},
      {"  ", true, NotWhole, 0},
      {"abc", true, NoNumber, 0},
  };
  for (const IntegerCase& c : cases) {
    const TypedInteger judgement = judgeTypedInteger(c.typed, c.cut, 1, 47);
    EXPECT_EQ(judgement.verdict, c.verdict) << c.typed;
    // The value is compared only for Taken and OutOfRange, so the values listed for the other
    // verdicts are not checked.
    if (c.verdict == Taken || c.verdict == OutOfRange) {
      EXPECT_EQ(judgement.value, c.value) << c.typed;
    }
  }
}

// Lengths must be above zero and need not be whole. The expectations accept exponent and
// hexadecimal forms, so 1e2 gives 100 and 0x10 gives 16.
TEST(JudgeTypedLength, TakesOneNumberGreaterThanZeroAsThePipedReadingReadsIt) {
  EXPECT_EQ(judgeTypedLength("75", false).verdict, Taken);
  EXPECT_EQ(judgeTypedLength(" 10.5 ", false).value, 10.5);
  EXPECT_EQ(judgeTypedLength("1e2", false).value, 100.0);
  EXPECT_EQ(judgeTypedLength("0x10", false).value, 16.0);
  EXPECT_EQ(judgeTypedLength("", false).verdict, Blank);
  EXPECT_EQ(judgeTypedLength("0", false).verdict, OutOfRange);
  EXPECT_EQ(judgeTypedLength("-5", false).verdict, OutOfRange);
  // nan is read as a number, so it is OutOfRange rather than NoNumber, because it is not greater
  // than zero.
  EXPECT_EQ(judgeTypedLength("nan", false).verdict, OutOfRange);
  // The judge alone stops at the colon; the minutes-and-seconds form 1:15 is taken only by
  // takeTypedLength, as the later table shows.
  EXPECT_EQ(judgeTypedLength("1:15", false).verdict, NotWhole);
  EXPECT_EQ(judgeTypedLength("75x", false).verdict, NotWhole);
  EXPECT_EQ(judgeTypedLength("75", true).verdict, NotWhole);
  EXPECT_EQ(judgeTypedLength("x", false).verdict, NoNumber);
}

struct NoteCase {
  Asked asked;
  std::string_view typed;  // in its ASCII forms
  const char* note;
};

// Each rejected answer writes exactly one note line and leaves both results empty. For 527041:00,
// 527041 minutes is 31,622,460 seconds, which is 60 over the 31,622,400 limit (366 days of 86,400
// seconds), so it is refused.
TEST(TakeTypedAnswer, ExplainsEachLineNotTakenInOneLine) {
  const NoteCase cases[] = {
      {Asked::Region, "12", "1から11の番号で答えてください。\n"},
      {Asked::Region, utf8(u8"東北地方"),
       "地域名が分かりません: '東北地方' (東北?)。1から11の番号で答えてください。\n"},
      {Asked::Prefecture, utf8(u8"大坂"),
       "都道府県名が分かりません: '大坂' (大阪府?)。1から47の番号で答えてください。\n"},
      {Asked::Prefecture, "27x",
       "番号のあとに余分な文字があります。1から47の番号で答えてください。\n"},
      {Asked::Prefecture, "48", "1から47の番号で答えてください。\n"},
      {Asked::Prefecture, "?", "1から47の番号で答えてください。\n"},
      {Asked::Line, "4", "1から3の番号で答えてください。\n"},
      {Asked::CallLength, "527041:00", "通話時間は最長 31622400 秒です。\n"},
      {Asked::CallLength, "0:00", "通話時間は 0 秒より長くしてください。\n"},
      {Asked::CallLength, "0", "通話時間は 0 秒より長くしてください。\n"},
      {Asked::CallLength, "75x", "通話時間は秒数だけで答えてください (75、10.5 など)。\n"},
      {Asked::CallLength, "abc", "通話時間は秒数だけで答えてください (75、10.5 など)。\n"},
  };
  for (const NoteCase& c : cases) {
    std::optional<double> length;
    std::optional<long long> number;
    const std::string note = support::captureOutput([&](std::FILE* notes) {
      if (c.asked == Asked::CallLength) {
        length = takeTypedLength(notes, c.typed, false);
      } else {
        // The upper bound follows the question: 11 for regions, 3 for kinds of line, otherwise 47
        // for prefectures, matching the ranges named in the notes.
        const int high = c.asked == Asked::Region ? 11 : c.asked == Asked::Line ? 3 : 47;
        number = takeTypedInteger(notes, c.typed, false, c.asked, 1, high);
      }
    });
    EXPECT_EQ(note, c.note) << c.typed;
    // Neither optional may hold a value, whichever function ran.
    EXPECT_FALSE(length || number) << c.typed;
  }
}

// The value is a double so one field can hold both an integer answer and a length in seconds.
struct TakenCase {
  Asked asked;
  std::string_view typed;
  double value;
  const char* note;
};

// A name of the list, or a length with its unit, reads one way only: it is taken, and one
// line says what it was taken as.
TEST(TakeTypedAnswer, TakesANameOrALengthThatReadsOneWayAndSaysSo) {
  // Names in kanji, romaji, half-width kana or Shift-JIS, and lengths such as 1分15秒 (60 + 15 =
  // 75), are each taken and confirmed with one note.
  const TakenCase cases[] = {
      {Asked::Region, utf8(u8"近畿"), 7, "関西 (7) として受け付けました。\n"},
      {Asked::Region, "kanto", 4, "関東・甲信地域 (4) として受け付けました。\n"},
      {Asked::Prefecture, utf8(u8"大阪"), 27, "大阪府 (27) として受け付けました。\n"},
      {Asked::Prefecture, " osaka ", 27, "大阪府 (27) として受け付けました。\n"},
      {Asked::Prefecture, "\x93\x8c\x8b\x9e", 14,  // 東京 in Shift-JIS
       "東京都 (14) として受け付けました。\n"},
      {Asked::Line, utf8(u8"ｹｰﾀｲ"), 2, "携帯電話 (2) として受け付けました。\n"},
      {Asked::Line, "phs", 3, "PHS (3) として受け付けました。\n"},
      {Asked::CallLength, "1:15", 75, "75 (秒) として受け付けました。\n"},
      {Asked::CallLength, utf8(u8"1分15秒"), 75, "75 (秒) として受け付けました。\n"},
      {Asked::CallLength, "1:15.2", 75.5, "75.5 (秒) として受け付けました。\n"},
      {Asked::CallLength, utf8(u8"90秒"), 90, "90 (秒) として受け付けました。\n"},
  };
  for (const TakenCase& c : cases) {
    std::optional<double> value;
    const std::string note = support::captureOutput([&](std::FILE* notes) {
      if (c.asked == Asked::CallLength) {
        value = takeTypedLength(notes, c.typed, false);
      } else {
        const int high = c.asked == Asked::Region ? 11 : c.asked == Asked::Line ? 3 : 47;
        const std::optional<long long> number =
            takeTypedInteger(notes, c.typed, false, c.asked, 1, high);
        if (number) {
          // Widened to double so integer answers compare against the same field as lengths.
          value = static_cast<double>(*number);
        }
      }
    });
    EXPECT_EQ(note, c.note) << c.typed;
    EXPECT_EQ(value, c.value) << c.typed;
  }
}

// A plain number, even in full-width digits, is taken without any note, and an empty line gives
// neither a value nor a note.
TEST(TakeTypedAnswer, TakesARightAnswerWithoutAWord) {
  const std::string notes = support::captureOutput([](std::FILE* out) {
    EXPECT_EQ(takeTypedInteger(out, utf8(u8"２７"), false, Asked::Prefecture, 1, 47), 27);
    EXPECT_EQ(takeTypedLength(out, utf8(u8"７５．５"), false), 75.5);
    EXPECT_EQ(takeTypedInteger(out, "", false, Asked::Line, 1, 3), std::nullopt);
  });
  EXPECT_EQ(notes, "");
}

// The dialogue at a terminal and through a pipe: after the explained lines, the same answers.
TEST(DialogueAtATerminal, AsksAgainAfterEachNoteAndEndsTheLastLineWhenTheAnswersEnd) {
  // The answers hold 12, which is outside the range 1 to 11, and then 7; rewinding lets the
  // dialogue read them from the start.
  std::FILE* answers = std::tmpfile();
  std::fputs("12\n7\n", answers);
  std::rewind(answers);
  std::FILE* prompts = std::tmpfile();
  std::FILE* notes = std::tmpfile();
  Dialogue dialogue(answers, prompts);
  // Switches the dialogue to the terminal rules, with notes written to their own stream so prompts
  // and notes can be checked apart.
  dialogue.takeTypedAnswers(TerminalAnswerRules, notes);
  EXPECT_EQ(dialogue.askNumberInRange(1, 11, "? ", Asked::Region), 7);
  // The answers are used up, so the call length gets no value. The expected streams show the
  // prompt written twice, once for 12 and once for 7, and one extra line break in each stream.
  EXPECT_EQ(dialogue.askCallLength(), std::nullopt);
  EXPECT_EQ(support::readBack(prompts), "? ? \n通話時間は何秒? ");
  EXPECT_EQ(support::readBack(notes), "1から11の番号で答えてください。\n\n");
  std::fclose(notes);
  std::fclose(prompts);
  std::fclose(answers);
}

}  // namespace
}  // namespace tarivo

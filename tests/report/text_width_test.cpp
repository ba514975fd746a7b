#include "report/text_width.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/output_capture.h"

namespace tarivo {
namespace {

using support::captureOutput;

std::vector<std::string> paragraphLines(const std::string& text, int width) {
  const std::string written =
      captureOutput([&](std::FILE* out) { printParagraph(out, text, width); });
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < written.size()) {
    const std::size_t end = written.find('\n', start);
    lines.push_back(written.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(DisplayWidth, CountsAJapaneseCharacterAsTwoColumnsAndASCIIAsOne) {
  EXPECT_EQ(displayWidth(""), 0);
  EXPECT_EQ(displayWidth("1.5GHz"), 6);
  EXPECT_EQ(displayWidth("プランA"), 7);
  EXPECT_EQ(displayWidth("※"), 2);     // of ambiguous width: counted at its widest
  EXPECT_EQ(displayWidth("表示"), 4);  // a second byte of 0x5C is no backslash
}

TEST(PrintParagraph, BreaksBetweenJapaneseCharactersSoThatNoLineIsWider) {
  const std::string text =
      "今のプラン(NTTドコモ(中央) 800MHz プランA、月平均12,190円)より、ツーカーセルラー東京 "
      "1.5GHz しゃべローワイドプランが月平均2,290円安くなります。";
  for (const int width : {20, 40, 80}) {
    std::string joined;
    for (const std::string& line : paragraphLines(text, width)) {
      EXPECT_LE(displayWidth(line), width) << line;
      EXPECT_NE(line.back(), ' ') << line;
      joined += line;
    }
    // Only blanks at the breaks are left out.
    std::string withoutBlanks;
    for (const char c : text) {
      if (c != ' ') {
        withoutBlanks += c;
      }
    }
    std::string joinedWithoutBlanks;
    for (const char c : joined) {
      if (c != ' ') {
        joinedWithoutBlanks += c;
      }
    }
    EXPECT_EQ(joinedWithoutBlanks, withoutBlanks);
  }
}

TEST(PrintParagraph, KeepsWordsShortParenthesesAndClosingMarksWhole) {
  // A line of 74 columns, then the unit: it goes whole to the next line.
  EXPECT_EQ(paragraphLines("通話を休日 21:30に始めたときの料金が安い順に、1位までのプランを並べます"
                           "(単位:円)。",
                           80),
            (std::vector<std::string>{
                "通話を休日 21:30に始めたときの料金が安い順に、1位までのプランを並べます",
                "(単位:円)。"}));
  // ASCII words break at blanks; 、 never begins a line.
  EXPECT_EQ(paragraphLines("abc defgh ijk", 9), (std::vector<std::string>{"abc defgh", "ijk"}));
  EXPECT_EQ(paragraphLines("ああああ、いい", 8), (std::vector<std::string>{"あああ", "あ、いい"}));
  // A word wider than the line is broken where it must be.
  EXPECT_EQ(paragraphLines("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

TEST(PrintParagraph, KeepsTheLineEndsOfTheText) {
  EXPECT_EQ(paragraphLines("ab\n\ncd", 80), (std::vector<std::string>{"ab", "", "cd"}));
}

}  // namespace
}  // namespace tarivo

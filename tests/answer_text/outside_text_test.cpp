#include "answer_text/outside_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/output_capture.h"

namespace tarivo {
namespace {

std::string shown(std::string_view text) {
  return support::captureOutput([&](std::FILE* out) { printOutsideText(out, text); });
}

std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

TEST(IsValidUtf8, AcceptsShortestFormsOnly) {
  EXPECT_TRUE(isValidUtf8(""));
  EXPECT_TRUE(isValidUtf8("osaka"));
  EXPECT_TRUE(isValidUtf8(utf8(u8"大阪府 \U0001F600")));
  EXPECT_FALSE(isValidUtf8("大阪"));              // Shift-JIS
  EXPECT_FALSE(isValidUtf8("\xc0\xaf"));          // an overlong '/'
  EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));      // a surrogate
  EXPECT_FALSE(isValidUtf8("\xe5\xa4"));          // cut short
  EXPECT_FALSE(isValidUtf8("\xf4\x90\x80\x80"));  // beyond U+10FFFF
}

TEST(PrintOutsideText, ShowsTextOfEitherEncodingInTheProgramsOwn) {
  EXPECT_EQ(shown(utf8(u8"大坂")), "大坂");
  EXPECT_EQ(shown("大坂"), "大坂");
  EXPECT_EQ(shown("a\\b ~"), "a\\b ~");
  EXPECT_EQ(shown(utf8(u8"表ソ能")), "表ソ能");  // second bytes 0x5C in Shift-JIS
}

TEST(PrintOutsideText, ShowsWhatCannotBeShownAsAQuestionMark) {
  EXPECT_EQ(shown("a\nb\tc\x7f"), "a?b?c?");
  EXPECT_EQ(shown(utf8(u8"x\U0001F600y")), "x?y");  // not in Shift-JIS
  EXPECT_EQ(shown(utf8(u8"a\u0085b")), "a?b");      // a control character beyond ASCII
  EXPECT_EQ(shown("\xff\xfe"
                  "a"),
            "??a");               // neither UTF-8 nor Shift-JIS
  EXPECT_EQ(shown("\x82"), "?");  // a Shift-JIS character cut short
}

}  // namespace
}  // namespace tarivo

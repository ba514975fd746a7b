/*
 * Checks that Utf8Stream gives a FILE* whose Shift-JIS output reaches the wrapped stream as UTF-8,
 * and that it keeps UTF-8 text from outside the program unchanged. Each test opens the wrapper on
 * a target with a buffering mode, writes through stream(), then closes it. Closing writes out
 * whatever the wrapper still holds. The last test runs the whole program twice and compares the
 * UTF-8 run with the C library's CP932 conversion of the Shift-JIS run.
 */
#include "program/utf8_stream.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "answer_text/outside_text.h"
#include "program/program.h"
#include "support/output_capture.h"

namespace tarivo {
namespace {

// What the C library's CP932 converter makes of Shift-JIS text.
std::string convertedFromCp932(const std::string& text) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  std::string utf8(text.size() * 2, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  // iconv returns (size_t)-1 when a byte sequence cannot be converted, so this fails the test
  // instead of returning a partial result.
  EXPECT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<std::size_t>(-1));
  // outLeft is the room iconv did not use, so subtracting it keeps only the converted bytes.
  utf8.resize(utf8.size() - outLeft);
  iconv_close(converter);
  return utf8;
}

TEST(Utf8Stream, ShowsOutsideUtf8TextAsItWasGivenEvenWhereShiftJisLacksALetter) {
  // These are the UTF-8 bytes of ō, a letter with no Shift-JIS form.
  const std::string ousaka = "\xc5\x8dsaka";  // ōsaka
  const std::string text = support::captureOutput([&](std::FILE* target) {
    Utf8Stream utf8;
    ASSERT_TRUE(utf8.open(target, _IOFBF));  // what it holds comes first, even buffered
    std::fputs("名前: '", utf8.stream());
    printOutsideText(utf8.stream(), ousaka + "\x01\xe5\xa4\xa7");  // a control, 大
    std::fputs("'\n", utf8.stream());
    utf8.close();
    // A closed stream is forgotten: on any other stream, the text becomes Shift-JIS.
    printOutsideText(target, ousaka);
  });
  // 名前 comes out converted from the literal's bytes, ōsaka as given, and the control byte as '?'.
  // After close, the same ōsaka written straight to target loses ō to '?'.
  EXPECT_EQ(text, "\xe5\x90\x8d\xe5\x89\x8d: '" + ousaka + "?\xe5\xa4\xa7'\n?saka");
}

TEST(Utf8Stream, JoinsACharacterSplitBetweenWrites) {
  const std::string text = support::captureOutput([](std::FILE* target) {
    Utf8Stream utf8;
    // With _IONBF each fputc reaches the converter alone, so every double-byte character arrives
    // split over two writes.
    ASSERT_TRUE(utf8.open(target, _IONBF));
    // 表, 能 and ソ each have a second Shift-JIS byte equal to ASCII backslash. A real backslash and
    // a tilde sit between them, and the expected output keeps both as ASCII.
    for (const char byte : std::string("表\\能ソ~")) {
      std::fputc(byte, utf8.stream());
    }
    utf8.close();
  });
  EXPECT_EQ(text, "\xe8\xa1\xa8\\\xe8\x83\xbd\xe3\x82\xbd~");  // 表\能ソ~ in UTF-8
}

TEST(Utf8Stream, FailsWhenTheWrappedStreamFails) {
  // Writes to /dev/full fail with ENOSPC.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  Utf8Stream utf8;
  // Full buffering holds the text until the fflush below, so the failure surfaces there.
  ASSERT_TRUE(utf8.open(full, _IOFBF));
  std::fputs("料金\n", utf8.stream());
  // errno is cleared so the check below sees only what the flush set.
  errno = 0;
  EXPECT_EQ(std::fflush(utf8.stream()), EOF);
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_NE(std::ferror(utf8.stream()), 0);
  utf8.close();
  std::fclose(full);
}

// The whole run in UTF-8 is the conversion of the whole run in Shift-JIS, byte for byte.
TEST(Utf8Stream, WritesTheProgramsOwnLinesConverted) {
  const auto run = [](bool utf8, std::string& prompts) {
    std::FILE* in = std::tmpfile();
    std::fputs("7\n27\n14\n2\n75\n", in);
    std::rewind(in);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (utf8) {
      Utf8Stream output;
      Utf8Stream dialogue;
      EXPECT_TRUE(output.open(out, _IOFBF) && dialogue.open(err, _IONBF));
      EXPECT_EQ(runProgram({in, output.stream(), dialogue.stream()}), ExitStatus::Success);
      // Closing both wrappers writes their held text into out and err before readBack reads the
      // files.
      output.close();
      dialogue.close();
    } else {
      EXPECT_EQ(runProgram({in, out, err}), ExitStatus::Success);
    }
    std::string text = support::readBack(out);
    prompts = support::readBack(err);
    std::fclose(err);
    std::fclose(out);
    std::fclose(in);
    return text;
  };
  std::string shiftJisPrompts;
  std::string utf8Prompts;
  const std::string shiftJis = run(false, shiftJisPrompts);
  const std::string utf8 = run(true, utf8Prompts);
  // The program's stdout and its prompts must each match byte for byte.
  EXPECT_EQ(utf8, convertedFromCp932(shiftJis));
  EXPECT_EQ(utf8Prompts, convertedFromCp932(shiftJisPrompts));
}

}  // namespace
}  // namespace tarivo

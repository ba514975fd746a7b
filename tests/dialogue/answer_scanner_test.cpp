/*
 * Checks scanInteger and scanReal against fscanf with "%15d" and "%lf" on the same text. Each side
 * reads its own stream, and both the outcome and every byte left unread must match. TextStream
 * reads a text held in memory, and rest() drains it to show where a scan stopped. The remaining
 * tests cover values beyond int, NaN, fifteen-character integers and very long numerals, where the
 * scanner's result is checked on its own. They also cover unfinished words, where the scanner
 * leaves the line end on purpose.
 */
#include "dialogue/answer_scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace tarivo {
namespace {

// A stream that reads the given text.
class TextStream {
 public:
  // The stream reads the object's own copy of the text, which lives as long as the stream does.
  explicit TextStream(const std::string& text) : text_(text) {
    file_ = fmemopen(text_.data(), text_.size(), "r");
  }
  ~TextStream() { std::fclose(file_); }
  std::FILE* get() const { return file_; }

  // What is left to read.
  std::string rest() const {
    std::string left;
    for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) {
      left.push_back(static_cast<char>(c));
    }
    return left;
  }

 private:
  std::string text_;
  std::FILE* file_;
};

// The platform's formatted scan of the same text, for comparison.
struct PlatformScan {
  int converted;
  long long integer;
  double real;
  std::string rest;
};

PlatformScan platformScanInteger(const std::string& text) {
  TextStream stream(text);
  int value = 0;
  // A width of 15 matches the scanner's limit of fifteen characters, sign included.
  const int converted = std::fscanf(stream.get(), "%15d", &value);
  return {converted, value, 0.0, stream.rest()};
}

PlatformScan platformScanReal(const std::string& text) {
  TextStream stream(text);
  double value = 0.0;
  const int converted = std::fscanf(stream.get(), "%lf", &value);
  return {converted, 0, value, stream.rest()};
}

// Maps an outcome to what fscanf returns: EOF when input ends before any conversion, 0 when no
// number matches, and 1 for one number converted.
int convertedCount(ScanOutcome outcome) {
  switch (outcome) {
    case ScanOutcome::EndOfInput:
      return EOF;
    case ScanOutcome::NoNumber:
      return 0;
    case ScanOutcome::Number:
      return 1;
  }
  return -2;
}

TEST(ScanInteger, ReadsLikeTheFormattedScanWhereTheValueFitsAnInt) {
  for (const std::string text : {"7\n", "  \n\n\t 27\n", "7x\n", "27 3\n", "+5\n", "-12\n",
                                 "abc\n5\n", "-\n", "+\n", "- 5\n", "", "   \n  ", "0x10\n",
                                 "000000000000042\n", "\r\n3\r\n", "123456789012345678\n"}) {
    SCOPED_TRACE(text);
    TextStream stream(text);
    const IntegerScan scan = scanInteger(stream.get());
    const PlatformScan platform = platformScanInteger(text);
    EXPECT_EQ(convertedCount(scan.outcome), platform.converted);
    // fscanf's value for a number outside int is not defined, so only values that fit are
    // compared. For "123456789012345678", the 15-digit value 123456789012345 does not fit, and
    // only the outcome and what is left are compared.
    const bool fitsInt = scan.value >= std::numeric_limits<int>::min() &&
                         scan.value <= std::numeric_limits<int>::max();
    if (scan.outcome == ScanOutcome::Number && fitsInt) {
      EXPECT_EQ(scan.value, platform.integer);
    }
    EXPECT_EQ(stream.rest(), platform.rest);
  }
}

TEST(ScanInteger, KeepsAtMostFifteenCharactersSignIncluded) {
  TextStream digits("1234567890123456789\n");
  // The first 15 digits are read, and "6789\n" stays unread.
  EXPECT_EQ(scanInteger(digits.get()).value, 123456789012345);
  EXPECT_EQ(digits.rest(), "6789\n");

  TextStream negative("-1234567890123456789\n");
  // The sign takes one of the 15 characters, leaving 14 digits.
  EXPECT_EQ(scanInteger(negative.get()).value, -12345678901234);
}

TEST(ScanInteger, ReturnsValuesBeyondIntWhole) {
  TextStream stream("4294967303\n");
  const IntegerScan scan = scanInteger(stream.get());
  ASSERT_EQ(scan.outcome, ScanOutcome::Number);
  // 4294967303 is 2^32 + 7; it comes back in full, not wrapped to 7.
  EXPECT_EQ(scan.value, 4294967303LL);
}

TEST(ScanReal, ReadsLikeTheFormattedScan) {
  for (const std::string text :
       {"75\n",     "10.51\n", "0.2\n",          "  \n 59.7 s\n", "1e12\n", "1E+3\n",
        "2.5e-1\n", "inf\n",   "-inf\n",         "INFINITY\n",    "infx\n", "1e400\n",
        "1e-400\n", ".5\n",    "5.\n",           ".\n",           "+.\n",   "-\n",
        "abc\n",    "0x1p3\n", "0X1.8P1\n",      "0x.\n",         "0x\n",   "-0x\n",
        "1e\n",     "1e+\n",   "1.2.3\n",        "1e5.5\n",       "0\n",    "-0\n",
        "00012\n",  "0x1g\n",  "2147483647.7\n", "31622399.5\n",  "",       "  \n\n",
        "1,5\n"}) {
    SCOPED_TRACE(text);
    TextStream stream(text);
    const RealScan scan = scanReal(stream.get());
    const PlatformScan platform = platformScanReal(text);
    ASSERT_EQ(convertedCount(scan.outcome), platform.converted);
    if (scan.outcome == ScanOutcome::Number) {
      EXPECT_EQ(scan.value, platform.real);
      // The sign bit is compared too, because -0.0 and 0.0 are equal under EXPECT_EQ.
      EXPECT_EQ(std::signbit(scan.value), std::signbit(platform.real));
    }
    EXPECT_EQ(stream.rest(), platform.rest);
  }
}

// NaN is tested on its own, since a NaN never compares equal to fscanf's NaN.
TEST(ScanReal, ReadsNotANumber) {
  TextStream stream("NaN\n");
  const RealScan scan = scanReal(stream.get());
  ASSERT_EQ(scan.outcome, ScanOutcome::Number);
  EXPECT_TRUE(std::isnan(scan.value));
}

// The platform's scan takes the line end that stops an unfinished "nan" or "inf" and so
// makes the dialogue drop the next line, answer and all; here the line end stays.
TEST(ScanReal, LeavesTheLineEndAfterAnUnfinishedWord) {
  for (const std::string text : {"in\n5\n", "na\n5\n", "infinit\n5\n", "-i\n5\n"}) {
    SCOPED_TRACE(text);
    TextStream stream(text);
    EXPECT_EQ(scanReal(stream.get()).outcome, ScanOutcome::NoNumber);
    // The scan stops at the line end of the unfinished word and leaves it unread, so the answer on
    // the next line, "5", is still read.
    EXPECT_EQ(stream.rest(), "\n5\n");
  }
}

TEST(ScanReal, RoundsLongNumeralsAsAWhole) {
  const std::string zeros(900, '0');
  // 2^53 + 1 lies halfway between two doubles: alone it rounds to even, with a far
  // non-zero digit after it, upwards.
  TextStream tie("9007199254740993\n");
  EXPECT_EQ(scanReal(tie.get()).value, 9007199254740992.0);
  TextStream aboveTie("9007199254740993." + zeros + "1\n");
  EXPECT_EQ(scanReal(aboveTie.get()).value, 9007199254740994.0);
  TextStream justAboveHalf("0.5" + zeros + "1\n");
  // A 1 some 900 places after 0.5 is far less than half the gap between two doubles, so the value
  // is still 0.5.
  EXPECT_EQ(scanReal(justAboveHalf.get()).value, 0.5);
  TextStream tiny("0." + zeros + zeros + "1\n");
  // A 1 some 1800 places after the point underflows to 0.
  EXPECT_EQ(scanReal(tiny.get()).value, 0.0);
  TextStream huge("1" + zeros + zeros + "\n");
  // A 1 followed by 1800 zeros overflows to infinity.
  EXPECT_EQ(scanReal(huge.get()).value, std::numeric_limits<double>::infinity());
  TextStream scaled("0." + zeros + "75e902\n");
  // 75 sits 902 places after the point, and e902 moves it back to 75: the exponent is applied to
  // the whole numeral before rounding.
  EXPECT_EQ(scanReal(scaled.get()).value, 75.0);
}

TEST(DropRestOfLine, DropsUpToAndIncludingTheLineEnd) {
  TextStream stream("rest of line\nnext\n");
  dropRestOfLine(stream.get());
  // Everything up to and including the first LF is dropped, and the next line is left to read.
  EXPECT_EQ(stream.rest(), "next\n");
}

}  // namespace
}  // namespace tarivo

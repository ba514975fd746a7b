/*
 * Tests splitCallLength, which splits a length in seconds into whole seconds and a half-second
 * flag, and checkAnswers, which takes such a split length and five numbers and accepts them only
 * when each is in its range. The length cases trace rounding up to the next half second and
 * saturation at 2^31 - 1 with the flag set. The range cases move one number at a time past its
 * bound.
 */
#include "driver/answers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarivo {
namespace {

// One expected split: 10.51 rounds up to 11.0, giving whole 11 and half 0, while 10.5 is whole 10
// and half 1.
struct SplitCase {
  double seconds;
  std::int32_t whole;
  int half;
};

TEST(SplitCallLength, RoundsUpToTheNextHalfSecond) {
  const double infinity = std::numeric_limits<double>::infinity();
  for (const SplitCase& c :
       {SplitCase{0.2, 0, 1}, SplitCase{10.5, 10, 1}, SplitCase{10.51, 11, 0},
        SplitCase{59.7, 60, 0}, SplitCase{75, 75, 0}, SplitCase{31622399.5, 31622399, 1},
        SplitCase{31622400.2, 31622400, 1}, SplitCase{2147483647.0, 2147483647, 0},
        SplitCase{2147483647.5, 2147483647, 1},
        // Lengths that 32 bits cannot hold come back saturated.
        SplitCase{2147483647.7, 2147483647, 1}, SplitCase{2147483648.0, 2147483647, 1},
        SplitCase{1e12, 2147483647, 1}, SplitCase{infinity, 2147483647, 1}}) {
    SCOPED_TRACE(c.seconds);
    const CallDuration duration = splitCallLength(c.seconds);
    EXPECT_EQ(duration.whole, c.whole);
    EXPECT_EQ(duration.half, c.half);
  }
}

bool lengthAccepted(double seconds) {
  // The other answers are held at 26, 26, 13, 6, 2, which the first accepted length shows to pass,
  // so only the length decides the result.
  return checkAnswers(splitCallLength(seconds), 26, 26, 13, 6, 2);
}

TEST(CheckAnswers, AcceptsCallsUpTo366Days) {
  EXPECT_TRUE(lengthAccepted(0.2));
  EXPECT_TRUE(lengthAccepted(31622400));
  EXPECT_TRUE(lengthAccepted(31622399.5));
  EXPECT_FALSE(lengthAccepted(31622400.2));
  EXPECT_FALSE(lengthAccepted(31622401));
  EXPECT_FALSE(lengthAccepted(1e12));
}

// Whole seconds plus the half-second flag would pass 2^31 - 1 here; summed in 32 bits they
// would wrap to a negative number and pass the check.
TEST(CheckAnswers, RejectsLengthsAtTheLimitOf32Bits) {
  EXPECT_FALSE(lengthAccepted(2147483647.5));
  EXPECT_FALSE(lengthAccepted(2147483647.7));
  EXPECT_FALSE(lengthAccepted(2147483648.0));
  EXPECT_FALSE(lengthAccepted(std::numeric_limits<double>::infinity()));
}

TEST(CheckAnswers, RejectsValuesOutOfTheirRanges) {
  const CallDuration ok = {75, 0};
  EXPECT_TRUE(checkAnswers(ok, 0, 46, 0, 10, 3));
  EXPECT_FALSE(checkAnswers({-1, 0}, 26, 26, 13, 6, 2));
  EXPECT_FALSE(checkAnswers({75, 2}, 26, 26, 13, 6, 2));
  EXPECT_FALSE(checkAnswers(ok, 47, 26, 13, 6, 2));
  EXPECT_FALSE(checkAnswers(ok, 26, -1, 13, 6, 2));
  EXPECT_FALSE(checkAnswers(ok, 26, 26, 47, 6, 2));
  EXPECT_FALSE(checkAnswers(ok, 26, 26, 13, 11, 2));
  EXPECT_FALSE(checkAnswers(ok, 26, 26, 13, 6, 0));
  EXPECT_FALSE(checkAnswers(ok, 26, 26, 13, 6, 4));
}

}  // namespace
}  // namespace tarivo

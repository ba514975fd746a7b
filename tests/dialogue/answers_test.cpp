#include "dialogue/answers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarivo {
namespace {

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
    EXPECT_EQ(duration.wholeSeconds(), c.whole);
    EXPECT_EQ(duration.hasHalfSecond(), c.half == 1);
  }
}

using enum Prefecture;

// A question that is right in all but what a test changes.
Question osakaToTokyo(CallDuration duration) {
  return {Region::Kansai, {duration, Osaka, Tokyo}, DestinationKind::Mobile};
}

bool lengthAccepted(double seconds) {
  return checkAnswers(osakaToTokyo(splitCallLength(seconds)));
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

// Values that no answer gives, made as a damaged hand-over could make them.
TEST(CheckAnswers, RejectsValuesOutOfTheirRanges) {
  const CallDuration ok = {75, false};
  const auto noPrefecture = static_cast<Prefecture>(PrefectureCount);
  EXPECT_TRUE(checkAnswers(osakaToTokyo(ok)));
  EXPECT_TRUE(checkAnswers({Region::Okinawa, {ok, Okinawa, Hokkaido}, DestinationKind::Phs}));
  EXPECT_FALSE(checkAnswers(osakaToTokyo({-1, false})));
  // (A half second flag other than 0 or 1 cannot be made: the length is one count.)
  EXPECT_FALSE(checkAnswers(
      osakaToTokyo(CallDuration::ofHalfSeconds(2 * std::int64_t{MaximumCallSeconds} + 1))));
  EXPECT_FALSE(checkAnswers({Region::Kansai, {ok, noPrefecture, Tokyo}, DestinationKind::Mobile}));
  EXPECT_FALSE(checkAnswers(
      {Region::Kansai, {ok, static_cast<Prefecture>(-1), Tokyo}, DestinationKind::Mobile}));
  EXPECT_FALSE(checkAnswers({Region::Kansai, {ok, Osaka, noPrefecture}, DestinationKind::Mobile}));
  EXPECT_FALSE(checkAnswers(
      {static_cast<Region>(RegionCount), {ok, Osaka, Tokyo}, DestinationKind::Mobile}));
  EXPECT_FALSE(checkAnswers({Region::Kansai, {ok, Osaka, Tokyo}, static_cast<DestinationKind>(0)}));
  EXPECT_FALSE(checkAnswers({Region::Kansai, {ok, Osaka, Tokyo}, static_cast<DestinationKind>(4)}));
}

}  // namespace
}  // namespace tarivo

/*
 * Turns a call length in seconds into whole seconds plus a half-second flag, and checks every
 * answer's range once more, with an oversized length encoded so that the check refuses it.
 */
#include "driver/answers.h"

#include <cstdint>
#include <limits>

namespace tarivo {
namespace {

constexpr std::int32_t MaxWhole = std::numeric_limits<std::int32_t>::max();

bool isPrefecture(Prefecture prefecture) {
  return prefecture >= 0 && prefecture < PrefectureCount;
}

}  // namespace

CallDuration splitCallLength(double seconds) {
  constexpr CallDuration TooLong = {MaxWhole, 1};
  // 2^31 and beyond (infinity included) cannot be held; NaN falls here too.
  if (!(seconds < 2147483648.0)) {
    return TooLong;
  }
  if (seconds <= -2147483648.0) {
    return {std::numeric_limits<std::int32_t>::min(), 0};
  }
  // The cast truncates toward zero: 75.3 gives 75 with remainder 0.3, so the flag is set; 75.7
  // gives 76; -2.3 gives -2 with a negative remainder, kept as is.
  CallDuration duration = {static_cast<std::int32_t>(seconds), 0};
  const double remainder = seconds - duration.whole;
  if (remainder > 0.5) {
    if (duration.whole == MaxWhole) {
      return TooLong;
    }
    ++duration.whole;
  } else if (remainder > 0.0) {
    duration.half = 1;
  }
  return duration;
}

bool checkAnswers(CallDuration duration, Prefecture representative, Prefecture calling,
                  Prefecture called, Region region, DestinationKind line) {
  // The sum is taken in 64 bits, so TooLong's MaxWhole plus its half second cannot overflow.
  return duration.whole >= 0 && (duration.half == 0 || duration.half == 1) &&
         std::int64_t{duration.whole} + duration.half <= MaximumCallSeconds &&
         isPrefecture(representative) && isPrefecture(calling) && isPrefecture(called) &&
         region >= 0 && region < RegionCount && line >= 1 && line <= 3;
}

}  // namespace tarivo

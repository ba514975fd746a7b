#include "dialogue/answers.h"

#include <cstdint>
#include <limits>

namespace tarivo {
namespace {

constexpr std::int32_t MaxWhole = std::numeric_limits<std::int32_t>::max();

bool isLine(DestinationKind line) {
  return line == DestinationKind::Fixed || line == DestinationKind::Mobile ||
         line == DestinationKind::Phs;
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

bool isPricedLength(CallDuration duration) {
  return duration.whole >= 0 && (duration.half == 0 || duration.half == 1) &&
         std::int64_t{duration.whole} + duration.half <= MaximumCallSeconds;
}

bool checkAnswers(const Question& question) {
  // The representative prefecture is looked up only for a region that has one.
  const bool regionValid = isValid(question.region);
  const bool representativeValid =
      regionValid && isValid(representativePrefecture(question.region));
  return isPricedLength(question.call.duration) && regionValid && representativeValid &&
         isValid(question.call.calling) && isValid(question.call.called) && isLine(question.line);
}

}  // namespace tarivo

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
  constexpr CallDuration TooLong = {MaxWhole, true};
  // 2^31 and beyond (infinity included) cannot be held; NaN falls here too.
  if (!(seconds < 2147483648.0)) {
    return TooLong;
  }
  if (seconds <= -2147483648.0) {
    return {std::numeric_limits<std::int32_t>::min(), false};
  }
  const auto whole = static_cast<std::int32_t>(seconds);
  const double remainder = seconds - whole;
  if (remainder > 0.5) {
    if (whole == MaxWhole) {
      return TooLong;
    }
    return {whole + 1, false};
  }
  return {whole, remainder > 0.0};
}

bool isPricedLength(CallDuration duration) {
  return duration.halfSeconds() >= 0 &&
         duration.halfSeconds() <= 2 * std::int64_t{MaximumCallSeconds};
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

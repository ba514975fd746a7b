#include "dialogue/answers.h"

#include <cstdint>
#include <limits>

namespace tarivo {
namespace {

bool isLine(DestinationKind line) {
  return line == DestinationKind::Fixed || line == DestinationKind::Mobile ||
         line == DestinationKind::Phs;
}

}  // namespace

bool checkAnswers(const Question& question) {
  // The representative prefecture is looked up only for a region that has one.
  const bool regionValid = isValid(question.region);
  const bool representativeValid =
      regionValid && isValid(representativePrefecture(question.region));
  return isPricedLength(question.call.duration) && regionValid && representativeValid &&
         isValid(question.call.calling) && isValid(question.call.called) && isLine(question.line);
}

}  // namespace tarivo

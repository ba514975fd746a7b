/*
 * Names each kind of line called; kind 0 has an empty name.
 */
#include "report/question.h"

namespace tarivo {

const char* lineName(DestinationKind line) {
  static constexpr const char* LineNames[4] = {"", "一般加入電話", "携帯電話", "PHS"};
  return LineNames[line];
}

}  // namespace tarivo

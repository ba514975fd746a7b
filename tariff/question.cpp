/*
 * Gives each kind of line called the name that the report prints for it.
 */
#include "tariff/question.h"

namespace tarivo {

const char* lineName(DestinationKind line) {
  switch (line) {
    case DestinationKind::Fixed:
      return "一般加入電話";
    case DestinationKind::Mobile:
      return "携帯電話";
    case DestinationKind::Phs:
      return "PHS";
  }
  return "";
}

}  // namespace tarivo

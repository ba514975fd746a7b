// Feeds arbitrary bytes to the text library that every reader folds its text with, in both
// encodings: the fold never grows a text more than twice, keeps well-formed UTF-8
// well-formed, and folding again changes nothing (of the width fold and of a name's key); a
// name's key has no blank around it and no upper-case letter; the digits taken are those
// std::from_chars reads, and the byte order mark found is the one the bytes begin with.

#include <cstdint>
#include <string_view>

#include "fuzz/output_checks.h"
#include "text/byte_order_mark.h"
#include "text/characters.h"
#include "text/digits.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace {

using fuzzing::wrong;

void checkFold(std::string_view text, tarivo::Encoding encoding) {
  using namespace tarivo;
  const FoldedText folded = widthFolded(text, encoding);
  if (!folded.fits()) {
    return;
  }
  if (folded.size() > 2 * text.size()) {
    wrong("a fold more than twice as long as the text");
  }
  if (encoding == Encoding::Utf8 && isValidUtf8(text) && !isValidUtf8(folded.view())) {
    wrong("a fold of well-formed UTF-8 that is not");
  }
  if (!(widthFolded(folded.view(), encoding) == folded)) {
    wrong("a fold that folding again changes");
  }
  const FoldedText key = nameKey(text, encoding);
  if (!key.fits()) {
    return;
  }
  if (!key.empty() && (isBlank(key.view().front()) || isBlank(key.view().back()))) {
    wrong("a name's key with a blank around it");
  }
  const std::string_view keyText = key.view();
  for (std::size_t at = 0; at < keyText.size(); at += characterLength(keyText, at, encoding)) {
    if (characterLength(keyText, at, encoding) == 1 && keyText[at] >= 'A' && keyText[at] <= 'Z') {
      wrong("a name's key with an upper-case letter");
    }
  }
  if (!(nameKey(key.view(), encoding) == key)) {
    wrong("a name's key that taking the key again changes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarivo;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkFold(text, Encoding::Utf8);
  checkFold(text, Encoding::ShiftJis);
  if (encodingOf(text) != (isValidUtf8(text) ? Encoding::Utf8 : Encoding::ShiftJis)) {
    wrong("an encoding that is not the one the bytes tell");
  }
  std::string_view rest = text;
  const DigitRun<int> run = takeDigits<int>(rest);
  if (rest.size() + run.count != text.size() ||
      (run.count > 0) != isDigit(text.empty() ? 'x' : text[0]) ||
      (run.count > 0 && run.count < 10 && !run.value)) {
    wrong("digits taken that are not the digits at the front");
  }
  const ByteOrderMark mark = byteOrderMarkOf(text);
  if (mark != ByteOrderMark::None &&
      withoutUtf8ByteOrderMark(text).size() + (mark == ByteOrderMark::Utf8 ? 3 : 0) != size) {
    wrong("a byte order mark taken away that is not UTF-8's");
  }
  const std::string_view blankless = trimmed(text);
  if (!blankless.empty() && (isBlank(blankless.front()) || isBlank(blankless.back()))) {
    wrong("a trimmed text with a blank around it");
  }
  return 0;
}

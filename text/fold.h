// The one fold of text that every reader applies before it reads, so that a value means the
// same however a person typed it:
//   - full-width ASCII letters, digits and signs (Ａ, ７, ：, －) as ASCII, the minus sign (−)
//     as '-', and the ideographic space as a space;
//   - half-width katakana (ｹｰﾀｲ, ﾄﾞｺﾓ) as full-width ones, a voiced or semi-voiced mark
//     joined to the letter before it (ﾄﾞ as ド).
// Names are compared by a key that goes further: the fold above, the blanks around the text
// left out, hiragana as katakana (おおさか as オオサカ), ASCII letters in lower case, and the
// marked vowels of Hepburn (ō, û) as plain ones. What is printed keeps its own spelling.
// The text stays in its encoding, UTF-8 or Shift-JIS; nothing is allocated.
#pragma once

#include <string_view>

#include "base/fixed_string.h"
#include "encodings/spelling.h"
#include "encodings/text_encoding.h"

namespace tarivo {

// Room for a folded text: a value of a log's field or of a command-line option, twice over
// (a half-width katakana takes two bytes in Shift-JIS). A longer text is cut, and says so.
using FoldedText = FixedString<600>;

// The text with the width fold above.
FoldedText widthFolded(std::string_view text, Encoding encoding);

// The key by which names are compared (see above).
FoldedText nameKey(std::string_view text, Encoding encoding);

// The key of a name of the program's own tables, as it is spelled in the encoding.
inline FoldedText nameKey(const Spelling& name, Encoding encoding) {
  return nameKey(name.in(encoding), encoding);
}

}  // namespace tarivo

// A word in both encodings in which text reaches the program from outside: Shift-JIS and
// UTF-8. The one type for such words, whoever reads them (the calendar, the names of
// answers, the values of a log's columns, the company groups).
//
// SPELLING("平日") writes the word once in the source and keeps both forms, their lengths
// known at compile time and each ended by a null character. Its `text` is the literal as the
// program's texts are compiled: Shift-JIS (and so the form the program's own messages show);
// the clang builds of the fuzz targets compile texts into UTF-8, so there both forms are
// UTF-8. A word that must be read as Shift-JIS in every build gives those bytes written out
// instead (the calendar's words do).
#pragma once

#include <string_view>

#include "encodings/text_encoding.h"

namespace tarivo {

struct Spelling {
  std::string_view text;  // Shift-JIS (see above); empty for no word
  std::u8string_view utf8;

  constexpr bool empty() const { return text.empty(); }

  // The UTF-8 form as bytes, as text from outside arrives.
  std::string_view utf8Bytes() const {
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
  }

  // The word as it is spelled in the encoding (in the fuzz builds, UTF-8 for both).
  std::string_view in(Encoding encoding) const {
    return encoding == Encoding::Utf8 ? utf8Bytes() : text;
  }

  // True when `given` is the word, in either form.
  bool spelledBy(std::string_view given) const { return given == text || given == utf8Bytes(); }
};

}  // namespace tarivo

// The word in both forms, from one literal.
#define SPELLING(literal) (::tarivo::Spelling{(literal), u8##literal})

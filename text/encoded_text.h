// Text from outside the program arrives as bytes in an encoding nobody declared: UTF-8 from a
// UTF-8 terminal, Shift-JIS from an older one or a file. This tells the two apart, once for
// every reader, and steps through the characters of either.
#pragma once

#include <cstddef>
#include <string_view>

#include "encodings/text_encoding.h"
#include "encodings/utf8.h"

namespace tarivo {

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates).
constexpr bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharacterLength(text, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

// The encoding the text is read in: UTF-8 when it is well-formed UTF-8, else Shift-JIS.
constexpr Encoding encodingOf(std::string_view text) {
  return isValidUtf8(text) ? Encoding::Utf8 : Encoding::ShiftJis;
}

// The length in bytes of the character that begins at `at`: in UTF-8, that of a well-formed
// character or 1 for a byte that begins none; in Shift-JIS, 2 for a lead byte followed by any
// byte, else 1.
constexpr std::size_t characterLength(std::string_view text, std::size_t at, Encoding encoding) {
  if (encoding == Encoding::Utf8) {
    const std::size_t length = utf8CharacterLength(text, at);
    return length != 0 ? length : 1;
  }
  return isShiftJisLead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// How many characters the text has.
constexpr std::size_t characterCount(std::string_view text, Encoding encoding) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at, encoding)) {
    ++count;
  }
  return count;
}

}  // namespace tarivo

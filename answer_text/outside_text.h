// Text that comes from outside the program (an argument, a field of a file) arrives as bytes
// in an encoding nobody declared: UTF-8 from a UTF-8 terminal, Shift-JIS from an older one or
// a file. These helpers tell the two apart and show such text inside the program's own
// messages without breaking them.
#pragma once

#include <cstdio>
#include <string_view>

namespace tarivo {

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates). Text that is
// not is taken for Shift-JIS.
bool isValidUtf8(std::string_view text);

// The length in bytes of the character that begins at `at`, in UTF-8 when `utf8` is true
// (the text must then be valid UTF-8) and in Shift-JIS otherwise (a lead byte followed by
// any byte counts as two).
std::size_t characterLength(std::string_view text, std::size_t at, bool utf8);

// Writes the text in the encoding of the program's texts, so that it can stand inside a
// message: UTF-8 text is converted, anything else is read as Shift-JIS. A character that
// cannot be shown so, and every control character, is written as '?'. What is written is
// valid text and holds no line end.
void printOutsideText(std::FILE* out, std::string_view text);

}  // namespace tarivo

// Text that comes from outside the program (an argument, a field of a file) arrives as bytes
// in an encoding nobody declared: UTF-8 from a UTF-8 terminal, Shift-JIS from an older one or
// a file. These helpers tell the two apart and show such text inside the program's own
// messages without breaking them (text/encoded_text.h tells the two apart).
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "text/encoded_text.h"

namespace tarivo {

// Writes the text in the encoding of the program's texts, so that it can stand inside a
// message: UTF-8 text is converted, anything else is read as Shift-JIS. A character that
// cannot be shown so, and every control character, is written as '?'. What is written is
// valid text and holds no line end. On a stream that writes UTF-8 (see below), UTF-8 text is
// written as it was given, so that letters Shift-JIS lacks (ō in ōsaka) are shown too.
void printOutsideText(std::FILE* out, std::string_view text);

// Makes known, for printOutsideText, a stream that turns the program's texts into UTF-8 and
// hands them on to `target` at once; until it is forgotten. A few such streams are known
// at a time (a run has two at most); beyond that, a stream is treated as any other.
void knowUtf8Stream(std::FILE* converting, std::FILE* target);
void forgetUtf8Stream(std::FILE* converting);

// Writes the text into the buffer as printOutsideText writes it, ended by a null character;
// its length, or nothing (and an empty buffer) when it does not fit.
std::optional<std::size_t> convertOutsideText(std::string_view text, char* buffer,
                                              std::size_t size);

}  // namespace tarivo

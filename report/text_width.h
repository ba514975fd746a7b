// How wide the program's own texts are on a terminal, and paragraphs of them wrapped to a
// width. The texts are in the encoding the program's texts are compiled into (Shift-JIS; UTF-8
// in the clang builds). A character takes two columns unless it is ASCII or a half-width
// katakana: exactly the bytes it takes in Shift-JIS, so that every character the program
// prints, wide or of ambiguous width (※), is counted at no less than a terminal shows it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "text/characters.h"

namespace tarivo {

// The width of text lines written where no terminal says otherwise: files and pipes.
constexpr int DefaultTextWidth = 80;

// The columns the text takes.
int displayWidth(std::string_view text);

// The bytes of the character that begins at `at`.
std::size_t characterBytes(std::string_view text, std::size_t at);

// Writes the text as a paragraph: its lines broken so that none is wider than `width`, each
// ended by a line end. Lines break after a blank (which is then left out) or between two wide
// characters, never before a closing mark (、。)」) nor after an opening one; a word of ASCII
// is broken only where it is wider than a line by itself. Line ends in the text are kept.
void printParagraph(std::FILE* out, std::string_view text, int width);

}  // namespace tarivo

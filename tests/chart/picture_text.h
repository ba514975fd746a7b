// A picture drawn into memory as the program writes it: through the stream that turns the
// program's texts into UTF-8.
#pragma once

#include <cstdio>
#include <string>

#include "program/utf8_stream.h"
#include "support/memory_stream.h"

namespace tarivo::support {

template <typename Draw>
std::string pictureText(Draw draw) {
  MemoryStream memory;
  Utf8Stream utf8;
  if (!utf8.open(memory.stream(), _IOFBF)) {
    return "";
  }
  draw(utf8.stream());
  utf8.close();
  return memory.close();
}

// How many times `part` occurs in `text`.
inline int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace tarivo::support

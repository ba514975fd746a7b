// A text cut into its lines, for tests that look at the lines a program writes.
#pragma once

#include <string>
#include <vector>

namespace tarivo::support {

// The lines of the text, without their line ends.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tarivo::support

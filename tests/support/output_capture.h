// Captures what a printing routine writes to a stream, as raw bytes.
#pragma once

#include <cstdio>
#include <string>

namespace tarivo::support {

// Everything written to a temporary file so far.
inline std::string readBack(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
    text.push_back(static_cast<char>(c));
  }
  return text;
}

template <typename Write>
std::string captureOutput(Write write) {
  std::FILE* file = std::tmpfile();
  write(file);
  std::string text = readBack(file);
  std::fclose(file);
  return text;
}

}  // namespace tarivo::support

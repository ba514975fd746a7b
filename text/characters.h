// The classes of ASCII characters that every reader of text asks about, defined once: digits,
// letters, blanks, and the lower case of a letter. Plain byte tests that know nothing of the
// C library's locale, which the program never changes from "C".
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tarivo {

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A blank as the readers take it: a space, a tab or a line end (CR, LF, VT, FF). The
// ideographic space is a blank too, once folded (text/fold.h).
constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool isAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

constexpr bool isAllDigits(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  for (const char c : text) {
    if (!isDigit(c)) {
      return false;
    }
  }
  return true;
}

// The text without the blanks around it. A blank is never the second byte of a Shift-JIS
// character, so this holds for text in either encoding.
constexpr std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The `size` bytes of the text from `at` on (fewer where it ends sooner), `at` being within
// the text: a substring with no out-of-range case, so nothing here can throw.
constexpr std::string_view bytesAt(std::string_view text, std::size_t at, std::size_t size) {
  return {text.data() + at, std::min(size, text.size() - at)};
}

// True when the text begins with `word`; then takes it from the text.
constexpr bool takePrefix(std::string_view& text, std::string_view word) {
  if (bytesAt(text, 0, word.size()) != word) {
    return false;
  }
  text.remove_prefix(word.size());
  return true;
}

}  // namespace tarivo

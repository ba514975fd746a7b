// The decimal digits at the front of a text, read once for every reader: how many there are
// and their value, with std::from_chars, which knows nothing of the locale and tells a value
// too large for its type from one that fits.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

#include "text/characters.h"

namespace tarivo {

template <typename Integer>
struct DigitRun {
  std::size_t count = 0;         // the digits taken (0: the text did not begin with one)
  std::optional<Integer> value;  // none when there were none, or too many for Integer
};

// Takes the digits at the front of the text.
template <typename Integer = int>
DigitRun<Integer> takeDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && isDigit(text[count])) {
    ++count;
  }
  DigitRun<Integer> run;
  run.count = count;
  if (count > 0) {
    Integer value{};
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + count, value);
    if (read.ec == std::errc()) {
      run.value = value;
    }
  }
  text.remove_prefix(count);
  return run;
}

// The value of a text that is all digits and fits Integer; nothing for any other.
template <typename Integer = int>
std::optional<Integer> digitsValue(std::string_view text) {
  const DigitRun<Integer> run = takeDigits<Integer>(text);
  if (run.count == 0 || !text.empty()) {
    return std::nullopt;
  }
  return run.value;
}

}  // namespace tarivo

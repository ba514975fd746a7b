// Reads the length of a call given as text, as a person writes it on a command line or in a
// file: seconds (75, 10.2, 90秒), minutes and seconds (1:15, 1分15秒, 2分), or hours, minutes
// and seconds (0:01:15, 1時間2分3秒, 1時間2分, 1時間), in full-width digits or half-width ones
// (text/fold.h), with blanks around it. The whole text must be a length. It is rounded up to
// the half second exactly as the dialogue rounds the same number of seconds answered to its
// question.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "tariff/types.h"
#include "text/characters.h"

namespace tarivo {

enum class LengthFault {
  None,         // it was read
  NotALength,   // the text is not a length
  NotPositive,  // the length is not greater than 0
};

struct LengthReading {
  CallDuration duration{};  // with LengthFault::None; a length above MaximumCallSeconds is
                            // given as it is, for the final check to reject
  LengthFault fault = LengthFault::None;
};

// The first branch of the reader: a length written with digits alone, with up to three
// decimals if wanted (75, 10.2), as the rest of the reader reads it, without its work: nearly
// every length of a log is written so (defined here, to be inlined where a log is read).
// With so few digits the nearest double, which the general reading rounds up to the half
// second, lies on the same side of each half second as the numeral itself. Nothing for any
// other text, which the general reading takes.
inline std::optional<CallDuration> readPlainSeconds(std::string_view text) {
  constexpr std::size_t MostWholeDigits = 8;
  constexpr std::size_t MostDecimals = 3;
  std::size_t point = 0;
  while (point < text.size() && text[point] != '.') {
    ++point;
  }
  const std::string_view whole(text.data(), point);
  const bool hasPoint = point < text.size();
  const std::string_view decimals =
      hasPoint ? std::string_view(text.data() + point + 1, text.size() - point - 1)
               : std::string_view();
  if (whole.empty() || whole.size() > MostWholeDigits || decimals.size() > MostDecimals ||
      (hasPoint && decimals.empty())) {
    return std::nullopt;
  }
  std::int32_t seconds = 0;
  for (const char c : whole) {
    if (!isDigit(c)) {
      return std::nullopt;
    }
    seconds = seconds * 10 + (c - '0');
  }
  // The decimals as thousandths.
  int thousandths = 0;
  for (std::size_t at = 0; at < MostDecimals; ++at) {
    if (at < decimals.size() && !isDigit(decimals[at])) {
      return std::nullopt;
    }
    thousandths = thousandths * 10 + (at < decimals.size() ? decimals[at] - '0' : 0);
  }
  if (thousandths > 500) {
    return CallDuration{seconds + 1, false};
  }
  if (thousandths > 0) {
    return CallDuration{seconds, true};
  }
  if (seconds == 0) {
    return std::nullopt;
  }
  return CallDuration{seconds, false};
}

// Every other form of the reader.
LengthReading readCallLengthInGeneral(std::string_view text);

inline LengthReading readCallLength(std::string_view text) {
  if (const std::optional<CallDuration> plain = readPlainSeconds(text)) {
    return {*plain, LengthFault::None};
  }
  return readCallLengthInGeneral(text);
}

// Writes, in the program's text encoding and without a line end, what is wrong with the
// text, for example: 通話時間として読めません: '75x' (...)
void printLengthFault(std::FILE* out, LengthFault fault, std::string_view text);

}  // namespace tarivo

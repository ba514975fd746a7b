#include "answer_text/call_length.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "answer_text/outside_text.h"
#include "tariff/types.h"
#include "text/characters.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace tarivo {
namespace {

// A decimal numeral as written: its digits before and after the point.
struct Decimal {
  std::string_view whole;
  std::string_view fraction;
  bool point = false;  // a point was written
};

// Takes the digits at the front of the text.
std::string_view takeDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && isDigit(text[count])) {
    ++count;
  }
  const std::string_view digits(text.data(), count);
  text.remove_prefix(count);
  return digits;
}

// Takes a decimal numeral (75, 10.2, .5, 5.) at the front of the text.
std::optional<Decimal> takeDecimal(std::string_view& text) {
  Decimal decimal{takeDigits(text), {}};
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    decimal.fraction = takeDigits(text);
    decimal.point = true;
  }
  if (decimal.whole.empty() && decimal.fraction.empty()) {
    return std::nullopt;
  }
  return decimal;
}

// Takes the word, in either encoding, at the front of the text.
bool takeWord(std::string_view& text, const Spelling& word) {
  for (const std::string_view spelled : {word.text, word.utf8Bytes()}) {
    if (text.size() >= spelled.size() && std::string_view(text.data(), spelled.size()) == spelled) {
      text.remove_prefix(spelled.size());
      return true;
    }
  }
  return false;
}

constexpr Spelling Hours = SPELLING("時間");
constexpr Spelling Minutes = SPELLING("分");
constexpr Spelling Seconds = SPELLING("秒");

// Significant digits kept: more than any double's rounding can depend on.
constexpr std::size_t MostDigits = 800;

// The double nearest to the numeral, as the dialogue's reading of the same numeral gives it:
// the digits beyond those kept only tell, by a final 1, that the numeral goes on.
double valueOf(std::string_view whole, std::string_view fraction) {
  char text[MostDigits + 32];
  std::size_t length = 0;
  text[length++] = '0';
  text[length++] = '.';
  long long exponent = static_cast<long long>(whole.size());
  bool significant = false;
  bool more = false;
  for (const std::string_view digits : {whole, fraction}) {
    for (const char digit : digits) {
      if (!significant && digit == '0') {
        --exponent;  // a leading zero
        continue;
      }
      significant = true;
      if (length < MostDigits + 2) {
        text[length++] = digit;
      } else if (digit != '0') {
        more = true;
      }
    }
  }
  if (!significant) {
    return 0.0;
  }
  if (more) {
    text[length++] = '1';
  }
  std::snprintf(text + length, sizeof text - length, "e%lld", exponent);
  return std::strtod(text, nullptr);
}

// Seconds below a minute, as written after minutes: a whole number below 60 with any
// fraction.
bool isSecondsOfAMinute(const Decimal& seconds) {
  std::string_view whole = seconds.whole;
  while (whole.size() > 1 && whole.front() == '0') {
    whole.remove_prefix(1);
  }
  return whole.size() < 2 || (whole.size() == 2 && whole.front() < '6');
}

// The digits without their leading zeros.
std::string_view withoutLeadingZeros(std::string_view digits) {
  while (!digits.empty() && digits.front() == '0') {
    digits.remove_prefix(1);
  }
  return digits;
}

// The value of at most nine digits.
long long valueOfDigits(std::string_view digits) {
  long long value = 0;
  for (const char digit : digits) {
    value = value * 10 + (digit - '0');
  }
  return value;
}

// The length of `hours` hours, `minutes` minutes and `seconds` seconds (the seconds below 60,
// and the minutes too where hours are given) in seconds.
double hoursMinutesAndSeconds(std::string_view hours, std::string_view minutes,
                              const Decimal& seconds) {
  hours = withoutLeadingZeros(hours);
  minutes = withoutLeadingZeros(minutes);
  // Beyond nine digits of either, the call is longer than any priced, whatever the seconds.
  if (hours.size() > 9 || minutes.size() > 9) {
    return std::numeric_limits<double>::infinity();
  }
  const long long total = (valueOfDigits(hours) * 60 + valueOfDigits(minutes)) * 60 +
                          valueOfDigits(withoutLeadingZeros(seconds.whole));
  char whole[24];
  const int length = std::snprintf(whole, sizeof whole, "%lld", total);
  return valueOf(std::string_view(whole, static_cast<std::size_t>(length)), seconds.fraction);
}

// Two digits below 60, as a clock writes minutes and seconds: 05, 59.
bool isClockPart(std::string_view digits) {
  return digits.size() == 2 && digits.front() < '6';
}

// After hours written with 時間: 2分3秒, 2分, 3秒 or nothing; the minutes below 60.
std::optional<double> afterHours(const Decimal& hours, std::string_view text) {
  Decimal minutes{};
  Decimal seconds{};
  std::string_view rest = text;
  if (const std::optional<Decimal> given = takeDecimal(rest);
      given && !given->point && takeWord(rest, Minutes)) {
    if (!isSecondsOfAMinute(*given)) {
      return std::nullopt;
    }
    minutes = *given;
    text = rest;
  }
  if (!text.empty()) {
    const std::optional<Decimal> given = takeDecimal(text);
    if (!given || !isSecondsOfAMinute(*given) || !takeWord(text, Seconds) || !text.empty()) {
      return std::nullopt;
    }
    seconds = *given;
  }
  return hoursMinutesAndSeconds(hours.whole, minutes.whole, seconds);
}

// The length the text gives, in seconds, or nothing when the text is not a length.
std::optional<double> secondsIn(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<double> seconds;
  const std::optional<Decimal> first = takeDecimal(text);
  if (!first) {
    return std::nullopt;
  }
  const bool wholeNumber = !first->point;
  if (wholeNumber && !text.empty() && text.front() == ':') {
    // 1:15, or 0:01:15 with hours
    text.remove_prefix(1);
    const std::optional<Decimal> rest = takeDecimal(text);
    if (!rest) {
      return std::nullopt;
    }
    if (!rest->point && !text.empty() && text.front() == ':') {
      text.remove_prefix(1);
      const std::optional<Decimal> last = takeDecimal(text);
      if (!last || !text.empty() || !isClockPart(rest->whole) || !isClockPart(last->whole)) {
        return std::nullopt;
      }
      seconds = hoursMinutesAndSeconds(first->whole, rest->whole, *last);
    } else {
      if (!text.empty() || !isSecondsOfAMinute(*rest)) {
        return std::nullopt;
      }
      seconds = hoursMinutesAndSeconds({}, first->whole, *rest);
    }
  } else if (wholeNumber && takeWord(text, Hours)) {
    // 1時間2分3秒, 1時間2分, 1時間3秒, 1時間
    seconds = afterHours(*first, text);
    if (!seconds) {
      return std::nullopt;
    }
  } else if (wholeNumber && takeWord(text, Minutes)) {
    // 2分, 1分15秒, 1分15
    Decimal rest{};
    if (!text.empty()) {
      const std::optional<Decimal> given = takeDecimal(text);
      if (!given || !isSecondsOfAMinute(*given)) {
        return std::nullopt;
      }
      rest = *given;
      takeWord(text, Seconds);
    }
    if (!text.empty()) {
      return std::nullopt;
    }
    seconds = hoursMinutesAndSeconds({}, first->whole, rest);
  } else {
    // 75, 10.2, 90秒
    takeWord(text, Seconds);
    if (!text.empty()) {
      return std::nullopt;
    }
    seconds = valueOf(first->whole, first->fraction);
  }
  return negative ? -*seconds : *seconds;
}

}  // namespace

LengthReading readCallLengthInGeneral(std::string_view text) {
  // Text in ASCII has nothing to fold, and may be longer than a folded text holds.
  FoldedText folded;
  if (!isAscii(text)) {
    folded = widthFolded(text, encodingOf(text));
    if (!folded.fits()) {
      return {{}, LengthFault::NotALength};
    }
    text = folded.view();
  }
  const std::optional<double> seconds = secondsIn(trimmed(text));
  if (!seconds) {
    return {{}, LengthFault::NotALength};
  }
  if (!(*seconds > 0.0)) {
    return {{}, LengthFault::NotPositive};
  }
  return {splitCallLength(*seconds), LengthFault::None};
}

void printLengthFault(std::FILE* out, LengthFault fault, std::string_view text) {
  switch (fault) {
    case LengthFault::None:
      return;
    case LengthFault::NotALength:
      std::fputs("通話時間として読めません: '", out);
      printOutsideText(out, text);
      std::fputs(
          "' (秒数 75、10.2 か、分と秒 1:15、1分15秒、時分秒 0:01:15、1時間2分3秒 "
          "で指定してください)",
          out);
      return;
    case LengthFault::NotPositive:
      std::fputs("通話時間は 0 より長くしてください: '", out);
      printOutsideText(out, text);
      std::fputs("'", out);
      return;
  }
}

}  // namespace tarivo

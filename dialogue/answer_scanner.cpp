#include "dialogue/answer_scanner.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tarivo {
namespace {

bool isSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

bool isHexDigit(int c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int toLower(int c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

int hexValue(int c) {
  return isDigit(c) ? c - '0' : toLower(c) - 'a' + 10;
}

// Returns the first character that is not white space, or EOF.
int skipWhiteSpace(std::FILE* in) {
  int c;
  do {
    c = std::getc(in);
  } while (c != EOF && isSpace(c));
  return c;
}

// Puts back a character that does not belong to the number, so that a line end is never
// taken away from the line it ends.
void putBack(int c, std::FILE* in) {
  if (c != EOF) {
    std::ungetc(c, in);
  }
}

// Reads the letters of `word` in any case; on a mismatch the offending character is put
// back and the result is false.
bool expectWord(std::FILE* in, const char* word) {
  for (; *word != '\0'; ++word) {
    const int c = std::getc(in);
    if (toLower(c) != *word) {
      putBack(c, in);
      return false;
    }
  }
  return true;
}

// The digits of a decimal or hexadecimal numeral, kept in constant memory. Only the leading
// significant digits can decide which double is nearest to the numeral; of the digits that
// follow them it is enough to know whether any is non-zero.
class Numeral {
 public:
  explicit Numeral(int base) : base_(base) {}

  void addMantissaDigit(int value, bool afterPoint) {
    sawMantissaDigit_ = true;
    if (count_ == 0 && value == 0) {
      // A leading zero: before the point it carries nothing, after it it shifts the scale.
      if (afterPoint) {
        scale_ = saturate(scale_ - 1);
      }
      return;
    }
    if (!afterPoint) {
      scale_ = saturate(scale_ + 1);
    }
    if (count_ < MaxDigits) {
      digits_[count_++] = "0123456789abcdef"[value];
    } else if (value != 0) {
      sticky_ = true;
    }
  }

  void addExponentDigit(int value) {
    sawExponentDigit_ = true;
    exponent_ = saturate(exponent_ * 10 + value);
  }

  void setExponentNegative() { exponentNegative_ = true; }

  bool sawMantissaDigit() const { return sawMantissaDigit_; }

  // The double nearest to the numeral. An exponent marker without digits counts for nothing.
  double value(bool negative) const {
    if (count_ == 0) {
      return negative ? -0.0 : 0.0;
    }
    // The numeral is 0.<digits> x base^scale x (2 or 10)^exponent; the digits kept, and a
    // final 1 standing for any non-zero digit dropped, round exactly as the whole numeral.
    char text[MaxDigits + 48];
    int length = 0;
    if (negative) {
      text[length++] = '-';
    }
    if (base_ == 16) {
      text[length++] = '0';
      text[length++] = 'x';
    }
    text[length++] = '0';
    text[length++] = '.';
    for (int i = 0; i < count_; ++i) {
      text[length++] = digits_[i];
    }
    if (sticky_) {
      text[length++] = '1';
    }
    const long long exponent = sawExponentDigit_ ? (exponentNegative_ ? -exponent_ : exponent_) : 0;
    const long long power = (base_ == 16 ? 4 * scale_ : scale_) + exponent;
    std::snprintf(text + length, sizeof text - length, base_ == 16 ? "p%lld" : "e%lld", power);
    return std::strtod(text, nullptr);
  }

 private:
  // Significant digits kept: more than any double's rounding can depend on.
  static constexpr int MaxDigits = 800;
  // Scales and exponents are held within a bound far beyond the range of a double, so that
  // endless digits cannot overflow them.
  static constexpr long long Bound = 1'000'000'000;

  static long long saturate(long long value) {
    return value > Bound ? Bound : (value < -Bound ? -Bound : value);
  }

  int base_;
  char digits_[MaxDigits];
  int count_ = 0;
  bool sticky_ = false;
  long long scale_ = 0;
  bool sawMantissaDigit_ = false;
  long long exponent_ = 0;
  bool exponentNegative_ = false;
  bool sawExponentDigit_ = false;
};

}  // namespace

IntegerScan scanInteger(std::FILE* in) {
  constexpr int Width = 15;
  int c = skipWhiteSpace(in);
  if (c == EOF) {
    return {ScanOutcome::EndOfInput, 0};
  }
  int width = Width;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    --width;
    c = std::getc(in);
  }
  int digits = 0;
  long long value = 0;  // at most 15 digits: always fits
  while (width > 0 && isDigit(c)) {
    value = value * 10 + (c - '0');
    ++digits;
    --width;
    c = std::getc(in);
  }
  putBack(c, in);
  if (digits == 0) {
    return {ScanOutcome::NoNumber, 0};
  }
  return {ScanOutcome::Number, negative ? -value : value};
}

RealScan scanReal(std::FILE* in) {
  int c = skipWhiteSpace(in);
  if (c == EOF) {
    return {ScanOutcome::EndOfInput, 0.0};
  }
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::getc(in);
    if (c == EOF) {
      return {ScanOutcome::NoNumber, 0.0};
    }
  }

  if (toLower(c) == 'n') {
    if (!expectWord(in, "an")) {
      return {ScanOutcome::NoNumber, 0.0};
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {ScanOutcome::Number, negative ? -nan : nan};
  }
  if (toLower(c) == 'i') {
    if (!expectWord(in, "nf")) {
      return {ScanOutcome::NoNumber, 0.0};
    }
    c = std::getc(in);
    if (toLower(c) == 'i') {
      if (!expectWord(in, "nity")) {
        return {ScanOutcome::NoNumber, 0.0};
      }
    } else {
      putBack(c, in);
    }
    const double infinity = std::numeric_limits<double>::infinity();
    return {ScanOutcome::Number, negative ? -infinity : infinity};
  }

  bool hex = false;
  bool gotDigit = false;
  Numeral numeral(10);
  if (c == '0') {
    const int next = std::getc(in);
    if (toLower(next) == 'x') {
      hex = true;
      numeral = Numeral(16);
      c = std::getc(in);
    } else {
      numeral.addMantissaDigit(0, false);
      gotDigit = true;
      c = next;
    }
  }

  const char exponentMarker = hex ? 'p' : 'e';
  bool gotPoint = false;
  bool gotExponent = false;
  bool justAfterMarker = false;
  int accepted = 0;  // characters taken after the sign and any "0x"
  for (; c != EOF; c = std::getc(in)) {
    bool marker = false;
    if (isDigit(c)) {
      if (gotExponent) {
        numeral.addExponentDigit(c - '0');
      } else {
        numeral.addMantissaDigit(c - '0', gotPoint);
      }
      gotDigit = true;
    } else if (hex && !gotExponent && isHexDigit(c)) {
      numeral.addMantissaDigit(hexValue(c), gotPoint);
      gotDigit = true;
    } else if (justAfterMarker && (c == '+' || c == '-')) {
      if (c == '-') {
        numeral.setExponentNegative();
      }
    } else if (gotDigit && !gotExponent && toLower(c) == exponentMarker) {
      gotExponent = true;
      gotPoint = true;
      marker = true;
    } else if (!gotPoint && c == '.') {
      gotPoint = true;
    } else {
      putBack(c, in);
      break;
    }
    justAfterMarker = marker;
    ++accepted;
  }

  if (hex ? accepted == 0 : !numeral.sawMantissaDigit()) {
    return {ScanOutcome::NoNumber, 0.0};
  }
  return {ScanOutcome::Number, numeral.value(negative)};
}

bool skipByteOrderMark(std::FILE* in) {
  // Each byte that does not continue the mark is put back at once, a single byte that was
  // just read, which the stream can always take back.
  constexpr unsigned char Mark[] = {0xef, 0xbb, 0xbf};
  for (std::size_t taken = 0; taken < sizeof Mark; ++taken) {
    const int c = std::getc(in);
    if (c != Mark[taken]) {
      putBack(c, in);
      return taken == 0;
    }
  }
  return true;
}

void dropRestOfLine(std::FILE* in) {
  int c;
  do {
    c = std::getc(in);
  } while (c != EOF && c != '\n');
}

}  // namespace tarivo

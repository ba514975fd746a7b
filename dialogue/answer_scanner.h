// Reads the number at the start of an answer on the dialogue's input stream, the way a
// formatted scan of "%15d" or "%lf" reads it: white space and line ends before it are
// skipped, and the characters that cannot continue the number stay unread. The scanners
// use constant memory however long the line is, and never consume the line end of an
// answer that holds no number, so dropping the rest of the line drops that line only.
#pragma once

#include <cstdio>

namespace tarivo {

enum class ScanOutcome {
  EndOfInput,  // the input ended before anything but white space
  NoNumber,    // the answer does not begin with a number
  Number,      // a number was read
};

struct IntegerScan {
  ScanOutcome outcome;
  long long value;  // valid with ScanOutcome::Number
};

struct RealScan {
  ScanOutcome outcome;
  double value;  // valid with ScanOutcome::Number
};

// Reads an optionally signed decimal integer of at most 15 characters, sign included. The
// value is returned whole, even where it does not fit an int.
IntegerScan scanInteger(std::FILE* in);

// Reads a real number: an optionally signed decimal or hexadecimal numeral with an optional
// exponent, or "inf", "infinity" or "nan" in any case. The value is the double nearest to
// the numeral, however many digits it has.
RealScan scanReal(std::FILE* in);

// At the very start of the answers: takes away a UTF-8 byte order mark, which an editor may
// have written there and which cannot be meant as an answer. Gives false when the answers
// begin with only the first bytes of one: those are taken away too, and the rest of that
// first line then holds no answer, as it held none with them.
bool skipByteOrderMark(std::FILE* in);

// Discards the rest of the current line, its line end included.
void dropRestOfLine(std::FILE* in);

}  // namespace tarivo

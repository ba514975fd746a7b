// How a person's answers typed at a terminal are taken. A line is taken only when it holds
// one number and nothing else but blanks, the number read exactly as the same line read from
// a pipe gives it; the digits, the point and the minus that a Japanese input method types
// (full width) count as their ASCII forms. Any other line is not taken, and one line on the
// notes stream says why and how to answer: the number of a name the question lists (大阪府は
// 27 です), the seconds of a length written in minutes (75 (秒) と答えてください), the range
// of the numbers asked for. The notes are the program's own texts, with what was typed quoted.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "dialogue/dialogue.h"

namespace tarivo {

// A typed line with full-width digits, ．, －, −, ： and the full-width blank made ASCII, in
// UTF-8 or in Shift-JIS, as the line is written.
struct AsciiForms {
  std::array<char, TypedLineCapacity> bytes{};
  std::size_t size = 0;

  std::string_view view() const { return {bytes.data(), size}; }
};

// `line` must be no longer than TypedLineCapacity.
AsciiForms asciiForms(std::string_view line);

enum class TypedVerdict {
  Taken,       // one number, within the range asked for
  Blank,       // nothing but blanks: the question is asked again without a word
  OutOfRange,  // one number outside the range (a call length not greater than 0)
  NotWhole,    // a number with something else after it
  NoNumber,    // the line does not begin with a number
};

struct TypedInteger {
  TypedVerdict verdict;
  long long value;  // with Taken and OutOfRange
};

struct TypedLength {
  TypedVerdict verdict;
  double value;  // with Taken
};

// The judgements of a line already in its ASCII forms; `cut` tells that the line went on
// beyond what is given, which is then never taken.
TypedInteger judgeTypedInteger(std::string_view text, bool cut, int low, int high);
TypedLength judgeTypedLength(std::string_view text, bool cut);

// Writes the one line that says why the line (in its ASCII forms) was not taken, with its
// line end; nothing for a blank line.
void printTypedAnswerNote(std::FILE* notes, Asked asked, TypedVerdict verdict,
                          std::string_view text, int low, int high);

// The rules of the dialogue at a terminal (see TypedAnswerRules).
std::optional<long long> takeTypedInteger(std::FILE* notes, std::string_view line, bool cut,
                                          Asked asked, int low, int high);
std::optional<double> takeTypedLength(std::FILE* notes, std::string_view line, bool cut);
constexpr TypedAnswerRules TerminalAnswerRules = {&takeTypedInteger, &takeTypedLength};

}  // namespace tarivo

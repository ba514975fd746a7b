// How a person's answers typed at a terminal are taken. A line that holds one number and
// nothing else but blanks is taken as the same line read from a pipe gives it; what a
// Japanese input method types (full-width digits, signs and letters, half-width katakana)
// counts as its folded form (text/fold.h). A line that reads one way only as what the
// question asks for is taken too, with one line on the notes stream that says what it was
// taken as: a name of the question's list (大阪 as 大阪府 (27)), a length in minutes (1:15 as
// 75 seconds). Any other line is not taken, and one line on the notes stream says why and how
// to answer: the range of the numbers asked for, a name that is close. The notes are the
// program's own texts, with what was typed quoted.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "dialogue/dialogue.h"
#include "text/fold.h"

namespace tarivo {

// A typed line folded (text/fold.h), in UTF-8 or in Shift-JIS, as the line is written.
FoldedText asciiForms(std::string_view line);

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

// Writes the one line that says why the line (in its folded forms) was not taken, with its
// line end; nothing for a blank line. (A line that reads as a name or a length is taken by
// takeTypedInteger and takeTypedLength, which say so.)
void printTypedAnswerNote(std::FILE* notes, Asked asked, TypedVerdict verdict,
                          std::string_view text, int low, int high);

// The rules of the dialogue at a terminal (see TypedAnswerRules).
std::optional<long long> takeTypedInteger(std::FILE* notes, std::string_view line, bool cut,
                                          Asked asked, int low, int high);
std::optional<double> takeTypedLength(std::FILE* notes, std::string_view line, bool cut);
constexpr TypedAnswerRules TerminalAnswerRules = {&takeTypedInteger, &takeTypedLength};

}  // namespace tarivo

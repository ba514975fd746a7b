// The questions of the dialogue. Menus, lists and prompts go to the prompt stream and
// answers are read from the answer stream (a UTF-8 byte order mark at its start is skipped);
// a question repeats its prompt until it gets an acceptable answer. When the answers end while a
// question waits, the question gives no answer, and the dialogue tells whether the input ended or
// failed to be read.
//
// Answers read from a file or a pipe are read as scripts rely on: the number at the start of
// a line, the rest of the line dropped, a line without a number dropped in silence. A person
// typing at a terminal is served otherwise (see `takeTypedAnswers`): each line is taken whole
// or explained.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

#include "geography/geography.h"
#include "tariff/identifiers.h"

namespace tarivo {

// What a question asks for.
enum class Asked { Region, Prefecture, Line, CallLength };

// The longest line typed at a terminal that is looked at; a longer one is never taken.
constexpr std::size_t TypedLineCapacity = 256;

// How lines typed at a terminal are taken: each either gives the answer it holds whole, or
// gives nothing after writing to `notes` one line that says why and how to answer. `line` is
// the typed line without its line end, cut to TypedLineCapacity bytes; `cut` tells that it
// was longer. (Plain functions, not virtual ones: those would bring the C++ runtime's
// exception support, and the allocation that comes with it, into the program.)
struct TypedAnswerRules {
  // Gives a number within low..high.
  std::optional<long long> (*integer)(std::FILE* notes, std::string_view line, bool cut,
                                      Asked asked, int low, int high);
  // Gives a length greater than 0.
  std::optional<double> (*callLength)(std::FILE* notes, std::string_view line, bool cut);
};

class Dialogue {
 public:
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): answers in, prompts out, as named
  Dialogue(std::FILE* answers, std::FILE* prompts) : answers_(answers), prompts_(prompts) {}

  // For answers typed at a terminal: from now on each line is taken by the rules, which
  // write their notes to `notes`; and when the answers end, a line end is written there, so
  // that what follows starts a line.
  void takeTypedAnswers(TypedAnswerRules rules, std::FILE* notes) {
    typed_ = rules;
    notes_ = notes;
  }

  // Writes the blank line and the sentence that introduce the questions.
  void printIntroduction();

  // Shows the region menu and asks for a region.
  std::optional<Region> askRegion();

  // Writes the numbered list of the 47 prefectures, six to a line.
  void printPrefectureList();

  // Writes the prompt until the answer is the number of a prefecture in the list, then a
  // line end; gives that prefecture.
  std::optional<Prefecture> askPrefecture(const char* prompt);

  // Asks for the kind of line called, 1 to 3.
  std::optional<DestinationKind> askLine();

  // Writes the prompt until the answer lies within low..high, then a line end; gives it.
  std::optional<int> askNumberInRange(int low, int high, const char* prompt,
                                      Asked asked = Asked::Region);

  // The first integer answer of at most 15 characters, lines without one being dropped. The
  // value is given whole, so that an answer beyond the range of int is out of every range.
  std::optional<long long> readInteger();

  // The first real answer, lines without one being dropped.
  std::optional<double> readReal();

  // Asks for the call length in seconds until it is greater than 0.
  std::optional<double> askCallLength();

  // After a question gave no answer: the errno of the read error that ended the answers, or
  // 0 when they simply ended.
  int readError() const { return readError_; }

 private:
  // Notes why the answers ended.
  void noteEndOfAnswers();

  // Before the first answer is read: skips a byte order mark at the start of the answers.
  void startAnswers();

  // The first answer that `scan` (scanInteger or scanReal) reads as a number, the rest of
  // each line read being dropped; nothing when the answers end first.
  template <typename Number, typename Scan>
  std::optional<Number> readNumber(Scan scan);

  // At a terminal: reads the next line into `line_`; false when the answers end first.
  bool readTypedLine();

  // At a terminal, when the answers end: the line end that lets what follows start a line.
  void endTypedAnswers();

  std::FILE* answers_;
  std::FILE* prompts_;
  int readError_ = 0;
  bool started_ = false;
  bool markBeforeFirstLine_ = false;  // at a terminal: a byte order mark may begin the first line
  std::optional<TypedAnswerRules> typed_;
  std::FILE* notes_ = nullptr;
  char line_[TypedLineCapacity] = {};
  std::size_t lineSize_ = 0;
  bool lineCut_ = false;
};

}  // namespace tarivo

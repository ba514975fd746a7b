// The questions of the dialogue. Menus, lists and prompts go to the prompt stream and
// answers are read from the answer stream (a UTF-8 byte order mark at its start is skipped);
// a question repeats its prompt until it gets an acceptable answer. When the answers end while a
// question waits, the question gives no answer, and the dialogue tells whether the input ended or
// failed to be read.
#pragma once

#include <cstdio>
#include <optional>

#include "geography/geography.h"
#include "tariff/identifiers.h"

namespace tarivo {

class Dialogue {
 public:
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): answers in, prompts out, as named
  Dialogue(std::FILE* answers, std::FILE* prompts) : answers_(answers), prompts_(prompts) {}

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
  std::optional<int> askNumberInRange(int low, int high, const char* prompt);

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

  std::FILE* answers_;
  std::FILE* prompts_;
  int readError_ = 0;
  bool started_ = false;
};

}  // namespace tarivo

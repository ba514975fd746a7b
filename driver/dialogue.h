// The questions of the dialogue. Menus, lists and prompts go to standard error and answers
// are read from standard input; a question repeats its prompt until it gets an acceptable
// answer. End of input at any question ends the program at once with exit status -1.
#pragma once

#include "driver/geography.h"

namespace tarivo {

// Writes the blank line and the sentence that introduce the questions.
void printIntroduction();

// Shows the region menu and asks for a region; returns its index 0..10.
Region askRegion();

// Writes the numbered list of the 47 prefectures, six to a line.
void printPrefectureList();

// Writes the prompt until the answer lies within low..high, then a line end; returns it.
int askNumberInRange(int low, int high, const char* prompt);

// The first integer answer of at most 15 characters, lines without one being dropped. The
// value is returned whole, so that an answer beyond the range of int is out of every range.
long long readInteger();

// The first real answer, lines without one being dropped.
double readReal();

// Asks for the call length in seconds until it is greater than 0.
double askCallLength();

}  // namespace tarivo

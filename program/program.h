// The whole program on the streams it is given: the banner, the five questions, the final
// check, then the report (or the CSV table, or the plans ranked for a moment) or the range
// error line. Nothing here ends the
// process; the run gives its exit status instead, and a failure to write the output or to
// read the answers is never given as success.
#pragma once

#include <cstdio>

#include "program/command_line.h"
#include "report/text_width.h"

namespace tarivo {

// The exit status of a run; main gives it to the system as its number.
enum class ExitStatus : unsigned char {
  // The report, the CSV table, the usage text or the version line was written.
  Success = 0,
  // The final check rejected the answers, a write to the output failed, or the log of --bill
  // could not be read.
  Failure = 1,
  // The command line was refused, and nothing was asked; or the plan --current names is
  // none, or more than one, of the plans of the region's companies.
  BadCommandLine = 2,
  // The answers ended, or could not be read, before the last question was answered (the
  // status -1 of the system, which reads it as 255).
  NoAnswer = 255,
};

// The number of an exit status, as main returns it.
constexpr int exitCode(ExitStatus status) {
  return static_cast<int>(status);
}

class MessageStream;

struct ProgramStreams {
  std::FILE* answers;  // the five answers, one per line
  std::FILE* output;   // the banner and the report or the range error line; or the CSV table
  std::FILE* prompts;  // the introduction, menus, lists and prompts, and the refusal
  // Errors and notes, in the encoding of messages; without it, they go to the prompt stream.
  MessageStream* messages = nullptr;
  // The answers are typed by a person at a terminal: each is taken whole or explained.
  bool answersAreTerminal = false;
  // The prompts are on a terminal, where a person reads what the run did besides its output
  // (that the picture of --svg was written, and where).
  bool promptsOnTerminal = false;
};

// Runs the program once as the command line asks: the dialogue and the report or CSV table,
// the bills of a log of calls (--bill, read from its file or from the answers' stream), the
// usage text or the version line, or the refusal of the command line on the prompt stream.
// Before it gives Success or Failure it flushes the output and checks it: if any write to it
// failed, it writes one error line to the prompt stream and gives Failure. When the answers end it
// gives ExitStatus::NoAnswer silently; when they cannot be read it first writes an error line to
// the prompt stream. The streams are given already in the chosen encoding. Errors, and the notes
// that explain an answer typed at a terminal, go to the message stream. The texts of --at and
// --bill fit `width` columns (the terminal's, or 80 on files and pipes).
ExitStatus runProgram(const ProgramStreams& streams, const CommandLine& commandLine = {},
                      int width = DefaultTextWidth);

}  // namespace tarivo

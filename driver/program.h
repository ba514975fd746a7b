// The whole program on the streams it is given: the banner, the five questions, the final
// check, then the report or the range error line. Nothing here ends the process; the run
// gives its exit status instead, and a failure to write the report or to read the answers
// is never given as success.
#pragma once

#include <cstdio>

#include "driver/command_line.h"

namespace tarivo {

// Exit statuses of a run.
constexpr int ExitReported = 0;        // the report was written
constexpr int ExitRejected = 1;        // the final check rejected the answers, or a write failed
constexpr int ExitNoAnswer = -1;       // the answers ended, or could not be read, before the last
constexpr int ExitBadCommandLine = 2;  // the command line was refused; nothing was asked

struct ProgramStreams {
  std::FILE* answers;  // the five answers, one per line
  std::FILE* output;   // the banner and the report, or the range error line
  std::FILE* prompts;  // the introduction, menus, lists and prompts, and error lines
};

// Runs the program once as the command line asks: the dialogue and the report, the usage
// text or the version line, or the refusal of the command line on the prompt stream. Before
// it gives status 0 or 1 it flushes the output and checks it: if any write to it failed, it
// writes one error line to the prompt stream and gives 1. When the answers end it gives -1
// silently; when they cannot be read it first writes an error line to the prompt stream.
// The streams are given already in the chosen encoding.
int runProgram(const ProgramStreams& streams, const CommandLine& commandLine = {});

}  // namespace tarivo

// One run of the program inside the test process, on answers held in memory: both output
// streams collected and the exit status kept, for tests of whole runs.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "program/program.h"
#include "support/memory_stream.h"

namespace tarivo::support {

struct ProgramRun {
  ExitStatus status;
  std::string output;   // standard output
  std::string prompts;  // standard error
};

// Runs the program as given the arguments (after its name) on the answers read from the
// stream.
inline ProgramRun runProgramOn(std::FILE* answers, std::vector<std::string> arguments = {}) {
  arguments.insert(arguments.begin(), "tarivo");
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  const CommandLine commandLine = parseCommandLine(static_cast<int>(argv.size()), argv.data());
  MemoryStream output;
  MemoryStream prompts;
  const ExitStatus status = runProgram({answers, output.stream(), prompts.stream()}, commandLine);
  return {status, output.close(), prompts.close()};
}

// The same, on the answers given.
inline ProgramRun runProgramWith(std::vector<std::string> arguments, std::string answers) {
  std::FILE* in = fmemopen(answers.data(), answers.size(), "r");
  ProgramRun run = runProgramOn(in, std::move(arguments));
  std::fclose(in);
  return run;
}

}  // namespace tarivo::support

// The command line, read the GNU way: short options that may be grouped (-uc), long options
// that may be abbreviated while they stay unambiguous (--utf), and "--" to end the options.
// The program takes no operands. Nothing here reads the environment.
#pragma once

#include <cstdio>

#include "driver/encoding.h"

namespace tarivo {

struct CommandLine {
  enum class Action {
    Run,          // ask the questions and write the report
    ShowHelp,     // -h, --help
    ShowVersion,  // -V, --version
    Refuse,       // an unknown option, an option given an argument, or an operand
  };
  Action action = Action::Run;
  // -u, --utf-8 or --shift-jis: the encoding of every stream; the later of the two wins.
  EncodingChoice encoding = EncodingChoice::FromLocale;
  bool csv = false;  // -c, --csv: write the figures as CSV instead of the report

  // With Action::Refuse: what was wrong, and the argument as given or, for an unknown
  // option in a group of short ones, that option's letter.
  enum class Fault { UnknownOption, AmbiguousOption, ArgumentNotAllowed, Operand };
  Fault fault = Fault::UnknownOption;
  const char* argument = nullptr;
  char shortOption = 0;
};

// Reads every argument, so that the chosen encoding holds for a refusal too. The first
// fault is the one reported; a refusal wins over help, and help over the version.
CommandLine parseCommandLine(int argc, const char* const argv[]);

// What a run on this command line writes: the run's own output, or a message.
Writing writingOf(const CommandLine& commandLine);

// The usage text: the options, the five questions, the exit statuses and an example.
void printUsage(std::FILE* out);

// The one line that says what was wrong with the command line and points to --help.
void printRefusal(std::FILE* out, const CommandLine& commandLine);

}  // namespace tarivo

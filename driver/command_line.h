// The command line, read the GNU way: short options that may be grouped (-uc), long options
// that may be abbreviated while they stay unambiguous (--utf), and "--" to end the options.
// The program takes no operands. Nothing here reads the environment.
#pragma once

#include <cstdio>

namespace tarivo {

struct CommandLine {
  enum class Action {
    Run,          // ask the questions and write the report
    ShowHelp,     // -h, --help
    ShowVersion,  // -V, --version
    Refuse,       // an unknown option, an option given an argument, or an operand
  };
  Action action = Action::Run;
  bool utf8 = false;  // -u, --utf-8: write UTF-8 instead of Shift-JIS
  bool csv = false;   // -c, --csv: write the figures as CSV instead of the report

  // With Action::Refuse: what was wrong, and the argument as given or, for an unknown
  // option in a group of short ones, that option's letter.
  enum class Fault { UnknownOption, ArgumentNotAllowed, Operand };
  Fault fault = Fault::UnknownOption;
  const char* argument = nullptr;
  char shortOption = 0;
};

// Reads every argument, so that the chosen encoding holds for a refusal too. The first
// fault is the one reported; a refusal wins over help, and help over the version.
CommandLine parseCommandLine(int argc, const char* const argv[]);

// The usage text: the options, the five questions, the exit statuses and an example.
void printUsage(std::FILE* out);

// The one line that says what was wrong with the command line and points to --help.
void printRefusal(std::FILE* out, const CommandLine& commandLine);

}  // namespace tarivo

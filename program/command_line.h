// The command line, read the GNU way: short options that may be grouped (-uc), long options
// that may be abbreviated while they stay unambiguous (--utf), and "--" to end the options.
// An option that takes a value has it after "=" or in the next argument (--from=osaka,
// --from osaka), or after its letter or in the next argument (-fosaka, -f osaka). The
// program takes no operands. Nothing here reads the environment.
//
// Reading the arguments (which option, which value) is kept apart from reading the values
// (a prefecture by name, a length), which answer_text/names.h and answer_text/call_length.h do.
#pragma once

#include <cstdio>
#include <optional>

#include "answer_text/call_length.h"
#include "answer_text/names.h"
#include "calendar/moment.h"
#include "calendar/moment_reader.h"
#include "geography/geography.h"
#include "program/encoding.h"
#include "tariff/types.h"

namespace tarivo {

// The answers to the questions given as options. Either the four of the call are given,
// and no question is asked, or none is.
struct AnswerOptions {
  std::optional<Region> region;          // -r, --region; without it, the region whose
                                         // menu entry lists the calling prefecture
  std::optional<Prefecture> calling;     // -f, --from
  std::optional<Prefecture> called;      // -t, --to
  std::optional<DestinationKind> line;   // -l, --line
  std::optional<CallDuration> duration;  // -s, --seconds

  bool any() const { return region || calling || called || line || duration; }
  bool complete() const { return calling && called && line && duration; }
};

struct CommandLine {
  enum class Action {
    Run,          // ask the questions, or take the answers given, and write the report
    ShowHelp,     // -h, --help
    ShowVersion,  // -V, --version
    Refuse,       // the command line is wrong: see the fault
  };
  Action action = Action::Run;
  // -u, --utf-8 or --shift-jis: the encoding of every stream; the later of the two wins.
  EncodingChoice encoding = EncodingChoice::FromLocale;
  bool csv = false;  // -c, --csv: write the figures as CSV instead of the report
  AnswerOptions answers;
  // -a, --at: the moment the call is made; the plans are ranked by what the call costs then.
  std::optional<Moment> at;
  bool atPresent = false;  // --at now
  // -n, --top: only the first so many ranks (1 or more), of the ranking or of the bills.
  std::optional<int> top;
  // -b, --bill: the file of a log of calls whose bills on every plan are compared; "-" for
  // standard input. No question is asked.
  const char* bill = nullptr;
  // -p, --current: the plan the person has now, as given (read once the home region is
  // known); the ranking or the bills then say what changing from it saves.
  const char* current = nullptr;

  // --svg: the file a picture of the figures is written to; "-" for standard output, which
  // then holds the picture alone (no banner, report, ranking, bills or CSV table).
  const char* svg = nullptr;

  // True when the picture takes the place of the output.
  bool pictureOnOutput() const { return svg != nullptr && svg[0] == '-' && svg[1] == '\0'; }

  // With Action::Refuse: what was wrong.
  enum class Fault {
    UnknownOption,          // `argument`, or the letter `shortOption` in a group of short ones
    AmbiguousOption,        // `argument` abbreviates more than one long option
    ArgumentNotAllowed,     // `argument` gives a value to an option that takes none
    ArgumentMissing,        // the option `argument` is the last argument but takes a value
    Operand,                // `argument` is not an option
    BadValue,               // the value `value` of the option `optionName` cannot be read
    MissingAnswers,         // some answers are given as options, but not all four
    ConflictingOptions,     // the options `optionName` and `otherOptionName` exclude each other
    TopWithoutRanking,      // --top without --at or --bill, which make the ranks it keeps
    CurrentWithoutRanking,  // --current without --at or --bill, which compare it
    EmptyFileName,          // the option `optionName` names a file to write, but not a file
  };
  Fault fault = Fault::UnknownOption;
  const char* argument = nullptr;
  char shortOption = 0;
  // With Fault::BadValue: the option's long name, the value, and why it cannot be read.
  const char* optionName = nullptr;
  const char* value = nullptr;
  NameFault nameFault;
  LengthFault lengthFault = LengthFault::None;
  bool lengthAboveMaximum = false;         // a value of --seconds longer than any call priced
  std::optional<MomentFault> momentFault;  // a value of --at
  // A value of --top: not a whole number of 1 or more, or one too large for a count.
  enum class CountFault { None, NotACount, TooLarge };
  CountFault countFault = CountFault::None;
  // With Fault::ConflictingOptions, the second option's long name.
  const char* otherOptionName = nullptr;
};

// Reads every argument, so that the chosen encoding holds for a refusal too. The first
// fault is the one reported; a refusal wins over help, and help over the version. Answers
// given only in part are refused when the questions would be asked, not with help or the
// version.
CommandLine parseCommandLine(int argc, const char* const argv[]);

// What a run on this command line writes: the run's own output, or a message.
Writing writingOf(const CommandLine& commandLine);

// The usage text: the options, the five questions, the exit statuses and examples.
void printUsage(std::FILE* out);

// The one line that says what was wrong with the command line and points to --help.
void printRefusal(std::FILE* out, const CommandLine& commandLine);

}  // namespace tarivo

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
#include <variant>

#include "answer_text/call_length.h"
#include "answer_text/names.h"
#include "base/fixed_list.h"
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

// The faults of a command line, each with what it needs to be told.
namespace command_line_faults {
// `argument`, or the letter `letter` (not 0) in a group of short options, is no option.
struct UnknownOption {
  const char* argument;
  char letter;
};
// `argument` abbreviates more than one long option.
struct AmbiguousOption {
  const char* argument;
};
// `argument` gives a value to an option that takes none.
struct ArgumentNotAllowed {
  const char* argument;
};
// The option `argument` (the letter `letter`, when not 0) is the last argument but takes a
// value.
struct ArgumentMissing {
  const char* argument;
  char letter;
};
// `argument` is not an option.
struct Operand {
  const char* argument;
};
// The value `value` of the option `option` (its long name) is no name of its kind.
struct BadName {
  const char* option;
  const char* value;
  NameFault fault;
};
// ... is no length, or one not above 0.
struct BadLength {
  const char* option;
  const char* value;
  LengthFault fault;
};
// ... is a length longer than any call priced.
struct LengthAboveMaximum {
  const char* option;
  const char* value;
};
// ... is no moment.
struct BadMoment {
  const char* option;
  const char* value;
  MomentFault fault;
};
// ... is no count of 1 or more, or one too large.
struct BadCount {
  const char* option;
  const char* value;
  bool tooLarge;
};
// Some answers are given as options, but not all four: these are not.
struct MissingAnswers {
  bool calling;
  bool called;
  bool line;
  bool duration;
};
// The options `option` and `other` (long names) exclude each other.
struct ConflictingOptions {
  const char* option;
  const char* other;
};
// --top without --at or --bill, which make the ranks it keeps.
struct TopWithoutRanking {};
// --current without --at or --bill, which compare it.
struct CurrentWithoutRanking {};
// The option `option` names a file to write, but the name is empty.
struct EmptyFileName {
  const char* option;
};
}  // namespace command_line_faults

using CommandLineFault =
    std::variant<command_line_faults::UnknownOption, command_line_faults::AmbiguousOption,
                 command_line_faults::ArgumentNotAllowed, command_line_faults::ArgumentMissing,
                 command_line_faults::Operand, command_line_faults::BadName,
                 command_line_faults::BadLength, command_line_faults::LengthAboveMaximum,
                 command_line_faults::BadMoment, command_line_faults::BadCount,
                 command_line_faults::MissingAnswers, command_line_faults::ConflictingOptions,
                 command_line_faults::TopWithoutRanking, command_line_faults::CurrentWithoutRanking,
                 command_line_faults::EmptyFileName>;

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

  // With Action::Refuse: what was wrong, every fault of the run up to MostFaults, in the order
  // of the arguments (each fault holds its own data: command_line_faults above).
  static constexpr std::size_t MostFaults = 20;
  FixedList<CommandLineFault, MostFaults> faults;
};

// Reads every argument, so that the chosen encoding holds for a refusal too. Every fault is
// reported (up to MostFaults); a refusal wins over help, and help over the version. Answers
// given only in part are refused when the questions would be asked, not with help or the
// version.
CommandLine parseCommandLine(int argc, const char* const argv[]);

// What a run on this command line writes: the run's own output, or a message.
Writing writingOf(const CommandLine& commandLine);

// The usage text: the options, the five questions, the exit statuses and examples.
void printUsage(std::FILE* out);

// One line for each fault of the command line, each pointing to --help.
void printRefusal(std::FILE* out, const CommandLine& commandLine);

}  // namespace tarivo

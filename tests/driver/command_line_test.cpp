/*
 * Tests parseCommandLine on argument lists. For accepted lists it checks the action, encoding and
 * csv flag; for refused lists it checks the fault, the argument it concerns and the short-option
 * letter. The cases show short options grouped, long options abbreviated, the last encoding option
 * winning, and an operand refused even after "--".
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarivo {
namespace {

using Action = CommandLine::Action;
using Fault = CommandLine::Fault;

// Puts the program name in front, as argv[0] is in main; the vector lives through the call, so the
// pointers passed stay valid.
CommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tarivo");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

constexpr EncodingChoice Locale = EncodingChoice::FromLocale;
constexpr EncodingChoice Utf8 = EncodingChoice::Utf8;
constexpr EncodingChoice ShiftJis = EncodingChoice::ShiftJis;

struct AcceptedCase {
  std::vector<const char*> arguments;
  Action action;
  EncodingChoice encoding;
  bool csv;
};

// With both --version and --help the action is ShowHelp, and -V with -u still takes the encoding.
TEST(ParseCommandLine, TakesShortGroupedAndAbbreviatedOptions) {
  const AcceptedCase cases[] = {
      {{}, Action::Run, Locale, false},
      {{"-u"}, Action::Run, Utf8, false},
      {{"--utf-8", "--csv"}, Action::Run, Utf8, true},
      {{"-cu"}, Action::Run, Utf8, true},
      {{"--ut", "--c"}, Action::Run, Utf8, true},
      {{"-u", "--"}, Action::Run, Utf8, false},
      {{"--shift-jis"}, Action::Run, ShiftJis, false},
      {{"-u", "--sh"}, Action::Run, ShiftJis, false},
      {{"--shift-jis", "-u"}, Action::Run, Utf8, false},
      {{"-h"}, Action::ShowHelp, Locale, false},
      {{"--version", "--help"}, Action::ShowHelp, Locale, false},
      {{"-V", "-u"}, Action::ShowVersion, Utf8, false},
      {{"--vers"}, Action::ShowVersion, Locale, false},
  };
  for (const AcceptedCase& c : cases) {
    const CommandLine commandLine = parse(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.encoding, c.encoding);
    EXPECT_EQ(commandLine.csv, c.csv);
  }
}

struct RefusedCase {
  std::vector<const char*> arguments;
  Fault fault;
  const char* argument;
  char shortOption;
};

// shortOption is the offending letter of a group ('x' in "-ux") and 0 for a long option or an
// operand; in "-h extra --bogus" the operand is the fault recorded.
TEST(ParseCommandLine, RefusesUnknownOptionsValuesAndOperands) {
  const RefusedCase cases[] = {
      {{"--bogus"}, Fault::UnknownOption, "--bogus", 0},
      {{"-ux"}, Fault::UnknownOption, "-ux", 'x'},
      {{"--utf-8=yes"}, Fault::ArgumentNotAllowed, "--utf-8=yes", 0},
      {{"report.txt"}, Fault::Operand, "report.txt", 0},
      {{"-"}, Fault::Operand, "-", 0},
      {{"--", "-h"}, Fault::Operand, "-h", 0},
      {{"-h", "extra", "--bogus"}, Fault::Operand, "extra", 0},
  };
  for (const RefusedCase& c : cases) {
    const CommandLine commandLine = parse(c.arguments);
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(commandLine.action, Action::Refuse);
    EXPECT_EQ(commandLine.fault, c.fault);
    EXPECT_STREQ(commandLine.argument, c.argument);
    EXPECT_EQ(commandLine.shortOption, c.shortOption);
  }
}

// The encoding is kept even when its option comes after the operand that is refused, as in "foo
// --utf-8".
TEST(ParseCommandLine, KeepsTheChosenEncodingForARefusal) {
  EXPECT_EQ(parse({"foo", "--utf-8"}).encoding, Utf8);
  EXPECT_EQ(parse({"-ux"}).encoding, Utf8);
  EXPECT_EQ(parse({"--shift-jis", "--bogus"}).encoding, ShiftJis);
}

}  // namespace
}  // namespace tarivo

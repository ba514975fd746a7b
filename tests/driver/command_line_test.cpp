#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarivo {
namespace {

using Action = CommandLine::Action;
using Fault = CommandLine::Fault;

CommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tarivo");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct AcceptedCase {
  std::vector<const char*> arguments;
  Action action;
  bool utf8;
  bool csv;
};

TEST(ParseCommandLine, TakesShortGroupedAndAbbreviatedOptions) {
  const AcceptedCase cases[] = {
      {{}, Action::Run, false, false},
      {{"-u"}, Action::Run, true, false},
      {{"--utf-8", "--csv"}, Action::Run, true, true},
      {{"-cu"}, Action::Run, true, true},
      {{"--ut", "--c"}, Action::Run, true, true},
      {{"-u", "--"}, Action::Run, true, false},
      {{"-h"}, Action::ShowHelp, false, false},
      {{"--version", "--help"}, Action::ShowHelp, false, false},
      {{"-V", "-u"}, Action::ShowVersion, true, false},
      {{"--vers"}, Action::ShowVersion, false, false},
  };
  for (const AcceptedCase& c : cases) {
    const CommandLine commandLine = parse(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.utf8, c.utf8);
    EXPECT_EQ(commandLine.csv, c.csv);
  }
}

struct RefusedCase {
  std::vector<const char*> arguments;
  Fault fault;
  const char* argument;
  char shortOption;
};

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

TEST(ParseCommandLine, KeepsTheChosenEncodingForARefusal) {
  EXPECT_TRUE(parse({"foo", "--utf-8"}).utf8);
  EXPECT_TRUE(parse({"-ux"}).utf8);
}

}  // namespace
}  // namespace tarivo

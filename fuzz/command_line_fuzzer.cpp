// Feeds arbitrary argument vectors to the command-line reader: the input's bytes after the
// first, cut at each NUL byte, are the arguments. Whatever they are, reading them must not
// fail; a refusal must be one line of valid text. A vector that is accepted must round-trip:
// the options read, written back out as arguments (in forms the input's first byte
// chooses: short or long, value attached or apart, Japanese or romanized names), must read
// to the same options. The plan that --current names is looked up among the plans of every
// region. Nothing is run and no file is written: a picture's file is only a name here.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "answer_text/name_table.h"
#include "answer_text/plan_names.h"
#include "calendar/moment_text.h"
#include "fuzz/output_checks.h"
#include "program/command_line.h"
#include "tests/support/memory_stream.h"

namespace {

using fuzzing::isValidText;
using fuzzing::wrong;
using tarivo::CommandLine;
using tarivo::support::MemoryStream;

tarivo::CommandLine parse(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"tarivo"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  return tarivo::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Writes the options back out as arguments, in the forms that `style` chooses bit by bit.
class Writer {
 public:
  explicit Writer(unsigned style) : style_(style) {}

  // An option and its value: -f V, -fV, --from=V or --from V (an empty value only as
  // --from=, since the other forms would take the next argument or none).
  void option(char letter, const char* name, const std::string& value) {
    switch (value.empty() ? 2 : next(2)) {
      case 0:
        arguments_.push_back(std::string("-") + letter);
        arguments_.push_back(value);
        break;
      case 1:
        arguments_.push_back(std::string("-") + letter + value);
        break;
      case 2:
        arguments_.push_back(std::string("--") + name + "=" + value);
        break;
      default:
        arguments_.push_back(std::string("--") + name);
        arguments_.push_back(value);
        break;
    }
  }

  void flag(std::string argument) { arguments_.push_back(std::move(argument)); }

  // A name in one of its spellings.
  std::string name(const tarivo::Spelling& japanese, const char* romanized) {
    switch (next(2)) {
      case 0:
        return std::string(japanese.text);
      case 1:
        return std::string(japanese.utf8Bytes());
      default:
        return romanized;
    }
  }

  // One of the choices, as the next bits of the style say.
  unsigned next(unsigned bits) {
    const unsigned value = style_ & ((1u << bits) - 1);
    style_ = style_ >> bits | style_ << (32 - bits);  // round and round
    return value;
  }

  const std::vector<std::string>& arguments() const { return arguments_; }

 private:
  unsigned style_;
  std::vector<std::string> arguments_;
};

std::vector<std::string> writtenBack(const CommandLine& commandLine, unsigned style) {
  Writer writer(style);
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
      writer.flag("--help");
      break;
    case CommandLine::Action::ShowVersion:
      writer.flag("-V");
      break;
    case CommandLine::Action::Run:
    case CommandLine::Action::Refuse:
      break;
  }
  switch (commandLine.encoding) {
    case tarivo::EncodingChoice::Utf8:
      writer.flag(writer.next(1) != 0 ? "-u" : "--utf-8");
      break;
    case tarivo::EncodingChoice::ShiftJis:
      writer.flag("--shift-jis");
      break;
    case tarivo::EncodingChoice::FromLocale:
      break;
  }
  if (commandLine.csv) {
    writer.flag(writer.next(1) != 0 ? "-c" : "--csv");
  }
  const tarivo::AnswerOptions& answers = commandLine.answers;
  if (answers.region) {
    const tarivo::RegionNames& names = tarivo::regionNameTable()[tarivo::index(*answers.region)];
    writer.option('r', "region",
                  writer.next(1) != 0 ? std::to_string(tarivo::number(*answers.region))
                                      : writer.name(names.names[0], names.romanized[0]));
  }
  for (const auto& [letter, name, prefecture] :
       {std::tuple{'f', "from", answers.calling}, std::tuple{'t', "to", answers.called}}) {
    if (prefecture) {
      const tarivo::PrefectureNames& names =
          tarivo::prefectureNameTable()[tarivo::index(*prefecture)];
      writer.option(
          letter, name,
          writer.name(writer.next(1) != 0 ? names.name : names.shortName, names.romanized));
    }
  }
  if (answers.line) {
    const int line = static_cast<int>(*answers.line);  // the number the question shows
    const tarivo::LineNames& names = tarivo::lineNameTable()[line - 1];
    writer.option('l', "line",
                  writer.next(1) != 0 ? std::to_string(line)
                                      : writer.name(names.names[0], names.romanized[0]));
  }
  if (answers.duration) {
    const std::int32_t whole = answers.duration->wholeSeconds();
    const char* half = answers.duration->hasHalfSecond() ? ".5" : "";
    writer.option('s', "seconds",
                  writer.next(1) != 0
                      ? std::to_string(whole) + half
                      : std::to_string(whole / 60) + ":" + std::to_string(whole % 60) + half);
  }
  if (commandLine.at) {
    writer.option('a', "at", std::string(tarivo::canonicalText(*commandLine.at).view()));
  }
  if (commandLine.top) {
    writer.option('n', "top", std::to_string(*commandLine.top));
  }
  if (commandLine.bill != nullptr) {
    writer.option('b', "bill", commandLine.bill);
  }
  if (commandLine.current != nullptr) {
    writer.option('p', "current", commandLine.current);
  }
  if (commandLine.svg != nullptr) {
    writer.flag(std::string("--svg=") + commandLine.svg);  // long only, and never empty
  }
  return writer.arguments();
}

bool sameDuration(const std::optional<tarivo::CallDuration>& a,
                  const std::optional<tarivo::CallDuration>& b) {
  return a == b;
}

bool sameText(const char* a, const char* b) {
  return a == nullptr ? b == nullptr : b != nullptr && std::strcmp(a, b) == 0;
}

// Reads the plan that --current names among the plans of every region: a plan found is one
// of them, and a fault is valid text that ends with a line end.
void readCurrentPlan(const char* text) {
  for (const tarivo::Region region : tarivo::allRegions()) {
    const tarivo::CandidatePlans plans = tarivo::candidatePlans(region);
    const tarivo::PlanNameReading reading = tarivo::readPlanName(text, plans);
    if (reading.read()) {
      if (reading.plan < 0 || static_cast<std::size_t>(reading.plan) >= plans.size()) {
        wrong("the plan found is none of the region's");
      }
      continue;
    }
    MemoryStream fault;
    tarivo::printPlanNameFault(fault.stream(), reading, plans, text);
    const std::string written = fault.close();
    if (!isValidText(written) || written.empty() || written.back() != '\n') {
      wrong("a plan name's fault is not valid text ended by a line end");
    }
  }
}

bool sameOptions(const CommandLine& a, const CommandLine& b) {
  return a.action == b.action && a.encoding == b.encoding && a.csv == b.csv &&
         a.answers.region == b.answers.region && a.answers.calling == b.answers.calling &&
         a.answers.called == b.answers.called && a.answers.line == b.answers.line &&
         sameDuration(a.answers.duration, b.answers.duration) && a.at == b.at && a.top == b.top &&
         sameText(a.bill, b.bill) && sameText(a.current, b.current) && sameText(a.svg, b.svg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const unsigned style = data[0] * 0x01010101u;
  std::vector<std::string> arguments(1);
  for (std::size_t at = 1; at < size; ++at) {
    if (data[at] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back().push_back(static_cast<char>(data[at]));
    }
  }
  if (size == 1) {
    arguments.clear();
  }

  const CommandLine commandLine = parse(arguments);
  if (commandLine.action == CommandLine::Action::Refuse) {
    MemoryStream refusal;
    tarivo::printRefusal(refusal.stream(), commandLine);
    const std::string lines = refusal.close();
    const auto count = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
    if (!isValidText(lines) || lines.empty() || lines.back() != '\n' ||
        count != commandLine.faults.size() || count > tarivo::CommandLine::MostFaults) {
      wrong("a refusal is not one line of valid text for each fault");
    }
    return 0;
  }
  if (commandLine.current != nullptr) {
    readCurrentPlan(commandLine.current);
  }
  const std::vector<std::string> again = writtenBack(commandLine, style);
  if (!sameOptions(parse(again), commandLine)) {
    wrong("the options read, written back out, read to other options");
  }
  return 0;
}

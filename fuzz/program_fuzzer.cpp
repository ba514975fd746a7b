// Runs the whole program on arbitrary bytes: the first bytes choose its command line and
// where its streams seem to go, the rest are its answers. Output and prompts are written to
// memory, through the UTF-8 streams wherever the encodings chosen ask for them, and errors
// through the stream of messages.
//
//   byte 0, flags:  1 --csv   2 -u   4 --shift-jis   8 --shift-jis before -u
//                   16 standard output is a terminal   32 standard error is a terminal
//                   64 the locale's character set is UTF-8   128 answer options follow
//                   8 without 4: ranking options follow
//   next, with ranking options:  1 --at, its value following up to the next NUL byte
//                   2 written -a V rather than --at=V   4 --top=N, N from the bits 16 to 64
//                   (N from 0 to 7)   8 --current, its value following (after that of
//                   --at) up to the next NUL   128 --svg=-: the picture instead of the rest on
//                   standard output; or, with 16 while 4 is clear, --svg naming a file in a
//                   folder of the fuzzer's own (the only place where it writes a file)
//   next, with answer options:  1 -r  2 -f  4 -t  8 -l  16 -s  (each given when set)
//                   32, 64: how they are written (-f V, -fV, --from=V, --from V)
//                   128 -h as well
//   then the value of each answer option given, up to the next NUL byte;
//   the remaining bytes are the answers on standard input.
//
// Every run must end with status 0, 1, 2 or -1, and write valid text on both streams.
// A report (or a ranking) ends with the closing notes, a CSV table is one that a CSV reader
// accepts, a picture is a well-formed XML document, a rejection of the call ends with the range
// error line, a run whose answers ended wrote nothing after the banner, a refused command line
// wrote one line on standard error and nothing else. Given the call as options, the program writes
// nothing on standard error (but the range error line with --csv or --svg=-) and exactly what the
// dialogue writes for the same answers.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/output_checks.h"
#include "geography/menu_regions.h"
#include "program/command_line.h"
#include "program/encoded_streams.h"
#include "program/encoding.h"
#include "program/message_stream.h"
#include "program/program.h"
#include "tests/support/memory_stream.h"

static_assert(sizeof("円") == 4, "the fuzz build compiles the program's texts as UTF-8");

namespace {

using fuzzing::endsWith;
using fuzzing::isCsvTable;
using fuzzing::isValidText;
using fuzzing::isWellFormedXml;
using fuzzing::LastClosingNote;
using fuzzing::wrong;
using tarivo::support::MemoryStream;

constexpr const char* CopyrightLineEnd = "開発チーム\n";
constexpr const char* RangeError = "エラー: 範囲外の数値です。\n";

// The file that --svg may name: inside a temporary folder made for the fuzzer's process, so
// that no input can make the fuzzer write anywhere else.
// The folder goes when the fuzzer ends.
char pictureFolder[] = "/tmp/program-fuzzer-XXXXXX";

const std::string& pictureFilePath() {
  static const std::string path = [] {
    if (mkdtemp(pictureFolder) == nullptr) {
      wrong("no temporary folder for the pictures");
    }
    std::atexit([] { rmdir(pictureFolder); });
    return std::string(pictureFolder) + "/picture.svg";
  }();
  return path;
}

// What the picture file holds, removing it; empty when there is none.
std::string takePictureFile() {
  std::string picture;
  if (std::FILE* file = std::fopen(pictureFilePath().c_str(), "rb")) {
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      picture.append(buffer, read);
    }
    std::fclose(file);
    std::remove(pictureFilePath().c_str());
  }
  return picture;
}

// What the input's first bytes choose.
struct Setup {
  std::vector<std::string> flags;    // --csv and the encodings
  std::vector<std::string> answers;  // the answer options and their values, and -h
  bool outputIsTerminal = false;
  bool promptsIsTerminal = false;
  bool localeUtf8 = false;
  bool pictureFile = false;  // the picture goes to pictureFilePath()
  std::string input;         // standard input
};

Setup readSetup(const std::uint8_t* data, std::size_t size) {
  Setup setup;
  std::size_t at = 0;
  const unsigned flags = size > at ? data[at++] : 0;
  if ((flags & 1u) != 0) {
    setup.flags.emplace_back("--csv");
  }
  const bool utf8 = (flags & 2u) != 0;
  const bool shiftJis = (flags & 4u) != 0;
  if (shiftJis && (flags & 8u) != 0) {
    setup.flags.emplace_back("--shift-jis");
  }
  if (utf8) {
    setup.flags.emplace_back("-u");
  }
  if (shiftJis && (flags & 8u) == 0) {
    setup.flags.emplace_back("--shift-jis");
  }
  setup.outputIsTerminal = (flags & 16u) != 0;
  setup.promptsIsTerminal = (flags & 32u) != 0;
  setup.localeUtf8 = (flags & 64u) != 0;

  if ((flags & 12u) == 8u) {
    const unsigned ranking = size > at ? data[at++] : 0;
    if ((ranking & 1u) != 0) {
      std::string value;
      while (at < size && data[at] != 0) {
        value.push_back(static_cast<char>(data[at++]));
      }
      if (at < size) {
        ++at;  // the NUL that ends the value
      }
      if ((ranking & 2u) != 0) {
        setup.flags.emplace_back("-a");
        setup.flags.push_back(value);
      } else {
        setup.flags.push_back("--at=" + value);
      }
    }
    if ((ranking & 4u) != 0) {
      setup.flags.push_back("--top=" + std::to_string(ranking >> 4u & 7u));
    }
    if ((ranking & 8u) != 0) {
      std::string value;
      while (at < size && data[at] != 0) {
        value.push_back(static_cast<char>(data[at++]));
      }
      if (at < size) {
        ++at;  // the NUL that ends the value
      }
      setup.flags.push_back("--current=" + value);
    }
    if ((ranking & 128u) != 0) {
      setup.pictureFile = (ranking & 20u) == 16u;
      setup.flags.push_back(setup.pictureFile ? "--svg=" + pictureFilePath() : "--svg=-");
    }
  }

  if ((flags & 128u) != 0) {
    const unsigned options = size > at ? data[at++] : 0;
    const unsigned style = options >> 5u & 3u;
    const char letters[] = {'r', 'f', 't', 'l', 's'};
    const char* const names[] = {"region", "from", "to", "line", "seconds"};
    for (int i = 0; i < 5; ++i) {
      if ((options & 1u << i) == 0) {
        continue;
      }
      std::string value;
      while (at < size && data[at] != 0) {
        value.push_back(static_cast<char>(data[at++]));
      }
      if (at < size) {
        ++at;  // the NUL that ends the value
      }
      switch (style) {
        case 0:
          setup.answers.push_back(std::string("-") + letters[i]);
          setup.answers.push_back(value);
          break;
        case 1:
          setup.answers.push_back(std::string("-") + letters[i] + value);
          break;
        case 2:
          setup.answers.push_back(std::string("--") + names[i] + "=" + value);
          break;
        default:
          setup.answers.push_back(std::string("--") + names[i]);
          setup.answers.push_back(value);
          break;
      }
    }
    if ((options & 128u) != 0) {
      setup.answers.emplace_back("-h");
    }
  }
  setup.input.assign(reinterpret_cast<const char*>(data) + at, size - at);
  return setup;
}

// The locale of the run, for chooseEncodings.
bool runLocaleUtf8 = false;
bool localeOfRun() {
  return runLocaleUtf8;
}

struct Outcome {
  tarivo::ExitStatus status;
  std::string output;
  std::string prompts;
};

Outcome run(const tarivo::CommandLine& commandLine, const Setup& setup, std::string input) {
  using namespace tarivo;
  runLocaleUtf8 = setup.localeUtf8;
  const StreamEncodings encodings =
      chooseEncodings(commandLine.encoding, writingOf(commandLine), setup.outputIsTerminal,
                      setup.promptsIsTerminal, &localeOfRun);
  std::FILE* answers = fmemopen(input.data(), input.size(), "r");
  MemoryStream output;
  MemoryStream prompts;
  EncodedStreams streams;
  if (!streams.open({answers, output.stream(), prompts.stream()}, encodings,
                    setup.outputIsTerminal)) {
    wrong("the streams could not be set up");
  }
  // Errors in the encoding of messages, as the program entry sets them up.
  MessageStream messages(prompts.stream(), streams.streams().prompts, encodings.prompts,
                         commandLine.encoding, &localeOfRun);
  ProgramStreams programStreams = streams.streams();
  programStreams.messages = &messages;
  const ExitStatus status = runProgram(programStreams, commandLine);
  messages.close();
  streams.close();
  std::fclose(answers);
  return {status, output.close(), prompts.close()};
}

tarivo::CommandLine parse(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"tarivo"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  return tarivo::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The answers to the dialogue's questions that the answer options stand for.
std::string dialogueAnswers(const tarivo::AnswerOptions& options) {
  const tarivo::Region region = options.region.value_or(tarivo::menuRegionOf(*options.calling));
  return std::to_string(tarivo::number(region)) + "\n" +
         std::to_string(tarivo::number(*options.calling)) + "\n" +
         std::to_string(tarivo::number(*options.called)) + "\n" +
         std::to_string(static_cast<int>(*options.line)) + "\n" +
         std::to_string(options.duration->wholeSeconds()) +
         (options.duration->hasHalfSecond() ? ".5" : "") + "\n";
}

void checkRun(const tarivo::CommandLine& commandLine, const Outcome& outcome) {
  using Action = tarivo::CommandLine::Action;
  if (!isValidText(outcome.output, commandLine.csv) || !isValidText(outcome.prompts)) {
    wrong("a stream is not valid UTF-8 text");
  }
  if (commandLine.action == Action::Refuse) {
    const auto lines =
        static_cast<std::size_t>(std::count(outcome.prompts.begin(), outcome.prompts.end(), '\n'));
    if (outcome.status != tarivo::ExitStatus::BadCommandLine || !outcome.output.empty() ||
        !endsWith(outcome.prompts, " (使い方は tarivo --help)\n") ||
        lines != commandLine.faults.size()) {
      wrong("a refused command line wrote other than one line for each fault on standard error");
    }
    return;
  }
  if (commandLine.action != Action::Run) {
    if (outcome.status != tarivo::ExitStatus::Success || outcome.output.empty() ||
        !outcome.prompts.empty()) {
      wrong("the usage text or the version line was not written alone");
    }
    return;
  }
  const bool givenAnswers = commandLine.answers.complete();
  const bool picture = commandLine.pictureOnOutput();
  // The output holds the CSV table or the picture alone.
  const bool outputAlone = commandLine.csv || picture;
  switch (outcome.status) {
    case tarivo::ExitStatus::Success:
      if (picture ? !outcome.output.starts_with("<?xml") || !isWellFormedXml(outcome.output)
          : commandLine.csv ? !isCsvTable(outcome.output)
                            : !endsWith(outcome.output, LastClosingNote)) {
        wrong("a report does not end with the closing notes, or a CSV table or picture is not one");
      }
      if (givenAnswers && !outcome.prompts.empty()) {
        wrong("a run on answer options wrote on standard error");
      }
      break;
    case tarivo::ExitStatus::Failure:
      if (outputAlone ? !outcome.output.empty() || !endsWith(outcome.prompts, RangeError)
                      : !endsWith(outcome.output, std::string(CopyrightLineEnd) + RangeError)) {
        wrong("a rejection wrote more than the banner and the range error line");
      }
      if (givenAnswers &&
          (outputAlone ? outcome.prompts != RangeError : !outcome.prompts.empty())) {
        wrong("a run on answer options wrote on standard error");
      }
      break;
    case tarivo::ExitStatus::BadCommandLine:
      // --current named no plan of the region, or several: said on standard error alone,
      // after the banner only where the dialogue asked the region.
      if (commandLine.current == nullptr ||
          !endsWith(outcome.prompts, "で営業している会社のプランから探しました)\n") ||
          (givenAnswers ? !outcome.output.empty()
                        : !outcome.output.empty() && !endsWith(outcome.output, CopyrightLineEnd))) {
        wrong("a plan that --current does not name was refused otherwise");
      }
      break;
    case tarivo::ExitStatus::NoAnswer:
      if (givenAnswers ||
          (outputAlone ? !outcome.output.empty() : !endsWith(outcome.output, CopyrightLineEnd))) {
        wrong("a run without answers wrote more than the banner");
      }
      break;
    default:
      wrong("an exit status other than 0, 1, 2 and -1");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Setup setup = readSetup(data, size);
  std::vector<std::string> arguments = setup.flags;
  arguments.insert(arguments.end(), setup.answers.begin(), setup.answers.end());
  const tarivo::CommandLine commandLine = parse(arguments);
  const Outcome outcome = run(commandLine, setup, setup.input);
  checkRun(commandLine, outcome);
  const std::string picture = takePictureFile();
  if (setup.pictureFile && commandLine.action == tarivo::CommandLine::Action::Run &&
      outcome.status == tarivo::ExitStatus::Success &&
      (!picture.starts_with("<?xml") || !isWellFormedXml(picture))) {
    wrong("a picture written to its file is not a well-formed XML document");
  }

  // The call given as options: exactly what the dialogue gives for the same answers (at the
  // same moment: "now" is read once).
  // A plan that --current does not name is refused before the banner where the call is given
  // as options, after it with the dialogue.
  if (commandLine.action == tarivo::CommandLine::Action::Run && commandLine.answers.complete() &&
      outcome.status != tarivo::ExitStatus::BadCommandLine) {
    tarivo::CommandLine dialogueLine = parse(setup.flags);
    dialogueLine.at = commandLine.at;
    const Outcome dialogue = run(dialogueLine, setup, dialogueAnswers(commandLine.answers));
    takePictureFile();
    if (dialogue.status != outcome.status || dialogue.output != outcome.output) {
      wrong("the answer options gave other output than the dialogue for the same answers");
    }
  }
  return 0;
}

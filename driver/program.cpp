/*
 * Runs one invocation: runProgram dispatches on the parsed action, and a run goes through
 * askAndReport, which writes the banner, asks the five questions through a Dialogue, checks the
 * answers again and writes the report. Each path that writes to the output ends in outputWritten,
 * whose result chooses the status; an early end of input gives ExitNoAnswer instead.
 */
#include "driver/program.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "driver/answers.h"
#include "driver/dialogue.h"
#include "driver/geography.h"
#include "report/report.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr const char* ProgramVersion = "v0.0.16";

// The prefectures are held 0-based, the region as index 0..10, and destination as the menu's 1..3.
struct Answers {
  Region region;
  Prefecture caller;
  Prefecture callee;
  DestinationKind destination;
  double seconds;
};

// The five questions in their fixed order; nothing when the answers end first.
std::optional<Answers> askQuestions(Dialogue& dialogue) {
  dialogue.printIntroduction();
  const std::optional<Region> region = dialogue.askRegion();
  if (!region) {
    return std::nullopt;
  }
  dialogue.printPrefectureList();
  const std::optional<int> caller =
      dialogue.askNumberInRange(1, PrefectureCount, "発信元の都道府県? ");
  if (!caller) {
    return std::nullopt;
  }
  // The list is written again so that it stands next to the second prefecture prompt too.
  dialogue.printPrefectureList();
  const std::optional<int> callee =
      dialogue.askNumberInRange(1, PrefectureCount, "電話をかける先の都道府県? ");
  if (!callee) {
    return std::nullopt;
  }
  const std::optional<int> destination =
      dialogue.askNumberInRange(1, 3, "通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? ");
  if (!destination) {
    return std::nullopt;
  }
  const std::optional<double> seconds = dialogue.askCallLength();
  if (!seconds) {
    return std::nullopt;
  }
  // The prefecture answers 27 and 14 become indexes 26 and 13; the region was already converted by
  // askRegion.
  return Answers{*region, *caller - 1, *callee - 1, *destination, *seconds};
}

// Flushes the output; if any write to it failed, says so on the prompt stream.
bool outputWritten(const ProgramStreams& streams) {
  // errno is cleared so that a value left by an earlier call is not reported; a failure that sets
  // none is reported as EIO.
  errno = 0;
  if (std::fflush(streams.output) == 0 && !std::ferror(streams.output)) {
    return true;
  }
  const int cause = errno != 0 ? errno : EIO;
  std::fprintf(streams.prompts, "エラー: 標準出力に書き込めません (%s)\n", std::strerror(cause));
  std::fflush(streams.prompts);
  return false;
}

// The dialogue, the final check, and the report or the range error line.
int askAndReport(const ProgramStreams& streams) {
  std::FILE* const out = streams.output;
  // The banner goes out before any question, so it is on the output even when the answers end
  // early.
  std::fprintf(out, "携帯電話版tarivo(仮称) %s+ratebook.lib %ld \n", ProgramVersion,
               long{newestDataDate()});
  std::fputs("Copyright (C) 1999-2026 tarivo 開発チーム\n", out);

  Dialogue dialogue(streams.answers, streams.prompts);
  const std::optional<Answers> answers = askQuestions(dialogue);
  if (!answers) {
    // A plain end of input leaves readError at 0 and writes no message; only a read failure is
    // explained.
    if (dialogue.readError() != 0) {
      std::fprintf(streams.prompts, "エラー: 標準入力を読めません (%s)\n",
                   std::strerror(dialogue.readError()));
    }
    return ExitNoAnswer;
  }

  const Prefecture representative = representativePrefecture(answers->region);
  const CallDuration duration = splitCallLength(answers->seconds);
  if (!checkAnswers(duration, representative, answers->caller, answers->callee, answers->region,
                    answers->destination)) {
    // The range error goes to the output, not the prompts, and gives ExitRejected even when that
    // write succeeds.
    std::fputs("エラー: 範囲外の数値です。\n", out);
    outputWritten(streams);
    return ExitRejected;
  }
  std::fputs("\n", out);
  printReport(out, duration, representative, answers->caller, answers->callee, answers->destination,
              regionName(answers->region));
  return outputWritten(streams) ? ExitReported : ExitRejected;
}

}  // namespace

int runProgram(const ProgramStreams& streams, const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::Refuse:
      printRefusal(streams.prompts, commandLine);
      return ExitBadCommandLine;
    case CommandLine::Action::ShowHelp:
      printUsage(streams.output);
      return outputWritten(streams) ? ExitReported : ExitRejected;
    case CommandLine::Action::ShowVersion:
      std::fprintf(streams.output, "tarivo %s 料金データ %ld\n", ProgramVersion,
                   long{newestDataDate()});
      return outputWritten(streams) ? ExitReported : ExitRejected;
    case CommandLine::Action::Run:
      break;
  }
  return askAndReport(streams);
}

}  // namespace tarivo

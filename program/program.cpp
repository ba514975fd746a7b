#include "program/program.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "answer_text/outside_text.h"
#include "answer_text/plan_names.h"
#include "answer_text/typed_answers.h"
#include "bill_output/bill_csv.h"
#include "bill_output/bill_text.h"
#include "call_log/call_log.h"
#include "chart/bill_chart.h"
#include "chart/length_chart.h"
#include "dialogue/answers.h"
#include "dialogue/dialogue.h"
#include "geography/geography.h"
#include "geography/menu_regions.h"
#include "program/message_stream.h"
#include "program/output_file.h"
#include "program/picture_file.h"
#include "report/csv.h"
#include "report/ranking.h"
#include "report/report.h"
#include "report/tariff_date_note.h"
#include "tariff/bill_book.h"
#include "tariff/bill_plans.h"
#include "tariff/data_dates.h"

namespace tarivo {
namespace {

constexpr const char* ProgramVersion = "v0.0.16";

// The five questions in their fixed order; nothing when the answers end first.
std::optional<Question> askQuestions(Dialogue& dialogue) {
  dialogue.printIntroduction();
  const std::optional<Region> region = dialogue.askRegion();
  if (!region) {
    return std::nullopt;
  }
  dialogue.printPrefectureList();
  const std::optional<Prefecture> calling = dialogue.askPrefecture("発信元の都道府県? ");
  if (!calling) {
    return std::nullopt;
  }
  dialogue.printPrefectureList();
  const std::optional<Prefecture> called = dialogue.askPrefecture("電話をかける先の都道府県? ");
  if (!called) {
    return std::nullopt;
  }
  const std::optional<DestinationKind> line = dialogue.askLine();
  if (!line) {
    return std::nullopt;
  }
  const std::optional<double> seconds = dialogue.askCallLength();
  if (!seconds) {
    return std::nullopt;
  }
  return Question{*region, {splitCallLength(*seconds), *calling, *called}, *line};
}

// The answers given as options, all four of the call among them; the region, when it is
// not given, is the one whose menu entry lists the calling prefecture.
Question givenAnswers(const AnswerOptions& options) {
  return Question{options.region.value_or(menuRegionOf(*options.calling)),
                  {*options.duration, *options.calling, *options.called},
                  *options.line};
}

// Where errors and notes go.
std::FILE* messageStream(const ProgramStreams& streams) {
  return streams.messages != nullptr ? streams.messages->stream() : streams.prompts;
}

// Flushes the output; if any write to it failed, says so on the message stream.
bool outputWritten(const ProgramStreams& streams) {
  errno = 0;
  if (std::fflush(streams.output) == 0 && std::ferror(streams.output) == 0) {
    return true;
  }
  const int cause = errno != 0 ? errno : EIO;
  std::FILE* const messages = messageStream(streams);
  std::fprintf(messages, "エラー: 標準出力に書き込めません (%s)\n", std::strerror(cause));
  std::fflush(messages);
  return false;
}

// The banner line and the copyright line.
void printBanner(std::FILE* out) {
  std::fprintf(out, "携帯電話版tarivo(仮称) %s+ratebook.lib %ld \n", ProgramVersion,
               long{newestDataDate()});
  std::fputs("Copyright (C) 1999-2026 tarivo 開発チーム\n", out);
}

// The plan --current names among the plans of the region's companies; nothing without
// --current. When it names no plan, or several, says so on the message stream and gives
// false.
bool currentPlan(const CommandLine& commandLine, Region region, const ProgramStreams& streams,
                 std::optional<int>& current, const CandidatePlans& plans) {
  if (commandLine.current == nullptr) {
    return true;
  }
  const PlanNameReading reading = readPlanName(commandLine.current, plans);
  if (!reading.read()) {
    std::FILE* const messages = messageStream(streams);
    std::fputs("tarivo: --current: ", messages);
    printPlanNameFault(messages, reading, plans, commandLine.current);
    std::fprintf(messages, "(%sで営業している会社のプランから探しました)\n", regionName(region));
    std::fflush(messages);
    return false;
  }
  current = reading.plan;
  return true;
}

// With --at, instead of the report or the CSV table: the plans ranked by what the call costs
// at that moment, down to the rank --top keeps.
void writeRanking(std::FILE* out, const Question& question, const CommandLine& commandLine,
                  int width, std::optional<Plan> current) {
  Ranking ranking = rankPlans(question, *commandLine.at);
  if (commandLine.csv) {
    if (commandLine.top) {
      ranking.keepTopRanks(*commandLine.top);
    }
    printRankingCsv(out, question, *commandLine.at, ranking);
    return;
  }
  std::fputs("\n", out);
  const std::optional<Date> day = commandLine.at->date();
  const bool tariffDateNote = commandLine.atPresent || (day && isOutsideTariffYears(*day));
  printRanking(out, question, *commandLine.at, ranking,
               {commandLine.top, width, current, tariffDateNote});
}

// The answer to the question: with --at the ranking, with --csv the CSV table, else the
// report.
void writeAnswer(std::FILE* out, const Question& question, const CommandLine& commandLine,
                 int width, std::optional<Plan> current) {
  if (commandLine.at) {
    writeRanking(out, question, commandLine, width, current);
  } else if (commandLine.csv) {
    printCsv(out, question);
  } else {
    std::fputs("\n", out);
    printReport(out, question);
  }
}

// --svg: the picture of the figures, written to its file (or to the output); on a terminal,
// a line that says where it went. False when the file could not be written.
template <typename Draw>
bool writePictureOf(const ProgramStreams& streams, const CommandLine& commandLine, Draw draw) {
  if (commandLine.svg == nullptr) {
    return true;
  }
  // Its errors and the note that it was written are messages, in the messages' encoding.
  std::FILE* const messages = messageStream(streams);
  if (!writePicture(commandLine.svg, streams.output, messages, draw)) {
    return false;
  }
  if (!commandLine.pictureOnOutput() && streams.promptsOnTerminal) {
    printPictureWritten(messages, commandLine.svg);
  }
  return true;
}

// The dialogue (unless the answers are given as options), the final check, and the report
// (with --at, the ranking) or the range error line. With --csv the output holds the CSV table
// alone, and the range error line goes to the prompt stream; so with the picture on the
// output (--svg=-), which it then holds instead of the rest.
ExitStatus askAndReport(const ProgramStreams& streams, const CommandLine& commandLine, int width) {
  const bool pictureOnly = commandLine.pictureOnOutput();
  const bool outputAlone = commandLine.csv || pictureOnly;
  std::FILE* const out = streams.output;
  // The current plan is looked up before anything is written where the region is known.
  std::optional<Plan> current;
  const auto findCurrent = [&](Region region) {
    const CandidatePlans plans = candidatePlans(region);
    std::optional<int> position;
    if (!currentPlan(commandLine, region, streams, position, plans)) {
      return false;
    }
    if (position) {
      current = plans[static_cast<std::size_t>(*position)].plan;
    }
    return true;
  };
  const bool givenAsOptions = commandLine.answers.complete();
  if (givenAsOptions && commandLine.at && !findCurrent(givenAnswers(commandLine.answers).region)) {
    return ExitStatus::BadCommandLine;
  }
  if (!outputAlone) {
    printBanner(out);
  }

  std::optional<Question> question;
  if (commandLine.answers.complete()) {
    question = givenAnswers(commandLine.answers);
  } else {
    Dialogue dialogue(streams.answers, streams.prompts);
    if (streams.answersAreTerminal) {
      dialogue.takeTypedAnswers(TerminalAnswerRules, messageStream(streams));
    }
    question = askQuestions(dialogue);
    if (!question) {
      if (dialogue.readError() != 0) {
        std::fprintf(messageStream(streams), "エラー: 標準入力を読めません (%s)\n",
                     std::strerror(dialogue.readError()));
      }
      return ExitStatus::NoAnswer;
    }
  }

  if (!checkAnswers(*question)) {
    std::fputs("エラー: 範囲外の数値です。\n", outputAlone ? streams.prompts : out);
    outputWritten(streams);
    return ExitStatus::Failure;
  }
  if (commandLine.at && !givenAsOptions && !findCurrent(question->region)) {
    outputWritten(streams);
    return ExitStatus::BadCommandLine;
  }
  if (!pictureOnly) {
    writeAnswer(out, *question, commandLine, width, current);
  }
  const bool pictureWritten = writePictureOf(streams, commandLine, [&](std::FILE* to) {
    if (commandLine.at) {
      writeLengthChart(to, *question, *commandLine.at);
    } else {
      writeBandLengthCharts(to, *question);
    }
  });
  return outputWritten(streams) && pictureWritten ? ExitStatus::Success : ExitStatus::Failure;
}

// What the bill chart compares with --current: each plan's difference from the current plan,
// which carries every call; nothing otherwise.
std::optional<BillComparison> comparisonWith(const BillBook& book, std::optional<int> current) {
  if (!current || book.unusableCalls(*current) > 0) {
    return std::nullopt;
  }
  BillComparison comparison{*current, {}};
  for (const RankedPlan& ranked : book.ranking(current)) {
    comparison.difference[static_cast<std::size_t>(ranked.plan)] = ranked.difference.value_or(0);
  }
  return comparison;
}

// --bill: the calls of the log priced on every plan of the home region, and the plans ranked
// by what the calls would have cost (as text after the banner, or as CSV); or, when the log
// cannot be read, one line on the prompt stream that says where and why, and nothing else.
ExitStatus billLog(const ProgramStreams& streams, const CommandLine& commandLine, int width) {
  // Several megabytes of totals: kept out of the stack, and made before the program starts.
  constinit static BillBook book;
  const LogReading reading = readCallLog(commandLine.bill, streams.answers,
                                         commandLine.answers.region, CallReceiver(book));
  if (reading.fault.any()) {
    std::FILE* const messages = messageStream(streams);
    printLogFaults(messages, commandLine.bill, reading.faults);
    std::fflush(messages);
    return ExitStatus::Failure;
  }
  std::optional<int> current;
  if (!currentPlan(commandLine, book.region(), streams, current, book.plans())) {
    return ExitStatus::BadCommandLine;
  }
  if (commandLine.pictureOnOutput()) {
    // The picture alone.
  } else if (commandLine.csv) {
    printBillCsv(streams.output, book, commandLine.top, current);
  } else {
    printBanner(streams.output);
    std::fputs("\n", streams.output);
    const bool tariffDateNote =
        isOutsideTariffYears(book.firstDay()) || isOutsideTariffYears(book.lastDay());
    printBillText(streams.output, book,
                  {commandLine.bill, reading.regionInferred, reading.regionTiedWith},
                  {commandLine.top, width, current, tariffDateNote});
  }
  const bool pictureWritten = writePictureOf(streams, commandLine, [&](std::FILE* to) {
    writeBillChart(to, book, {commandLine.top, comparisonWith(book, current)});
  });
  return outputWritten(streams) && pictureWritten ? ExitStatus::Success : ExitStatus::Failure;
}

// True when the file that --svg names is one that the run reads, whatever the path that
// names it: the log of --bill, or the answers on standard input when they are read. Writing
// it would destroy what is read, so it is said on the message stream before anything is read
// or written.
bool pictureOverAnInput(const ProgramStreams& streams, const CommandLine& commandLine) {
  if (commandLine.svg == nullptr || commandLine.pictureOnOutput()) {
    return false;
  }
  const char* const path = commandLine.svg;
  const std::optional<FileIdentity> output = plainFileAt(path);
  if (!output) {
    return false;  // no file yet, or no plain file: nothing that is read
  }
  const bool logFromInput = commandLine.bill != nullptr && std::strcmp(commandLine.bill, "-") == 0;
  const bool logFromFile = commandLine.bill != nullptr && !logFromInput;
  const bool answersRead = commandLine.bill == nullptr && !commandLine.answers.complete();
  const char* input = nullptr;
  if (logFromFile && plainFileAt(commandLine.bill) == output) {
    input = "読み込む通話の記録 (--bill)";
  } else if ((logFromInput || answersRead) && plainFileOpenAt(fileno(streams.answers)) == output) {
    input = logFromInput ? "読み込む通話の記録 (--bill -、標準入力)" : "答えを読む標準入力";
  }
  if (input == nullptr) {
    return false;
  }
  std::FILE* const messages = messageStream(streams);
  std::fputs("tarivo: --svg: '", messages);
  printOutsideText(messages, path);
  std::fprintf(messages, "' は%sと同じファイルです (使い方は tarivo --help)\n", input);
  std::fflush(messages);
  return true;
}

}  // namespace

ExitStatus runProgram(const ProgramStreams& streams, const CommandLine& commandLine, int width) {
  switch (commandLine.action) {
    case CommandLine::Action::Refuse:
      printRefusal(streams.prompts, commandLine);
      return ExitStatus::BadCommandLine;
    case CommandLine::Action::ShowHelp:
      printUsage(streams.output);
      return outputWritten(streams) ? ExitStatus::Success : ExitStatus::Failure;
    case CommandLine::Action::ShowVersion:
      std::fprintf(streams.output, "tarivo %s 料金データ %ld\n", ProgramVersion,
                   long{newestDataDate()});
      return outputWritten(streams) ? ExitStatus::Success : ExitStatus::Failure;
    case CommandLine::Action::Run:
      break;
  }
  if (pictureOverAnInput(streams, commandLine)) {
    return ExitStatus::BadCommandLine;
  }
  if (commandLine.bill != nullptr) {
    return billLog(streams, commandLine, width);
  }
  return askAndReport(streams, commandLine, width);
}

}  // namespace tarivo

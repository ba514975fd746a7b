/*
 * Runs the program in-process through runProgram and the support helpers, then checks its exit
 * status, its output and its prompts. The cases cover the note on charges outside the tables'
 * years, the four statuses for success, failure, bad command line and answers that end early, a
 * byte order mark at the start of the answers, a failed write of the report, and an answer stream
 * that cannot be read. ExitStatus is kept from converting to int, and exitCode gives the number
 * handed to the system.
 */
#include "program/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>

#include "program/command_line.h"
#include "support/output_capture.h"
#include "support/program_run.h"

namespace tarivo {
namespace {

using support::ProgramRun;

// A run's status is no number until main gives it to the system, where the answers' end is
// the -1 that the system reads as 255.
static_assert(!std::is_convertible_v<ExitStatus, int>);
// NoAnswer maps to 255, the value the system reads for a status of -1.
static_assert(exitCode(ExitStatus::Success) == 0 && exitCode(ExitStatus::Failure) == 1 &&
              exitCode(ExitStatus::BadCommandLine) == 2 && exitCode(ExitStatus::NoAnswer) == 255);

// Runs with no arguments and with the answers as the standard input.
ProgramRun runWith(const std::string& answers) {
  return support::runProgramWith({}, answers);
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The number of times `part` stands in `text`.
int countOf(const std::string& text, const std::string& part) {
  int count = 0;
  // Searching again from at + 1 counts overlapping matches too; "aaa" holds "aa" twice.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(RunProgram, SaysOnceThatTheChargesAreThoseOfTheTablesOutsideTheirYearsOrForNow) {
  const std::string note = "＊料金は1999年12月6日の料金表によるもので、今の料金ではありません。\n";
  // Times within 1999 and 2000, and day names such as 休日 or sat, give no note; "now" and dates
  // outside those years give exactly one.
  const struct {
    const char* at;
    int notes;
  } cases[] = {
      {"now", 1},
      {"2026-12-14 21:30", 1},
      {"1998/12/31 23:59", 1},
      {"2001年1月1日 0:00", 1},
      {"1999-01-01 0:00", 0},
      {"2000-12-31 23:59", 0},
      {"休日 21:30", 0},
      {"sat 21:30", 0},
  };
  for (const auto& c : cases) {
    const char* argv[] = {"tarivo", "-f", "osaka", "-t",   "tokyo", "-l",
                          "mobile", "-s", "60",    "--at", c.at};
    // Asserting Run first keeps a parse failure from being mistaken for a missing note.
    const CommandLine commandLine = parseCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_EQ(commandLine.action, CommandLine::Action::Run) << c.at;
    std::FILE* out = std::tmpfile();
    std::FILE* prompts = std::tmpfile();
    // runProgram takes the input, output and prompt streams; the note is counted in the output
    // only.
    EXPECT_EQ(runProgram({stdin, out, prompts}, commandLine), ExitStatus::Success) << c.at;
    EXPECT_EQ(countOf(support::readBack(out), note), c.notes) << c.at;
    std::fclose(prompts);
    std::fclose(out);
  }
}

TEST(RunProgram, GivesTheExitStatusInsteadOfEndingTheProcess) {
  const ProgramRun reported = runWith("7\n27\n14\n2\n75\n");
  EXPECT_EQ(reported.status, ExitStatus::Success);
  EXPECT_TRUE(
      endsWith(reported.output,
               "  *この情報の使用・引用・転載は自由ですが、自己責任において行ってください。\n"));

  // 1e12 is read as out of range: the run fails, and the error line ends the output.
  const ProgramRun rejected = runWith("7\n27\n14\n2\n1e12\n");
  EXPECT_EQ(rejected.status, ExitStatus::Failure);
  EXPECT_TRUE(endsWith(rejected.output, "開発チーム\nエラー: 範囲外の数値です。\n"));

  // The answers run out at the fifth question, so the status is NoAnswer and the prompts end with
  // that question.
  const ProgramRun ended = runWith("7\n27\n14\n2\n");
  EXPECT_EQ(ended.status, ExitStatus::NoAnswer);
  EXPECT_TRUE(endsWith(ended.output, "開発チーム\n"));
  EXPECT_TRUE(endsWith(ended.prompts, "通話時間は何秒? "));
}

TEST(RunProgram, SkipsAByteOrderMarkAtTheStartOfTheAnswers) {
  const ProgramRun plain = runWith("7\n27\n14\n2\n75\n");
  // The literal is split so that the hex escape cannot take the following "7" as one more hex
  // digit.
  const ProgramRun marked = runWith(
      "\xef\xbb\xbf"
      "7\n27\n14\n2\n75\n");
  EXPECT_EQ(marked.status, ExitStatus::Success);
  EXPECT_EQ(marked.output, plain.output);
  EXPECT_EQ(marked.prompts, plain.prompts);

  // Only at the very start; and the first bytes of a mark make a line without a number, as
  // any other line that begins so, which is dropped.
  const ProgramRun dropped = runWith("x7\n7\n27\n14\n2\n75\n");
  // A mark after a line end, or only its first one or two bytes, makes a first line like "x7" and
  // gives the same run.
  for (const char* answers : {"\n\xef\xbb\xbf"
                              "7\n7\n27\n14\n2\n75\n",
                              "\xef\xbb"
                              "7\n7\n27\n14\n2\n75\n",
                              "\xef"
                              "7\n7\n27\n14\n2\n75\n"}) {
    const ProgramRun run = runWith(answers);
    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_EQ(run.output, dropped.output);
    EXPECT_EQ(run.prompts, dropped.prompts);
  }
  // A mark, or part of one, with nothing after it leaves no answer at all.
  EXPECT_EQ(runWith("\xef\xbb\xbf").status, ExitStatus::NoAnswer);
  EXPECT_EQ(runWith("\xef\xbb").status, ExitStatus::NoAnswer);
}

TEST(RunProgram, ReportsAFailedWriteOfTheReport) {
  std::FILE* in = std::tmpfile();
  std::fputs("7\n27\n14\n2\n75\n", in);
  std::rewind(in);
  // Every write to /dev/full fails with "No space left on device"; the error is reported on the
  // prompt stream after the last prompt.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* prompts = std::tmpfile();
  EXPECT_EQ(runProgram({in, full, prompts}), ExitStatus::Failure);
  EXPECT_TRUE(
      endsWith(support::readBack(prompts),
               "通話時間は何秒? エラー: 標準出力に書き込めません (No space left on device)\n"));
  std::fclose(prompts);
  std::fclose(full);
  std::fclose(in);
}

TEST(RunProgram, ReportsAnAnswerStreamThatCannotBeRead) {
  // Opening "/" for reading succeeds, but reading from it fails with "Is a directory", which is
  // reported after the first prompt with the status NoAnswer.
  std::FILE* directory = std::fopen("/", "r");
  ASSERT_NE(directory, nullptr);
  const ProgramRun run = support::runProgramOn(directory);
  EXPECT_EQ(run.status, ExitStatus::NoAnswer);
  EXPECT_TRUE(
      endsWith(run.prompts, "どの地域(1-11)? エラー: 標準入力を読めません (Is a directory)\n"));
  std::fclose(directory);
}

}  // namespace
}  // namespace tarivo

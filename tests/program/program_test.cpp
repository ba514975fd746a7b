#include "program/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/output_capture.h"
#include "support/program_run.h"

namespace tarivo {
namespace {

using support::ProgramRun;

ProgramRun runWith(const std::string& answers) {
  return support::runProgramWith({}, answers);
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(RunProgram, GivesTheExitStatusInsteadOfEndingTheProcess) {
  const ProgramRun reported = runWith("7\n27\n14\n2\n75\n");
  EXPECT_EQ(reported.status, ExitSuccess);
  EXPECT_TRUE(
      endsWith(reported.output,
               "  *この情報の使用・引用・転載は自由ですが、自己責任において行ってください。\n"));

  const ProgramRun rejected = runWith("7\n27\n14\n2\n1e12\n");
  EXPECT_EQ(rejected.status, ExitFailure);
  EXPECT_TRUE(endsWith(rejected.output, "開発チーム\nエラー: 範囲外の数値です。\n"));

  const ProgramRun ended = runWith("7\n27\n14\n2\n");
  EXPECT_EQ(ended.status, ExitNoAnswer);
  EXPECT_TRUE(endsWith(ended.output, "開発チーム\n"));
  EXPECT_TRUE(endsWith(ended.prompts, "通話時間は何秒? "));
}

TEST(RunProgram, SkipsAByteOrderMarkAtTheStartOfTheAnswers) {
  const ProgramRun plain = runWith("7\n27\n14\n2\n75\n");
  const ProgramRun marked = runWith(
      "\xef\xbb\xbf"
      "7\n27\n14\n2\n75\n");
  EXPECT_EQ(marked.status, ExitSuccess);
  EXPECT_EQ(marked.output, plain.output);
  EXPECT_EQ(marked.prompts, plain.prompts);

  // Only at the very start; and the first bytes of a mark make a line without a number, as
  // any other line that begins so, which is dropped.
  const ProgramRun dropped = runWith("x7\n7\n27\n14\n2\n75\n");
  for (const char* answers : {"\n\xef\xbb\xbf"
                              "7\n7\n27\n14\n2\n75\n",
                              "\xef\xbb"
                              "7\n7\n27\n14\n2\n75\n",
                              "\xef"
                              "7\n7\n27\n14\n2\n75\n"}) {
    const ProgramRun run = runWith(answers);
    EXPECT_EQ(run.status, ExitSuccess);
    EXPECT_EQ(run.output, dropped.output);
    EXPECT_EQ(run.prompts, dropped.prompts);
  }
  EXPECT_EQ(runWith("\xef\xbb\xbf").status, ExitNoAnswer);
  EXPECT_EQ(runWith("\xef\xbb").status, ExitNoAnswer);
}

TEST(RunProgram, ReportsAFailedWriteOfTheReport) {
  std::FILE* in = std::tmpfile();
  std::fputs("7\n27\n14\n2\n75\n", in);
  std::rewind(in);
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* prompts = std::tmpfile();
  EXPECT_EQ(runProgram({in, full, prompts}), ExitFailure);
  EXPECT_TRUE(
      endsWith(support::readBack(prompts),
               "通話時間は何秒? エラー: 標準出力に書き込めません (No space left on device)\n"));
  std::fclose(prompts);
  std::fclose(full);
  std::fclose(in);
}

TEST(RunProgram, ReportsAnAnswerStreamThatCannotBeRead) {
  std::FILE* directory = std::fopen("/", "r");
  ASSERT_NE(directory, nullptr);
  const ProgramRun run = support::runProgramOn(directory);
  EXPECT_EQ(run.status, ExitNoAnswer);
  EXPECT_TRUE(
      endsWith(run.prompts, "どの地域(1-11)? エラー: 標準入力を読めません (Is a directory)\n"));
  std::fclose(directory);
}

}  // namespace
}  // namespace tarivo

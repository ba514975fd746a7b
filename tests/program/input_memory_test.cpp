// Runs the program on answers with endless lines and checks that its memory does not grow
// with the length of a line.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr long long HundredMegabytes = 100LL * 1024 * 1024;

struct ProgramRun {
  int exitStatus;
  long maxResidentKilobytes;
};

// Writes all of the bytes to the descriptor; false when it cannot.
bool writeAll(int descriptor, const char* bytes, long long size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written <= 0) {
      return false;
    }
    bytes += written;
    size -= written;
  }
  return true;
}

// Runs the program with the arguments; `feed` writes its standard input to the descriptor
// it is given, which is closed after.
template <typename Feed>
ProgramRun runWith(std::vector<std::string> arguments, Feed feed) {
  signal(SIGPIPE, SIG_IGN);
  int input[2];
  EXPECT_EQ(pipe(input), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char program[] = TARIVO_PROGRAM;
  std::vector<char*> argv = {program};
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, program, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  feed(input[1]);
  close(input[1]);

  int status = 0;
  rusage usage{};
  EXPECT_EQ(wait4(child, &status, 0, &usage), child);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// Feeds `head`, then `fillCount` copies of `fill` without a line end, then `tail`, then
// closes the input.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a character, then how many of it
ProgramRun runProgram(const std::string& head, char fill, long long fillCount,
                      const std::string& tail = "", std::vector<std::string> arguments = {}) {
  return runWith(std::move(arguments), [&](int input) {
    EXPECT_TRUE(writeAll(input, head.data(), static_cast<long long>(head.size())));
    const std::string chunk(1 << 16, fill);
    for (long long left = fillCount; left > 0;) {
      const long long size = std::min(left, static_cast<long long>(chunk.size()));
      if (!writeAll(input, chunk.data(), size)) {
        break;
      }
      left -= size;
    }
    writeAll(input, tail.data(), static_cast<long long>(tail.size()));
  });
}

long baselineKilobytes() {
  return runProgram("7\n27\n14\n2\n75\n", ' ', 0).maxResidentKilobytes;
}

TEST(InputMemory, AnEndlessLineAfterAnIntegerAnswerIsDroppedInConstantMemory) {
  const long baseline = baselineKilobytes();
  const ProgramRun run = runProgram("7", 'x', HundredMegabytes);
  EXPECT_EQ(run.exitStatus, 255);  // the input ends at the next question
  EXPECT_LT(run.maxResidentKilobytes, baseline + 8L * 1024);
}

TEST(InputMemory, AnEndlessNumeralAsCallLengthIsReadInConstantMemory) {
  const long baseline = baselineKilobytes();
  const ProgramRun run = runProgram("7\n27\n14\n2\n", '9', HundredMegabytes);
  EXPECT_EQ(run.exitStatus, 1);  // far beyond the longest call
  EXPECT_LT(run.maxResidentKilobytes, baseline + 8L * 1024);
}

// A log of calls on standard input whose ignored column holds an endless value: the log is
// read, and copied for its second reading, in constant memory.
// An endless value, even of a column that is not read, makes a line longer than a log's
// lines may be: the reading ends there, having kept none of it.
TEST(InputMemory, AnEndlessValueOfAnIgnoredColumnOfALogEndsTheReadingInConstantMemory) {
  const long baseline = baselineKilobytes();
  const ProgramRun run = runProgram(
      "start,calling_prefecture,called_prefecture,line,seconds,memo\n"
      "1999-12-01 10:00,tokyo,tokyo,fixed,60,",
      'x', HundredMegabytes, "\n", {"--bill", "-"});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_LT(run.maxResidentKilobytes, baseline + 8L * 1024);
}

// A month of calls, written `copies` times over, as a log on standard input.
ProgramRun billOfCopies(int copies) {
  std::string month;
  for (int day = 1; day <= 28; ++day) {
    for (int hour = 0; hour < 24; ++hour) {
      char record[80];
      std::snprintf(record, sizeof record, "2000-02-%02d %02d:15,tokyo,osaka,mobile,%d\n", day,
                    hour, 30 + hour);
      month += record;
    }
  }
  return runWith({"--bill", "-"}, [&](int input) {
    const std::string header = "start,calling_prefecture,called_prefecture,line,seconds\n";
    EXPECT_TRUE(writeAll(input, header.data(), static_cast<long long>(header.size())));
    for (int copy = 0; copy < copies; ++copy) {
      EXPECT_TRUE(writeAll(input, month.data(), static_cast<long long>(month.size())));
    }
  });
}

TEST(InputMemory, ALogOfManyCallsIsBilledInConstantMemory) {
  const ProgramRun few = billOfCopies(1);     // 672 calls
  const ProgramRun many = billOfCopies(300);  // 201,600 calls
  EXPECT_EQ(few.exitStatus, 0);
  EXPECT_EQ(many.exitStatus, 0);
  EXPECT_LT(many.maxResidentKilobytes, few.maxResidentKilobytes + 512);
}

}  // namespace

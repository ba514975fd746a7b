// Runs the program on answers with endless lines and checks that its memory does not grow
// with the length of a line.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

constexpr long long HundredMegabytes = 100LL * 1024 * 1024;

struct ProgramRun {
  int exitStatus;
  long maxResidentKilobytes;
};

// Feeds `head`, then `fillCount` copies of `fill` without a line end, then closes the input.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a character, then how many of it
ProgramRun runProgram(const std::string& head, char fill, long long fillCount) {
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
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);

  EXPECT_EQ(write(input[1], head.data(), head.size()), static_cast<ssize_t>(head.size()));
  const std::string chunk(1 << 16, fill);
  const auto chunkSize = static_cast<long long>(chunk.size());
  for (long long left = fillCount; left > 0;) {
    const long long size = left < chunkSize ? left : chunkSize;
    const ssize_t written = write(input[1], chunk.data(), size);
    if (written <= 0) {
      break;
    }
    left -= written;
  }
  close(input[1]);

  int status = 0;
  rusage usage{};
  EXPECT_EQ(wait4(child, &status, 0, &usage), child);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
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

}  // namespace

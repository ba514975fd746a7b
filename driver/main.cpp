// The program's entry: reads the command line, sets up the standard streams in the chosen
// encoding, and runs the program on them.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "driver/command_line.h"
#include "driver/program.h"
#include "driver/utf8_stream.h"

int main(int argc, char* argv[]) {
  using namespace tarivo;
  const CommandLine commandLine = parseCommandLine(argc, argv);
  if (!commandLine.utf8) {
    return runProgram({stdin, stdout, stderr}, commandLine);
  }

  // UTF-8: the output stream buffers as standard output would (by line on a terminal), and
  // the prompts are not buffered, so that each prompt is on the screen before the answer.
  const int outputBuffering = isatty(STDOUT_FILENO) != 0 ? _IOLBF : _IOFBF;
  Utf8Stream output;
  Utf8Stream prompts;
  if (!output.open(stdout, outputBuffering) || !prompts.open(stderr, _IONBF)) {
    std::fprintf(stderr, "tarivo: cannot write UTF-8 (%s)\n", std::strerror(errno));
    output.close();
    return ExitFailure;
  }
  const int status = runProgram({stdin, output.stream(), prompts.stream()}, commandLine);
  output.close();
  prompts.close();
  return status;
}

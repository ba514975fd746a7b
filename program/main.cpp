// The program's entry: reads the command line, sets up the standard streams in the encodings
// chosen for them, and runs the program on them.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "program/command_line.h"
#include "program/encoded_streams.h"
#include "program/encoding.h"
#include "program/program.h"

int main(int argc, char* argv[]) {
  using namespace tarivo;
  const CommandLine commandLine = parseCommandLine(argc, argv);
  const bool outputIsTerminal = isatty(STDOUT_FILENO) != 0;
  const StreamEncodings encodings =
      chooseEncodings(commandLine.encoding, writingOf(commandLine), outputIsTerminal,
                      isatty(STDERR_FILENO) != 0, &localeIsUtf8);

  EncodedStreams streams;
  if (!streams.open({stdin, stdout, stderr, isatty(STDERR_FILENO) != 0}, encodings,
                    outputIsTerminal)) {
    std::fprintf(stderr, "tarivo: cannot write UTF-8 (%s)\n", std::strerror(errno));
    return ExitFailure;
  }
  const int status = runProgram(streams.streams(), commandLine);
  streams.close();
  return status;
}

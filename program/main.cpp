// The program's entry: reads the command line, sets up the standard streams in the encodings
// chosen for them, and runs the program on them.

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "program/command_line.h"
#include "program/encoded_streams.h"
#include "program/encoding.h"
#include "program/message_stream.h"
#include "program/program.h"

namespace {

// The columns the texts of --at and --bill may take: the terminal's width (as the terminal
// tells it, else as COLUMNS says), or 80 on files and pipes. A terminal narrower than 80
// columns gets 80, the width of the notes and the question's lines that the texts share with
// the report; one wider than 1000 gets 1000.
int outputWidth(bool outputIsTerminal) {
  int width = tarivo::DefaultTextWidth;
  if (outputIsTerminal) {
    winsize size{};
    const char* columns = std::getenv("COLUMNS");
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      width = size.ws_col;
    } else if (columns != nullptr) {
      char* end = nullptr;
      const long given = std::strtol(columns, &end, 10);
      if (end != columns && *end == '\0' && given > 0) {
        width = static_cast<int>(std::min(given, 1000L));
      }
    }
  }
  return std::max(tarivo::DefaultTextWidth, std::min(width, 1000));
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace tarivo;
  const CommandLine commandLine = parseCommandLine(argc, argv);
  // The command line wins over the lasting choice of the environment.
  const EncodingChoice encoding =
      chosenEncoding(commandLine.encoding, environmentChoice(std::getenv("TARIVO_ENCODING")));
  const bool outputIsTerminal = isatty(STDOUT_FILENO) != 0;
  const StreamEncodings encodings =
      chooseEncodings(encoding, writingOf(commandLine), outputIsTerminal,
                      isatty(STDERR_FILENO) != 0, &localeIsUtf8);

  EncodedStreams streams;
  if (!streams.open({stdin, stdout, stderr}, encodings, outputIsTerminal)) {
    std::fprintf(stderr, "tarivo: cannot write UTF-8 (%s)\n", std::strerror(errno));
    return exitCode(ExitStatus::Failure);
  }
  MessageStream messages(stderr, streams.streams().prompts, encodings.prompts, encoding,
                         &localeIsUtf8);
  ProgramStreams run = streams.streams();
  run.messages = &messages;
  run.answersAreTerminal = isatty(STDIN_FILENO) != 0;
  run.promptsOnTerminal = isatty(STDERR_FILENO) != 0;
  const ExitStatus status = runProgram(run, commandLine, outputWidth(outputIsTerminal));
  messages.close();
  streams.close();
  return exitCode(status);
}

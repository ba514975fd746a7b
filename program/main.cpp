// The program's entry: reads the command line, sets up the standard streams in the encodings
// chosen for them, and runs the program on them.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "program/command_line.h"
#include "program/encoded_streams.h"
#include "program/encoding.h"
#include "program/message_stream.h"
#include "program/program.h"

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
    return ExitFailure;
  }
  MessageStream messages(stderr, streams.streams().prompts, encodings.prompts, encoding,
                         &localeIsUtf8);
  ProgramStreams run = streams.streams();
  run.messages = &messages;
  run.answersAreTerminal = isatty(STDIN_FILENO) != 0;
  const int status = runProgram(run, commandLine);
  messages.close();
  streams.close();
  return status;
}

/*
 * Wraps standard output and the prompts in UTF-8 streams where their encodings ask for it, keeping
 * the plain stream otherwise; a failure closes whatever was already opened.
 */
#include "program/encoded_streams.h"

#include <cerrno>

namespace tarivo {
namespace {

// Closes what was opened, keeping the errno of the failure.
bool fail(EncodedStreams& streams) {
  // Saved first, since the closes that follow may change errno.
  const int cause = errno;
  streams.close();
  errno = cause;
  return false;
}

}  // namespace

bool EncodedStreams::open(const ProgramStreams& plain, StreamEncodings encodings,
                          bool outputIsTerminal) {
  // Starts from the plain streams, so a Shift-JIS stream is handed on unchanged.
  streams_ = plain;
  if (encodings.output == Encoding::Utf8) {
    if (!output_.open(plain.output, outputIsTerminal ? _IOLBF : _IOFBF)) {
      return fail(*this);
    }
    streams_.output = output_.stream();
  }
  if (encodings.prompts == Encoding::Utf8) {
    if (!prompts_.open(plain.prompts, _IONBF)) {
      return fail(*this);
    }
    streams_.prompts = prompts_.stream();
  }
  return true;
}

void EncodedStreams::close() {
  output_.close();
  prompts_.close();
  streams_ = {};
}

}  // namespace tarivo

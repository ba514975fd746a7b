// The streams of one run in the encodings chosen for them: the answers as they come, and the
// output and the prompts either as they are (Shift-JIS) or through a UTF-8 stream. The
// program entry sets them up around the standard streams; the fuzz targets around streams in
// memory.
#pragma once

#include <cstdio>

#include "program/encoding.h"
#include "program/program.h"
#include "program/utf8_stream.h"

namespace tarivo {

// Closed by a call, like the UTF-8 streams it holds.
class EncodedStreams {
 public:
  EncodedStreams() = default;
  EncodedStreams(const EncodedStreams&) = delete;
  EncodedStreams& operator=(const EncodedStreams&) = delete;

  // A UTF-8 output buffers by line when it goes to a terminal and in blocks otherwise, as
  // standard output would; UTF-8 prompts are not buffered, so that each prompt is on the
  // screen before the program waits for its answer. False, with errno telling why and
  // nothing left open, when a UTF-8 stream cannot be had.
  bool open(const ProgramStreams& plain, StreamEncodings encodings, bool outputIsTerminal);

  // The streams to run the program on.
  const ProgramStreams& streams() const { return streams_; }

  // Hands on what the UTF-8 streams still hold and closes them; the plain streams stay open.
  void close();

 private:
  Utf8Stream output_;
  Utf8Stream prompts_;
  ProgramStreams streams_{};
};

}  // namespace tarivo

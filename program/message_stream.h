// The stream of the messages that are not the run's own output (errors, and the notes that
// explain an answer typed at a terminal): they are written in the encoding that
// `messageEncoding` gives, wherever standard error goes, while the prompts on the same
// stream keep theirs. The encoding is decided at the first message, so that a run that
// writes none never looks at the locale.
#pragma once

#include <cstdio>

#include "program/encoding.h"
#include "program/utf8_stream.h"

namespace tarivo {

// Closed by a call, like the UTF-8 stream it may hold.
class MessageStream {
 public:
  // Messages go to `target` (standard error, written as it is). `prompts` is the stream the
  // prompts are written to on the same target, in `promptsEncoding`; a message in that
  // encoding goes through it, so that prompts and messages keep their order.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the target, and the prompts on it
  MessageStream(std::FILE* target, std::FILE* prompts, Encoding promptsEncoding,
                EncodingChoice choice, bool (*localeIsUtf8)())
      : target_(target),
        prompts_(prompts),
        promptsEncoding_(promptsEncoding),
        choice_(choice),
        localeIsUtf8_(localeIsUtf8) {}
  MessageStream(const MessageStream&) = delete;
  MessageStream& operator=(const MessageStream&) = delete;

  // The stream to write a message to; the prompts' stream, or the target as it is, when a
  // UTF-8 stream cannot be had.
  std::FILE* stream();

  // Hands on what a UTF-8 stream still holds and closes it; the target stays open.
  void close();

 private:
  std::FILE* target_;
  std::FILE* prompts_;
  Encoding promptsEncoding_;
  EncodingChoice choice_;
  bool (*localeIsUtf8_)();
  std::FILE* stream_ = nullptr;
  Utf8Stream utf8_;
};

}  // namespace tarivo

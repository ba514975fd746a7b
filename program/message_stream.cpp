/*
 * Chooses the message stream once, at its first use: the prompts' stream when the encodings match,
 * else a UTF-8 wrapper, else the plain target.
 */
#include "program/message_stream.h"

namespace tarivo {

std::FILE* MessageStream::stream() {
  if (stream_ != nullptr) {
    return stream_;
  }
  const Encoding encoding = messageEncoding(choice_, localeIsUtf8_);
  if (encoding == promptsEncoding_) {
    stream_ = prompts_;
  } else if (encoding == Encoding::Utf8 && utf8_.open(target_, _IONBF)) {
    stream_ = utf8_.stream();
  } else {
    stream_ = target_;
  }
  return stream_;
}

void MessageStream::close() {
  utf8_.close();
  // Cleared so that a later call chooses again.
  stream_ = nullptr;
}

}  // namespace tarivo

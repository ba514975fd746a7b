/*
 * Converts text written to a cookie stream from the program's text encoding into UTF-8 and hands
 * it to the wrapped stream. Each write reaches convert, which first finishes any character left
 * split by the previous write in heldBack_, then passes the rest to convertWhole. The fclose in
 * close flushes the buffer through write, then calls endOfText.
 */
#include "program/utf8_stream.h"

#include <cerrno>
#include <cstring>

#include "answer_text/outside_text.h"
#include "encodings/iconv_failures.h"
#include "encodings/text_encoding.h"

namespace tarivo {
bool Utf8Stream::open(std::FILE* target, int bufferMode) {
  target_ = target;
  converter_ = iconv_open("UTF-8", TextEncoding);
  converterOpen_ = converter_ != NoConverter;
  if (!converterOpen_) {
    return false;
  }
  stream_ = fopencookie(this, "w", {nullptr, &Utf8Stream::write, nullptr, &Utf8Stream::endOfText});
  if (stream_ == nullptr) {
    return false;
  }
  std::setvbuf(stream_, nullptr, bufferMode, BUFSIZ);
  knowUtf8Stream(stream_, target_);  // text from outside, when UTF-8, passes as it is
  return true;
}

void Utf8Stream::close() {
  if (stream_ != nullptr) {
    forgetUtf8Stream(stream_);
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (converterOpen_) {
    iconv_close(converter_);
    converterOpen_ = false;
  }
}

ssize_t Utf8Stream::write(void* cookie, const char* data, std::size_t size) {
  auto* self = static_cast<Utf8Stream*>(cookie);
  if (!self->convert(data, size)) {
    return -1;
  }
  return static_cast<ssize_t>(size);
}

int Utf8Stream::endOfText(void* cookie) {
  auto* self = static_cast<Utf8Stream*>(cookie);
  if (self->heldBackSize_ > 0) {
    errno = EILSEQ;  // the text ended inside a character
    return EOF;
  }
  return 0;
}

bool Utf8Stream::convert(const char* data, std::size_t size) {
  // Finish the character begun by the last write, a byte at a time, before going on.
  while (heldBackSize_ > 0 && size > 0) {
    heldBack_[heldBackSize_++] = *data++;
    --size;
    const std::size_t held = heldBackSize_;
    heldBackSize_ = 0;
    if (!convertWhole(heldBack_, held)) {
      return false;
    }
  }
  return size == 0 || convertWhole(data, size);
}

bool Utf8Stream::convertWhole(const char* data, std::size_t size) {
  char* in = const_cast<char*>(data);
  std::size_t inLeft = size;
  while (inLeft > 0) {
    char converted[1024];
    char* out = converted;
    std::size_t outLeft = sizeof converted;
    const std::size_t result = iconv(converter_, &in, &inLeft, &out, &outLeft);
    // Kept at once, because the fwrite below may change errno.
    const int cause = errno;
    const std::size_t length = static_cast<std::size_t>(out - converted);
    if (length > 0 && std::fwrite(converted, 1, length, target_) != length) {
      return false;
    }
    // EINVAL with a short tail means an incomplete character: a Shift-JIS lead byte ending one
    // write, say, is held here and joined to the first byte of the next write.
    if (result == ConversionFailed && cause == EINVAL && inLeft < sizeof heldBack_) {
      // The last bytes begin a character that the next write finishes.
      std::memmove(heldBack_, in, inLeft);
      heldBackSize_ = inLeft;
      break;
    }
    // E2BIG only means the 1024-byte buffer filled, so the loop converts the rest; any other
    // failure ends the write.
    if (result == ConversionFailed && cause != E2BIG) {
      errno = cause;
      return false;
    }
  }
  return std::fflush(target_) == 0;
}

}  // namespace tarivo

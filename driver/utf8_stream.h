// A stream that turns the Shift-JIS text written to it into UTF-8 and passes it on to the
// stream it wraps. It converts after formatting, so each line is the exact UTF-8 form of
// the line written, and fixed-width columns stay aligned on a terminal. Whatever it hands
// on is flushed at once, so a failed write to the wrapped stream shows as a failed write to
// this one. The C library's CP932 converter does the work; it agrees with Shift-JIS on
// every character the program prints and keeps 0x5C a backslash.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <cstdio>

namespace tarivo {

class Utf8Stream {
 public:
  // Wraps `target` with the given stdio buffering mode (_IOFBF, _IOLBF or _IONBF). If the
  // converter or the stream cannot be had, stream() is null and errno tells why.
  Utf8Stream(std::FILE* target, int bufferMode);
  ~Utf8Stream();
  Utf8Stream(const Utf8Stream&) = delete;
  Utf8Stream& operator=(const Utf8Stream&) = delete;

  std::FILE* stream() const { return stream_; }

 private:
  static ssize_t write(void* cookie, const char* data, std::size_t size);
  static int close(void* cookie);

  // Converts and hands on `size` bytes after any byte held back; false on a failure, with
  // errno set.
  bool convert(const char* data, std::size_t size);

  std::FILE* target_;
  iconv_t converter_;
  std::FILE* stream_ = nullptr;
  // The first byte of a double-byte character whose second byte has not come yet.
  char heldBack_ = 0;
  bool holding_ = false;
};

}  // namespace tarivo

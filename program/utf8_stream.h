// A stream that turns the Shift-JIS text written to it into UTF-8 and passes it on to the
// stream it wraps. It converts after formatting, so each line is the exact UTF-8 form of
// the line written, and fixed-width columns stay aligned on a terminal. Whatever it hands
// on is flushed at once, so a failed write to the wrapped stream shows as a failed write to
// this one. The C library's converter from the encoding of the program's texts does the
// work (see encodings/text_encoding.h); in a build whose texts are UTF-8 already, it checks
// that what passes is valid UTF-8.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <cstdio>

namespace tarivo {

//
// It is closed by a call, not by a destructor: a destructor would bring the C++ runtime's
// exception support, and the allocation that comes with it, into a program that otherwise
// allocates only the C library's stream buffers.
class Utf8Stream {
 public:
  Utf8Stream() = default;
  Utf8Stream(const Utf8Stream&) = delete;
  Utf8Stream& operator=(const Utf8Stream&) = delete;

  // Wraps `target` with the given stdio buffering mode (_IOFBF, _IOLBF or _IONBF). False,
  // with errno telling why, when the converter or the stream cannot be had.
  bool open(std::FILE* target, int bufferMode);

  // Hands on what the stream still holds and closes it and the converter.
  void close();

  std::FILE* stream() const { return stream_; }

 private:
  static ssize_t write(void* cookie, const char* data, std::size_t size);
  static int endOfText(void* cookie);

  // Converts and hands on `size` bytes after any bytes held back; false on a failure, with
  // errno set.
  bool convert(const char* data, std::size_t size);
  // Converts and hands on `size` bytes, holding back those of a character they leave
  // unfinished.
  bool convertWhole(const char* data, std::size_t size);

  std::FILE* target_ = nullptr;
  iconv_t converter_{};
  bool converterOpen_ = false;
  std::FILE* stream_ = nullptr;
  // The first bytes of a character whose last byte has not come yet (a Shift-JIS character
  // has two bytes, a UTF-8 one up to four), and room for the byte that finishes it.
  char heldBack_[4] = {};
  std::size_t heldBackSize_ = 0;
};

}  // namespace tarivo

// A stream that keeps no bytes: it folds everything written to it into an FNV-1a 64-bit
// digest and checks that the bytes form valid Shift-JIS text of printable characters and
// line ends of the kind given, remembering each double-byte character it saw so that the
// character set can be checked once at the end.
#pragma once

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tarivo::support {

class ReportSink {
 public:
  // How lines end: with a line feed (the report), or with CR LF (the CSV table).
  enum class Lines { EndedByLf, EndedByCrLf };

  explicit ReportSink(Lines lines = Lines::EndedByLf);
  ~ReportSink();
  ReportSink(const ReportSink&) = delete;
  ReportSink& operator=(const ReportSink&) = delete;

  std::FILE* stream() const { return stream_; }

  // The digest of everything written so far (the stream is flushed first).
  std::uint64_t digest();

  // True when every byte so far was valid and no double-byte character is left unfinished.
  bool wellFormed();

  // The double-byte characters seen that the C library's Shift-JIS converter rejects, as
  // hexadecimal codes; empty when all are valid.
  std::string unassignedCharacters() const;

 private:
  static ssize_t write(void* cookie, const char* data, size_t size);
  void take(unsigned char byte);

  std::FILE* stream_;
  Lines lines_;
  std::uint64_t digest_ = 0xcbf29ce484222325u;
  bool afterCarriageReturn_ = false;
  int leadByte_ = -1;  // the first byte of an unfinished double-byte character
  bool malformed_ = false;
  std::bitset<65536> doubleByteSeen_;
};

// A stream that discards everything written to it.
std::FILE* openNullStream();

}  // namespace tarivo::support

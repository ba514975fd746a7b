/*
 * Implements the ReportSink stream. fopencookie sends each flushed buffer to write, which feeds
 * take one byte at a time. take updates the FNV-1a digest and a small state machine (a pending
 * lead byte, a pending carriage return), and sets malformed_ on any violation. digest and
 * wellFormed flush first, so bytes still buffered are counted. unassignedCharacters runs
 * afterwards over the bitset of double-byte codes seen and converts each with iconv.
 */
#include "support/report_sink.h"

#include <iconv.h>

#include <cstring>

namespace tarivo::support {
namespace {

bool isLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

bool isTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xfc && byte != 0x7f;
}

// Printable ASCII and half-width katakana.
bool isPrintable(unsigned char byte) {
  return (byte >= 0x20 && byte <= 0x7e) || (byte >= 0xa1 && byte <= 0xdf);
}

ssize_t discard(void*, const char*, size_t size) {
  return static_cast<ssize_t>(size);
}

}  // namespace

ReportSink::ReportSink(Lines lines) : lines_(lines) {
  // Only a write callback is given, so the stream can be written but not read or seeked.
  stream_ = fopencookie(this, "w", {nullptr, &ReportSink::write, nullptr, nullptr});
  // A 64 KiB full buffer makes write receive large blocks instead of one call per print.
  std::setvbuf(stream_, nullptr, _IOFBF, 1 << 16);
}

ReportSink::~ReportSink() {
  std::fclose(stream_);
}

std::uint64_t ReportSink::digest() {
  std::fflush(stream_);
  return digest_;
}

bool ReportSink::wellFormed() {
  std::fflush(stream_);
  // A lead byte with no trail byte, or a final CR with no LF, leaves the text not well formed.
  return !malformed_ && leadByte_ < 0 && !afterCarriageReturn_;
}

std::string ReportSink::unassignedCharacters() const {
  std::string unassigned;
  iconv_t converter = iconv_open("UTF-8", "SHIFT_JIS");
  for (std::size_t code = 0; code < doubleByteSeen_.size(); ++code) {
    if (!doubleByteSeen_[code]) {
      continue;
    }
    // The high byte is the lead and the low byte the trail: code 0x82a0 becomes the bytes 0x82,
    // 0xa0.
    char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xff)};
    char out[8];
    char* inAt = in;
    char* outAt = out;
    std::size_t inLeft = sizeof in;
    std::size_t outLeft = sizeof out;
    if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
      char hex[24];  // room for any size_t, though codes are below 0x10000
      std::snprintf(hex, sizeof hex, "%04zx ", code);
      unassigned += hex;
    }
  }
  iconv_close(converter);
  return unassigned;
}

ssize_t ReportSink::write(void* cookie, const char* data, size_t size) {
  auto* sink = static_cast<ReportSink*>(cookie);
  for (size_t i = 0; i < size; ++i) {
    sink->take(static_cast<unsigned char>(data[i]));
  }
  return static_cast<ssize_t>(size);
}

void ReportSink::take(unsigned char byte) {
  // FNV-1a step: xor the byte in, then multiply, wrapping modulo 2^64 in the uint64_t.
  digest_ = (digest_ ^ byte) * 0x100000001b3u;
  const bool carriageReturn = byte == '\r' && lines_ == Lines::EndedByCrLf;
  if (byte == '\n' || carriageReturn) {
    // A line end never falls inside a character; with CR LF line ends a carriage return
    // stands exactly before each line feed.
    if (leadByte_ >= 0 ||
        (lines_ == Lines::EndedByCrLf && afterCarriageReturn_ != (byte == '\n'))) {
      malformed_ = true;
    }
    leadByte_ = -1;
    afterCarriageReturn_ = carriageReturn;
    return;
  }
  // Any byte other than LF after a CR is malformed.
  if (afterCarriageReturn_) {
    malformed_ = true;
    afterCarriageReturn_ = false;
  }
  if (leadByte_ >= 0) {
    if (!isTrailByte(byte)) {
      malformed_ = true;
    }
    // The code is recorded even when the trail byte was invalid.
    doubleByteSeen_.set(static_cast<std::size_t>(leadByte_ << 8 | byte));
    leadByte_ = -1;
  } else if (isLeadByte(byte)) {
    leadByte_ = byte;
  } else if (!isPrintable(byte)) {
    malformed_ = true;
  }
}

std::FILE* openNullStream() {
  // The null cookie is never used, since discard ignores it.
  return fopencookie(nullptr, "w", {nullptr, discard, nullptr, nullptr});
}

}  // namespace tarivo::support

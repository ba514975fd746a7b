// The bytes of a log file, read from a stream a block at a time and taken one by one or a run
// at a time. While it reads, it can check that the bytes are UTF-8 and copy them to another
// stream, so that one pass over a log that cannot be read twice (a pipe) both decides its
// encoding and keeps it for another reading. A log that begins with a UTF-16 byte order mark
// (either byte order, as spreadsheets write their "Unicode text") is handed out as UTF-8,
// with UTF-8's mark first, and a byte that is no UTF-8 (0xFF) where its UTF-16 is broken; the
// check and the reader then see a marked UTF-8 log, and the copy gets the bytes as they came.
// Nothing is allocated: the blocks are held in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

#include "text/byte_order_mark.h"

namespace tarivo {

// Checks, block by block, that a stream of bytes is well-formed UTF-8 (shortest forms, no
// surrogates, nothing beyond U+10FFFF), and notes the line of the first byte that is not.
class Utf8Check {
 public:
  void feed(const unsigned char* bytes, std::size_t size);
  // After the last block: a character cut short by the end counts as ill-formed.
  void finish();

  bool valid() const { return firstBadLine_ == 0; }
  // True when the bytes began with a UTF-8 byte order mark (EF BB BF).
  bool beganWithByteOrderMark() const { return seen_ == 3 && markBytes_ == 3; }
  // The line (from 1) of the first ill-formed byte; 0 while there is none.
  std::uint64_t firstBadLine() const { return firstBadLine_; }

 private:
  std::uint64_t line_ = 1;              // of the next block's first byte
  bool lastWasCarriageReturn_ = false;  // the last block ended with a CR
  std::uint64_t firstBadLine_ = 0;
  int seen_ = 0;              // of the first three bytes
  int markBytes_ = 0;         // of those, how many matched the mark
  int pending_ = 0;           // continuation bytes still expected
  unsigned char low_ = 0x80;  // the range of the next continuation byte
  unsigned char high_ = 0xbf;
};

class LogBytes {
 public:
  // Reads `in` from where it stands. With `check`, every byte read is checked; with `copy`,
  // written there too.
  explicit LogBytes(std::FILE* in, Utf8Check* check = nullptr, std::FILE* copy = nullptr)
      : in_(in), check_(check), copy_(copy) {}

  // The next byte, or nothing at the end of the stream or when it cannot be read
  // (readFailed() then tells which); peek() leaves it to be read again.
  std::optional<unsigned char> get() {
    if (at_ == size_ && !fill()) {
      return std::nullopt;
    }
    return block_[at_++];
  }
  std::optional<unsigned char> peek() {
    if (at_ == size_ && !fill()) {
      return std::nullopt;
    }
    return block_[at_];
  }

  // The bytes read from the stream and not yet taken, reading more if there are none; empty
  // at the end. take() takes the first `count` of them.
  std::span<const unsigned char> buffered() {
    if (at_ == size_) {
      fill();
    }
    return {block_.data() + at_, size_ - at_};
  }
  void take(std::size_t count) { at_ += count; }

  // Reads on to the end without giving the bytes (they are still checked and copied).
  void drain() {
    at_ = size_;
    while (fill()) {
      at_ = size_;
    }
  }
  // The same, but stops once the check has found bytes that are not UTF-8.
  void drainUntilNotUtf8() {
    at_ = size_;
    while ((check_ == nullptr || check_->valid()) && fill()) {
      at_ = size_;
    }
  }

  // The UTF-16 of a stream that began with its mark (known once the first block is read);
  // ByteOrderMark::None for any other.
  ByteOrderMark utf16() const { return utf16_; }

  // Why the stream could not be read (an errno value), or 0 while it could.
  int readError() const { return readError_; }
  bool readFailed() const { return readError_ != 0; }
  // Why the copy could not be written, or 0 while it could.
  int copyError() const { return copyError_; }

 private:
  // Reads the next block; false when there is none.
  bool fill();
  // Reads raw bytes from the stream into `to` (checking nothing), copying them; their count.
  std::size_t readRaw(unsigned char* to, std::size_t size);
  // Turns the raw UTF-16 bytes held into UTF-8 in the block, reading more where needed.
  void transcode();

  std::FILE* in_;
  Utf8Check* check_;
  std::FILE* copy_;
  std::array<unsigned char, 16384> block_{};
  std::size_t size_ = 0;
  std::size_t at_ = 0;
  bool ended_ = false;
  bool started_ = false;
  // A UTF-16 stream's bytes, read and not yet turned into UTF-8.
  ByteOrderMark utf16_ = ByteOrderMark::None;
  std::array<unsigned char, 16384> raw_{};
  std::size_t rawSize_ = 0;
  std::size_t rawAt_ = 0;
  bool rawEnded_ = false;
  int readError_ = 0;
  int copyError_ = 0;
};

}  // namespace tarivo

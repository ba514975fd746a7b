#include "call_log/log_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "encodings/utf8.h"

namespace tarivo {

void Utf8Check::feed(const unsigned char* bytes, std::size_t size) {
  constexpr unsigned char Mark[] = {0xef, 0xbb, 0xbf};
  for (std::size_t i = 0; seen_ < 3 && i < size; ++i, ++seen_) {
    markBytes_ += bytes[i] == Mark[seen_] && markBytes_ == seen_ ? 1 : 0;
  }
  if (firstBadLine_ != 0) {
    return;  // the verdict is in
  }
  // The line of the byte at `at` of this block. Lines end, as CSV records do, with CR LF,
  // LF or a lone CR: every CR and LF ends one, but the LF of a CR LF.
  auto lineAt = [&](std::size_t at) {
    std::uint64_t lines = static_cast<std::uint64_t>(std::count(bytes, bytes + at, '\n')) +
                          static_cast<std::uint64_t>(std::count(bytes, bytes + at, '\r'));
    if (at > 0 && lastWasCarriageReturn_ && bytes[0] == '\n') {
      --lines;
    }
    for (const unsigned char* cr = bytes; at > 0;) {
      cr = static_cast<const unsigned char*>(std::memchr(cr, '\r', bytes + at - cr));
      if (cr == nullptr) {
        break;
      }
      ++cr;
      if (cr < bytes + at && *cr == '\n') {
        --lines;
      }
    }
    return line_ + lines;
  };
  std::size_t i = 0;
  while (i < size) {
    if (pending_ > 0) {
      const unsigned char byte = bytes[i];
      if (byte < low_ || byte > high_) {
        firstBadLine_ = lineAt(i);
        return;
      }
      --pending_;
      low_ = 0x80;
      high_ = 0xbf;
      ++i;
      continue;
    }
    // Runs of ASCII, eight bytes at a time.
    while (size - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, sizeof word);
      if ((word & 0x8080808080808080u) != 0) {
        break;
      }
      i += 8;
    }
    if (i == size) {
      break;
    }
    const unsigned char byte = bytes[i++];
    if (byte < 0x80) {
      continue;
    }
    // The lead byte fixes the count of continuation bytes and the range of the first one.
    const Utf8Lead& lead = utf8Lead(byte);
    if (!lead.begins) {
      firstBadLine_ = lineAt(i - 1);
      return;
    }
    pending_ = lead.following;
    low_ = lead.low;
    high_ = lead.high;
  }
  line_ = lineAt(size);
  if (size > 0) {
    lastWasCarriageReturn_ = bytes[size - 1] == '\r';
  }
}

void Utf8Check::finish() {
  if (pending_ > 0 && firstBadLine_ == 0) {
    firstBadLine_ = line_;
  }
  pending_ = 0;
}

bool LogBytes::fill() {
  if (ended_) {
    return false;
  }
  errno = 0;
  size_ = std::fread(block_.data(), 1, block_.size(), in_);
  at_ = 0;
  if (size_ < block_.size()) {
    ended_ = true;
    if (std::ferror(in_) != 0) {
      readError_ = errno != 0 ? errno : EIO;
    }
  }
  if (check_ != nullptr) {
    check_->feed(block_.data(), size_);
    if (ended_) {
      check_->finish();
    }
  }
  if (copy_ != nullptr && size_ > 0 && copyError_ == 0) {
    errno = 0;
    if (std::fwrite(block_.data(), 1, size_, copy_) != size_) {
      copyError_ = errno != 0 ? errno : EIO;
    }
  }
  return size_ > 0;
}

}  // namespace tarivo

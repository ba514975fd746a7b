#include "call_log/log_bytes.h"

#include <cerrno>

namespace tarivo {

void Utf8Check::feed(const unsigned char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = bytes[i];
    if (seen_ < 3) {
      constexpr unsigned char Mark[] = {0xef, 0xbb, 0xbf};
      markBytes_ += byte == Mark[seen_] && markBytes_ == seen_ ? 1 : 0;
      ++seen_;
    }
    if (pending_ > 0) {
      if (byte < low_ || byte > high_) {
        fail();
        pending_ = 0;  // read the byte again as the start of a character
      } else {
        --pending_;
        low_ = 0x80;
        high_ = 0xbf;
        continue;
      }
    }
    if (byte == '\n') {
      ++line_;
    }
    if (byte < 0x80) {
      continue;
    }
    // The lead byte fixes the count of continuation bytes and the range of the first one,
    // which rules out overlong forms, surrogates and code points beyond U+10FFFF.
    low_ = 0x80;
    high_ = 0xbf;
    if (byte >= 0xc2 && byte <= 0xdf) {
      pending_ = 1;
    } else if (byte >= 0xe0 && byte <= 0xef) {
      pending_ = 2;
      if (byte == 0xe0) {
        low_ = 0xa0;
      } else if (byte == 0xed) {
        high_ = 0x9f;
      }
    } else if (byte >= 0xf0 && byte <= 0xf4) {
      pending_ = 3;
      if (byte == 0xf0) {
        low_ = 0x90;
      } else if (byte == 0xf4) {
        high_ = 0x8f;
      }
    } else {
      fail();
    }
  }
}

void Utf8Check::finish() {
  if (pending_ > 0) {
    fail();
    pending_ = 0;
  }
}

int LogBytes::refill() {
  if (ended_) {
    return End;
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
  if (size_ == 0) {
    return End;
  }
  return block_[at_++];
}

}  // namespace tarivo

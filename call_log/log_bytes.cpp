/*
 * Supplies the log's bytes a block at a time and checks them as UTF-8 on the way. fill reads each
 * block. On the first block, a UTF-16 byte order mark switches it to transcoding: the raw bytes
 * move to raw_, and every block is then rebuilt as UTF-8 behind UTF-8's own mark. readRaw reads
 * every raw byte, notes a read error, and writes what it read to the copy when there is one. Each
 * filled block is fed to the Utf8Check, which follows sequences across block boundaries, keeps the
 * line of the first byte that breaks UTF-8, and is finished with the last block.
 */
#include "call_log/log_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "encodings/utf8.h"

namespace tarivo {

void Utf8Check::feed(const unsigned char* bytes, std::size_t size) {
  constexpr unsigned char Mark[] = {0xef, 0xbb, 0xbf};
  // Counts how many of the log's first three bytes, across blocks, match the mark in an unbroken
  // row: markBytes_ reaches 3 only for a whole mark.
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
    // A CR ending the last block and an LF opening this one are one line end, but both were
    // counted above.
    if (at > 0 && lastWasCarriageReturn_ && bytes[0] == '\n') {
      --lines;
    }
    // Each CR LF before `at` was also counted twice. For example, before b in "a\r\nb" one CR and
    // one LF give 2, less 1, so b lies one line on.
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
    // The byte continues a sequence, which may have begun in the last block. Only the first
    // continuation byte has the lead's narrower range; the rest take 0x80 to 0xBF.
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
      // A byte with its top bit set ends the run, and is then checked on its own below.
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
      // i is already past the lead byte, so the bad byte is at i - 1.
      firstBadLine_ = lineAt(i - 1);
      return;
    }
    pending_ = lead.following;
    low_ = lead.low;
    high_ = lead.high;
  }
  // The line on which the next block begins.
  line_ = lineAt(size);
  if (size > 0) {
    lastWasCarriageReturn_ = bytes[size - 1] == '\r';
  }
}

void Utf8Check::finish() {
  // The log ended inside a sequence, so its last line is taken as the first bad one.
  if (pending_ > 0 && firstBadLine_ == 0) {
    firstBadLine_ = line_;
  }
  pending_ = 0;
}

std::size_t LogBytes::readRaw(unsigned char* to, std::size_t size) {
  errno = 0;
  const std::size_t count = std::fread(to, 1, size, in_);
  // A short count without a stream error is the end of the file. Where errno was left at zero, EIO
  // is kept instead.
  if (count < size && std::ferror(in_) != 0) {
    readError_ = errno != 0 ? errno : EIO;
  }
  // Once writing the copy fails, nothing more is written to it; the bytes read are still given
  // back.
  if (copy_ != nullptr && count > 0 && copyError_ == 0) {
    errno = 0;
    if (std::fwrite(to, 1, count, copy_) != count) {
      copyError_ = errno != 0 ? errno : EIO;
    }
  }
  return count;
}

namespace {

// Writes a code point as UTF-8; a broken one (none) as 0xFF, which is no UTF-8.
unsigned char* putUtf8(unsigned char* out, std::optional<std::uint32_t> point) {
  if (!point) {
    *out++ = 0xff;
  } else if (*point < 0x80) {
    *out++ = static_cast<unsigned char>(*point);
  } else if (*point < 0x800) {
    *out++ = static_cast<unsigned char>(0xc0 | *point >> 6);
    *out++ = static_cast<unsigned char>(0x80 | (*point & 0x3f));
  } else if (*point < 0x10000) {
    *out++ = static_cast<unsigned char>(0xe0 | *point >> 12);
    *out++ = static_cast<unsigned char>(0x80 | (*point >> 6 & 0x3f));
    *out++ = static_cast<unsigned char>(0x80 | (*point & 0x3f));
  } else {
    *out++ = static_cast<unsigned char>(0xf0 | *point >> 18);
    *out++ = static_cast<unsigned char>(0x80 | (*point >> 12 & 0x3f));
    *out++ = static_cast<unsigned char>(0x80 | (*point >> 6 & 0x3f));
    *out++ = static_cast<unsigned char>(0x80 | (*point & 0x3f));
  }
  return out;
}

}  // namespace

void LogBytes::transcode() {
  const bool little = utf16_ == ByteOrderMark::Utf16LittleEndian;
  const auto unitAt = [&](std::size_t at) {
    return little ? std::uint32_t{raw_[at]} | std::uint32_t{raw_[at + 1]} << 8
                  : std::uint32_t{raw_[at]} << 8 | std::uint32_t{raw_[at + 1]};
  };
  unsigned char* out = block_.data() + size_;
  // A code point takes up to four UTF-8 bytes, so the loop stops while room for the longest one
  // remains.
  unsigned char* const last = block_.data() + block_.size() - 4;  // room for one character
  while (out <= last) {
    // Four raw bytes hold a surrogate pair. With fewer left, they are moved to the front and more
    // are read, so that a pair is not split across reads.
    if (rawSize_ - rawAt_ < 4 && !rawEnded_) {
      // Keep what is left at the front, and read more behind it.
      std::memmove(raw_.data(), raw_.data() + rawAt_, rawSize_ - rawAt_);
      rawSize_ -= rawAt_;
      rawAt_ = 0;
      const std::size_t wanted = raw_.size() - rawSize_;
      const std::size_t count = readRaw(raw_.data() + rawSize_, wanted);
      rawSize_ += count;
      rawEnded_ = count < wanted;
    }
    const std::size_t left = rawSize_ - rawAt_;
    if (left == 0) {
      break;
    }
    if (left == 1) {
      out = putUtf8(out, std::nullopt);  // an odd byte at the end
      rawAt_ = rawSize_;
      continue;
    }
    const std::uint32_t unit = unitAt(rawAt_);
    rawAt_ += 2;
    // A high surrogate followed by a low one is one code point: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600.
    if (unit >= 0xd800 && unit <= 0xdbff && rawSize_ - rawAt_ >= 2) {
      const std::uint32_t low = unitAt(rawAt_);
      if (low >= 0xdc00 && low <= 0xdfff) {
        rawAt_ += 2;
        out = putUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
        continue;
      }
    }
    // A surrogate without its pair (a low alone, or a high not followed by a low) is written as
    // 0xFF.
    const bool surrogate = unit >= 0xd800 && unit <= 0xdfff;
    out = putUtf8(out, surrogate ? std::nullopt : std::optional<std::uint32_t>(unit));
  }
  size_ = static_cast<std::size_t>(out - block_.data());
}

bool LogBytes::fill() {
  if (ended_) {
    return false;
  }
  at_ = 0;
  size_ = 0;
  if (!started_) {
    started_ = true;
    size_ = readRaw(block_.data(), block_.size());
    const ByteOrderMark mark =
        byteOrderMarkOf(std::string_view(reinterpret_cast<const char*>(block_.data()), size_));
    if (mark == ByteOrderMark::Utf16LittleEndian || mark == ByteOrderMark::Utf16BigEndian) {
      // Read as UTF-8, behind UTF-8's mark.
      utf16_ = mark;
      // The two bytes of the UTF-16 mark are dropped, and the rest of the first block becomes the
      // raw bytes to transcode.
      rawSize_ = size_ - 2;
      std::memcpy(raw_.data(), block_.data() + 2, rawSize_);
      rawEnded_ = size_ < block_.size();
      constexpr unsigned char Utf8Mark[] = {0xef, 0xbb, 0xbf};
      // The block begins with UTF-8's mark, so skipByteOrderMark finds a mark just as it does in a
      // UTF-8 log.
      std::memcpy(block_.data(), Utf8Mark, sizeof Utf8Mark);
      size_ = sizeof Utf8Mark;
      transcode();
      // The end comes only once every raw byte has been transcoded, not at the short read itself.
      ended_ = rawEnded_ && rawAt_ == rawSize_;
    } else {
      ended_ = size_ < block_.size();
    }
  } else if (utf16_ != ByteOrderMark::None) {
    transcode();
    ended_ = rawEnded_ && rawAt_ == rawSize_;
  } else {
    size_ = readRaw(block_.data(), block_.size());
    ended_ = size_ < block_.size();
  }
  // The check sees the bytes as the reader gets them, so transcoded UTF-16 is checked as UTF-8
  // too.
  if (check_ != nullptr) {
    check_->feed(block_.data(), size_);
    if (ended_) {
      check_->finish();
    }
  }
  return size_ > 0;
}

}  // namespace tarivo

// The byte order mark that an editor or a spreadsheet may write at the start of a text, and
// which is never part of what the text says: UTF-8's (EF BB BF), and UTF-16's in either byte
// order (FF FE little-endian, FE FF big-endian).
#pragma once

#include <cstddef>
#include <string_view>

#include "text/characters.h"

namespace tarivo {

enum class ByteOrderMark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The mark the bytes begin with.
constexpr ByteOrderMark byteOrderMarkOf(std::string_view bytes) {
  if (bytesAt(bytes, 0, 3) == "\xef\xbb\xbf") {
    return ByteOrderMark::Utf8;
  }
  if (bytesAt(bytes, 0, 2) == "\xff\xfe") {
    return ByteOrderMark::Utf16LittleEndian;
  }
  if (bytesAt(bytes, 0, 2) == "\xfe\xff") {
    return ByteOrderMark::Utf16BigEndian;
  }
  return ByteOrderMark::None;
}

// The bytes of a mark.
constexpr std::size_t byteOrderMarkSize(ByteOrderMark mark) {
  switch (mark) {
    case ByteOrderMark::None:
      return 0;
    case ByteOrderMark::Utf8:
      return 3;
    case ByteOrderMark::Utf16LittleEndian:
    case ByteOrderMark::Utf16BigEndian:
      return 2;
  }
  return 0;
}

// The text without a UTF-8 mark at its start.
constexpr std::string_view withoutUtf8ByteOrderMark(std::string_view text) {
  if (byteOrderMarkOf(text) == ByteOrderMark::Utf8) {
    text.remove_prefix(3);
  }
  return text;
}

}  // namespace tarivo

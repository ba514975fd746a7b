#include "encodings/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarivo {
namespace {

// The length of the well-formed character at the front of the bytes, or 0, decoded the long
// way: the code point worked out, then held against the shortest form and the ranges.
std::size_t lengthByCodePoint(const std::string& bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) {
    return 1;
  }
  if ((lead & 0xe0u) == 0xc0u) {
    length = 2;
    code = lead & 0x1fu;
  } else if ((lead & 0xf0u) == 0xe0u) {
    length = 3;
    code = lead & 0x0fu;
  } else if ((lead & 0xf8u) == 0xf0u) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (bytes.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xc0u) != 0x80u) {
      return 0;
    }
    code = code << 6u | (next & 0x3fu);
  }
  constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < Smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
    return 0;
  }
  return length;
}

TEST(Utf8, TakesExactlyTheWellFormedCharacters) {
  // Every first byte with every second byte, the bytes after them continuation bytes at
  // either end of their range.
  for (int lead = 0; lead < 256; ++lead) {
    for (int second = 0; second < 256; ++second) {
      for (const char rest : {'\x80', '\xbf'}) {
        const std::string bytes = {static_cast<char>(lead), static_cast<char>(second), rest, rest};
        ASSERT_EQ(utf8CharacterLength(bytes, 0), lengthByCodePoint(bytes))
            << std::hex << lead << ' ' << second << ' ' << int{static_cast<unsigned char>(rest)};
      }
    }
  }
}

TEST(Utf8, RefusesACharacterCutShortByTheEndOfTheText) {
  EXPECT_EQ(utf8CharacterLength("\xe5\xb9", 0), 0u);
  EXPECT_EQ(utf8CharacterLength("\xe5\xb9\xb3", 0), 3u);
  EXPECT_EQ(utf8CharacterLength("a\xf0\x9f\x98", 1), 0u);
  EXPECT_EQ(utf8CharacterLength("a\xf0\x9f\x98\x80", 1), 4u);
  EXPECT_EQ(utf8CharacterLength("\xe5\xb9\xb3\xc3", 3), 0u);
}

TEST(Utf8, RefusesAContinuationByteAfterTheFirstOutOfRange) {
  EXPECT_EQ(utf8CharacterLength("\xe5\xb9\x41", 0), 0u);
  EXPECT_EQ(utf8CharacterLength("\xf0\x9f\x98\xc0", 0), 0u);
}

}  // namespace
}  // namespace tarivo

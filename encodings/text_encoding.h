// The encoding in which the program's texts are compiled. GCC compiles them into Shift-JIS;
// the C library reads that as CP932, which agrees with Shift-JIS on every character the
// program prints and keeps 0x5C a backslash. The clang builds of the fuzz targets have no
// Shift-JIS execution character set and compile the same texts as UTF-8.
#pragma once

namespace tarivo {

// The two encodings in which text reaches the program and in which it writes: Shift-JIS and
// UTF-8.
enum class Encoding { ShiftJis, Utf8 };

constexpr bool TextsAreUtf8 = sizeof("円") == 4;

// That encoding, and its name for iconv.
constexpr Encoding ProgramTextEncoding = TextsAreUtf8 ? Encoding::Utf8 : Encoding::ShiftJis;
constexpr const char* TextEncoding = TextsAreUtf8 ? "UTF-8" : "CP932";

// True for the first byte of a two-byte Shift-JIS character.
constexpr bool isShiftJisLead(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

}  // namespace tarivo

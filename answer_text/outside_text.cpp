#include "answer_text/outside_text.h"

#include <iconv.h>

#include <cstdint>

#include "answer_text/text_encoding.h"

namespace tarivo {
namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
const std::size_t ConversionFailed = static_cast<std::size_t>(-1);

bool isShiftJisLead(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

// The length of a well-formed UTF-8 character that begins at `at`, or 0.
std::size_t utf8CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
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

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharacterLength(text, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

std::size_t characterLength(std::string_view text, std::size_t at, bool utf8) {
  if (utf8) {
    const std::size_t length = utf8CharacterLength(text, at);
    return length != 0 ? length : 1;
  }
  return isShiftJisLead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

void printOutsideText(std::FILE* out, std::string_view text) {
  const bool utf8 = isValidUtf8(text);
  const iconv_t converter = iconv_open(TextEncoding, utf8 ? "UTF-8" : "CP932");
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at, utf8);
    const auto first = static_cast<unsigned char>(text[at]);
    char converted[8];
    std::size_t convertedLength = 0;
    if (first < 0x80) {
      // ASCII is the same in every encoding here; control characters are not shown.
      converted[0] = first >= 0x20 && first != 0x7f ? static_cast<char>(first) : '?';
      convertedLength = 1;
    } else if (utf8 && first == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0) {
      // A control character of the range U+0080..U+009F (NEL among them): not shown.
    } else if (converter != NoConverter) {
      char character[4];
      for (std::size_t i = 0; i < length; ++i) {
        character[i] = text[at + i];
      }
      char* in = character;
      std::size_t inLeft = length;
      char* outAt = converted;
      std::size_t outLeft = sizeof converted;
      if (iconv(converter, &in, &inLeft, &outAt, &outLeft) != ConversionFailed && inLeft == 0) {
        convertedLength = sizeof converted - outLeft;
      }
    }
    if (convertedLength == 0) {
      converted[0] = '?';
      convertedLength = 1;
    }
    std::fwrite(converted, 1, convertedLength, out);
    at += length;
  }
  if (converter != NoConverter) {
    iconv_close(converter);
  }
}

}  // namespace tarivo

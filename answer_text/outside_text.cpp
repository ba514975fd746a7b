#include "answer_text/outside_text.h"

#include <iconv.h>

#include <array>
#include <cstdint>

#include "encodings/iconv_failures.h"
#include "encodings/text_encoding.h"
#include "encodings/utf8.h"

namespace tarivo {
namespace {

// The streams that write UTF-8, each with the stream it hands its text on to.
struct Utf8Target {
  std::FILE* converting = nullptr;
  std::FILE* target = nullptr;
};
std::array<Utf8Target, 4> utf8Targets;

std::FILE* utf8TargetOf(std::FILE* stream) {
  for (const Utf8Target& known : utf8Targets) {
    if (known.converting != nullptr && known.converting == stream) {
      return known.target;
    }
  }
  return nullptr;
}

// Writes UTF-8 text as it is to the target of a stream that writes UTF-8, after what the
// stream holds; control characters are written as '?'.
void printUtf8Through(std::FILE* out, std::FILE* target, std::string_view text) {
  std::fflush(out);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at, Encoding::Utf8);
    const auto first = static_cast<unsigned char>(text[at]);
    const bool control = first < 0x20 || first == 0x7f ||
                         (first == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0);
    if (control) {
      std::fputc('?', target);
    } else {
      std::fwrite(text.data() + at, 1, length, target);
    }
    at += length;
  }
  std::fflush(target);
}

}  // namespace

void knowUtf8Stream(std::FILE* converting, std::FILE* target) {
  for (Utf8Target& known : utf8Targets) {
    if (known.converting == nullptr) {
      known = {converting, target};
      return;
    }
  }
}

void forgetUtf8Stream(std::FILE* converting) {
  for (Utf8Target& known : utf8Targets) {
    if (known.converting == converting) {
      known = {};
    }
  }
}

namespace {

// Hands each character of the text, converted to the encoding of the program's texts, to the
// sink: a character that cannot be shown so, and every control character, as '?'.
template <typename Sink>
void forEachConvertedCharacter(std::string_view text, Sink sink) {
  const Encoding encoding = encodingOf(text);
  const bool utf8 = encoding == Encoding::Utf8;
  const iconv_t converter = iconv_open(TextEncoding, utf8 ? "UTF-8" : "CP932");
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at, encoding);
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
    sink(converted, convertedLength);
    at += length;
  }
  if (converter != NoConverter) {
    iconv_close(converter);
  }
}

}  // namespace

void printOutsideText(std::FILE* out, std::string_view text) {
  if (std::FILE* const target = utf8TargetOf(out); target != nullptr && isValidUtf8(text)) {
    printUtf8Through(out, target, text);
    return;
  }
  forEachConvertedCharacter(text, [&](const char* character, std::size_t length) {
    std::fwrite(character, 1, length, out);
  });
}

std::optional<std::size_t> convertOutsideText(std::string_view text, char* buffer,
                                              std::size_t size) {
  std::size_t used = 0;
  bool fits = size > 0;
  forEachConvertedCharacter(text, [&](const char* character, std::size_t length) {
    if (!fits || used + length >= size) {
      fits = false;
      return;
    }
    for (std::size_t i = 0; i < length; ++i) {
      buffer[used++] = character[i];
    }
  });
  if (size > 0) {
    buffer[fits ? used : 0] = '\0';
  }
  if (!fits) {
    return std::nullopt;
  }
  return used;
}

}  // namespace tarivo

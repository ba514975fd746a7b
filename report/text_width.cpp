#include "report/text_width.h"

#include <cstring>

#include "encodings/text_encoding.h"
#include "encodings/utf8.h"

namespace tarivo {
namespace {

// True when the character at `at` is one column wide.
bool isNarrow(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return true;
  }
  if (TextsAreUtf8) {
    // U+FF61..U+FF9F, the half-width katakana: EF BD A1..EF BD BF, EF BE 80..EF BE 9F.
    if (lead == 0xef && at + 2 < text.size()) {
      const auto second = static_cast<unsigned char>(text[at + 1]);
      const auto third = static_cast<unsigned char>(text[at + 2]);
      return (second == 0xbd && third >= 0xa1) || (second == 0xbe && third <= 0x9f);
    }
    return false;
  }
  return !isShiftJisLead(lead);  // a half-width katakana, 0xA1..0xDF
}

int widthAt(std::string_view text, std::size_t at) {
  return isNarrow(text, at) ? 1 : 2;
}

// Marks that must not begin a line, and those that must not end one.
bool isOneOf(std::string_view character, std::initializer_list<const char*> marks) {
  for (const char* mark : marks) {
    if (character == mark) {
      return true;
    }
  }
  return false;
}

bool closes(std::string_view character) {
  return isOneOf(character, {"、", "。", ")", "）", "」", "]", ",", ".", ":", "：", "ー"});
}

bool opens(std::string_view character) {
  return isOneOf(character, {"(", "（", "「", "[", ":"});
}

// True when a short parenthesis closes within a few columns from `at`: "(単位:円)" is not
// broken.
bool closesSoon(std::string_view text, std::size_t at) {
  int columns = 0;
  while (at < text.size() && columns <= 8) {
    const std::size_t bytes = characterBytes(text, at);
    const std::string_view character = bytesAt(text, at, bytes);
    if (character == ")" || character == "）") {
      return true;
    }
    if (opens(character) && character != ":") {
      return false;
    }
    columns += widthAt(text, at);
    at += bytes;
  }
  return false;
}

// Writes one line of the text, [begin, end), without blanks at its end.
void printLine(std::FILE* out, std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == ' ') {
    --end;
  }
  std::fwrite(text.data() + begin, 1, end - begin, out);
  std::fputc('\n', out);
}

// Writes one line of text (without its line end) as a paragraph.
void printWrappedLine(std::FILE* out, std::string_view text, int width) {
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    int used = 0;
    std::size_t at = lineStart;
    std::size_t lastBreak = 0;  // where the line may end, 0 for nowhere yet
    std::size_t previous = lineStart;
    while (at < text.size()) {
      const std::size_t bytes = characterBytes(text, at);
      const std::string_view character = bytesAt(text, at, bytes);
      const int columns = widthAt(text, at);
      if (at > lineStart) {
        const std::string_view before = bytesAt(text, previous, at - previous);
        const bool wideJoin = !isNarrow(text, previous) || !isNarrow(text, at);
        if ((before == " " || wideJoin) && !closes(character) && !opens(before) &&
            !closesSoon(text, at)) {
          lastBreak = at;
        }
      }
      if (used + columns > width && character != " ") {
        break;
      }
      used += columns;
      previous = at;
      at += bytes;
    }
    if (at >= text.size()) {
      printLine(out, text, lineStart, text.size());
      return;
    }
    const std::size_t end = lastBreak > lineStart ? lastBreak : (at > lineStart ? at : at + 1);
    printLine(out, text, lineStart, end);
    lineStart = end;
    while (lineStart < text.size() && text[lineStart] == ' ') {
      ++lineStart;
    }
  }
}

}  // namespace

std::size_t characterBytes(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t bytes = 1;
  if (TextsAreUtf8) {
    // A byte that begins nothing counts as one.
    bytes = std::size_t{utf8Lead(lead).following} + 1;
  } else if (isShiftJisLead(lead)) {
    bytes = 2;
  }
  return at + bytes <= text.size() ? bytes : text.size() - at;
}

int displayWidth(std::string_view text) {
  int width = 0;
  for (std::size_t at = 0; at < text.size(); at += characterBytes(text, at)) {
    width += widthAt(text, at);
  }
  return width;
}

void printParagraph(std::FILE* out, std::string_view text, int width) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    if (end == start) {
      std::fputc('\n', out);
    } else {
      printWrappedLine(out, bytesAt(text, start, end - start), width);
    }
    start = end + 1;
  }
}

}  // namespace tarivo

// What the fuzz targets hold the program's output to: valid text, CSV that a CSV reader
// accepts, and pictures that an XML parser reads. The clang builds compile the program's texts as
// UTF-8 (there is no Shift-JIS execution character set), so every stream is checked as UTF-8 here;
// the GCC builds' tests check Shift-JIS.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// The last line of every report and ranking written as text.
constexpr const char* LastClosingNote =
    "  *この情報の使用・引用・転載は自由ですが、自己責任において行ってください。\n";

[[noreturn]] inline void wrong(const char* what) {
  std::fprintf(stderr, "the program went wrong: %s\n", what);
  std::abort();
}

// Well-formed UTF-8 of shortest form, without surrogates, and no control character but the
// line end (and, where `carriageReturns` allows, the carriage return of a CSV record end).
inline bool isValidText(std::string_view text, bool carriageReturns = false) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      if (lead < 0x20 && lead != '\n' && !(carriageReturns && lead == '\r')) {
        return false;
      }
      ++at;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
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
      return false;
    }
    if (at + length > text.size()) {
      return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0u) != 0x80u) {
        return false;
      }
      code = code << 6u | (next & 0x3fu);
    }
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
      return false;
    }
    at += length;
  }
  return true;
}

inline bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// True when the text is a CSV table as RFC 4180 defines it: records ended by CR LF, fields
// separated by commas, a field either plain (no comma, double quote, CR or LF) or quoted
// with its double quotes doubled; at least one record, and every record with as many
// fields as the first.
inline bool isCsvTable(std::string_view text) {
  std::size_t at = 0;
  std::size_t fieldsOfFirst = 0;
  bool first = true;
  while (at < text.size()) {
    std::size_t fields = 0;
    for (;;) {
      ++fields;
      if (at < text.size() && text[at] == '"') {
        ++at;
        for (;;) {
          if (at >= text.size()) {
            return false;  // a quoted field left open
          }
          if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          ++at;
        }
      } else {
        while (at < text.size() && text[at] != ',' && text[at] != '"' && text[at] != '\r' &&
               text[at] != '\n') {
          ++at;
        }
      }
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      break;
    }
    if (text.substr(at, 2) != "\r\n") {
      return false;  // a record not ended by CR LF, or a stray character after a field
    }
    at += 2;
    if (first) {
      fieldsOfFirst = fields;
      first = false;
    } else if (fields != fieldsOfFirst) {
      return false;
    }
  }
  return !first;
}

namespace xml {

inline bool isNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}
inline bool isNameChar(char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Reads a name at `at`; empty when there is none.
inline std::string_view readName(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  if (at < text.size() && isNameStart(text[at])) {
    ++at;
    while (at < text.size() && isNameChar(text[at])) {
      ++at;
    }
  }
  return text.substr(start, at - start);
}

inline void skipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() &&
         (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r')) {
    ++at;
  }
}

// Character data up to the next '<' (or the quote that ends an attribute's value): no '<',
// and every '&' begins one of the five predefined references or a numeric one.
inline bool readCharacterData(std::string_view text, std::size_t& at, char end) {
  while (at < text.size() && text[at] != '<' && text[at] != end) {
    if (text[at] == '&') {
      const std::size_t semicolon = text.find(';', at);
      if (semicolon == std::string_view::npos) {
        return false;
      }
      const std::string_view reference = text.substr(at + 1, semicolon - at - 1);
      const bool numeric = reference.size() > 1 && reference[0] == '#' &&
                           reference.find_first_not_of("0123456789", 1) == std::string_view::npos;
      if (!numeric && reference != "amp" && reference != "lt" && reference != "gt" &&
          reference != "quot" && reference != "apos") {
        return false;
      }
      at = semicolon + 1;
    } else {
      ++at;
    }
  }
  return true;
}

}  // namespace xml

// True when the text is a well-formed XML document in UTF-8 as the program's pictures are
// written: an optional XML declaration, then one root element holding elements and
// character data (no comments, processing instructions, CDATA or document type), every
// element closed in order, attributes quoted and unique within their element, and only
// the predefined and numeric references.
inline bool isWellFormedXml(std::string_view text) {
  if (!isValidText(text, true)) {
    return false;
  }
  std::size_t at = 0;
  if (text.substr(0, 5) == "<?xml") {
    const std::size_t end = text.find("?>");
    if (end == std::string_view::npos) {
      return false;
    }
    at = end + 2;
  }
  std::vector<std::string_view> open;
  bool rootSeen = false;
  for (;;) {
    if (open.empty()) {
      xml::skipBlanks(text, at);
      if (at == text.size()) {
        return rootSeen;
      }
      if (text[at] != '<' || rootSeen) {
        return false;  // text outside the root, or a second root
      }
    } else if (!xml::readCharacterData(text, at, '<') || at == text.size()) {
      return false;  // a bad reference, or the document ends inside an element
    }
    ++at;  // the '<'
    if (at < text.size() && text[at] == '/') {
      ++at;
      const std::string_view name = xml::readName(text, at);
      xml::skipBlanks(text, at);
      if (open.empty() || name != open.back() || at >= text.size() || text[at] != '>') {
        return false;
      }
      open.pop_back();
      ++at;
      continue;
    }
    const std::string_view name = xml::readName(text, at);
    if (name.empty()) {
      return false;
    }
    std::vector<std::string_view> attributes;
    for (;;) {
      const std::size_t before = at;
      xml::skipBlanks(text, at);
      if (at >= text.size()) {
        return false;
      }
      if (text[at] == '>' || text.substr(at, 2) == "/>") {
        break;
      }
      const std::string_view attribute = xml::readName(text, at);
      if (attribute.empty() || at == before) {
        return false;  // no name, or no blank before it
      }
      for (const std::string_view seen : attributes) {
        if (seen == attribute) {
          return false;
        }
      }
      attributes.push_back(attribute);
      xml::skipBlanks(text, at);
      if (at >= text.size() || text[at] != '=') {
        return false;
      }
      ++at;
      xml::skipBlanks(text, at);
      if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
        return false;
      }
      const char quote = text[at++];
      if (!xml::readCharacterData(text, at, quote) || at >= text.size() || text[at] != quote) {
        return false;
      }
      ++at;
    }
    rootSeen = true;
    if (text[at] == '>') {
      open.push_back(name);
      ++at;
    } else {
      at += 2;  // "/>"
    }
  }
}

}  // namespace fuzzing

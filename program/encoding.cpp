#include "program/encoding.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace tarivo {
namespace {

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when the text, in any case and with its hyphens and underscores left out, is `word`.
bool isLoosely(const char* text, const char* word) {
  for (; *text != '\0'; ++text) {
    if (*text == '-' || *text == '_') {
      continue;
    }
    if (lowerCase(*text) != *word) {
      return false;
    }
    ++word;
  }
  return *word == '\0';
}

}  // namespace

EncodingChoice environmentChoice(const char* value) {
  if (value == nullptr) {
    return EncodingChoice::FromLocale;
  }
  if (isLoosely(value, "utf8")) {
    return EncodingChoice::Utf8;
  }
  if (isLoosely(value, "shiftjis") || isLoosely(value, "sjis")) {
    return EncodingChoice::ShiftJis;
  }
  return EncodingChoice::FromLocale;
}

EncodingChoice chosenEncoding(EncodingChoice commandLine, EncodingChoice environment) {
  return commandLine != EncodingChoice::FromLocale ? commandLine : environment;
}

bool localeNameSaysUtf8(const char* name) {
  const char* dot = std::strchr(name, '.');
  if (dot == nullptr) {
    return false;
  }
  // The character set runs from the "." to a modifier ("@euro") or the end.
  char set[16] = {};
  std::size_t length = 0;
  for (const char* c = dot + 1; *c != '\0' && *c != '@'; ++c) {
    if (length + 1 == sizeof set) {
      return false;
    }
    set[length++] = *c;
  }
  return isLoosely(set, "utf8");
}

bool localeIsUtf8() {
  // The locale that setlocale(LC_CTYPE, "") would choose, looked at without making it the
  // program's: character classes, conversions and formats go on as in the "C" locale.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) {
    // Not installed (as in most containers): the name says what the person's terminal is
    // set to, read from the first variable that is set, as the C library would read it.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* name = std::getenv(variable);
      if (name != nullptr && *name != '\0') {
        return localeNameSaysUtf8(name);
      }
    }
    return false;
  }
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

Encoding messageEncoding(EncodingChoice choice, bool (*localeIsUtf8)()) {
  switch (choice) {
    case EncodingChoice::Utf8:
      return Encoding::Utf8;
    case EncodingChoice::ShiftJis:
      return Encoding::ShiftJis;
    case EncodingChoice::FromLocale:
      break;
  }
  return localeIsUtf8() ? Encoding::Utf8 : Encoding::ShiftJis;
}

StreamEncodings chooseEncodings(EncodingChoice choice, Writing writing, bool outputIsTerminal,
                                bool promptsIsTerminal, bool (*localeIsUtf8)()) {
  if (writing == Writing::Picture) {
    // The picture is an SVG document, UTF-8 by its own declaration; the prompts are chosen
    // as for any run.
    return {Encoding::Utf8,
            chooseEncodings(choice, Writing::Run, outputIsTerminal, promptsIsTerminal, localeIsUtf8)
                .prompts};
  }
  switch (choice) {
    case EncodingChoice::Utf8:
      return {Encoding::Utf8, Encoding::Utf8};
    case EncodingChoice::ShiftJis:
      return {Encoding::ShiftJis, Encoding::ShiftJis};
    case EncodingChoice::FromLocale:
      break;
  }
  if (writing == Writing::Message) {
    const Encoding encoding = messageEncoding(choice, localeIsUtf8);
    return {encoding, encoding};
  }
  if (!outputIsTerminal && !promptsIsTerminal) {
    return {Encoding::ShiftJis, Encoding::ShiftJis};
  }
  const bool utf8 = localeIsUtf8();
  return {utf8 && outputIsTerminal ? Encoding::Utf8 : Encoding::ShiftJis,
          utf8 && promptsIsTerminal ? Encoding::Utf8 : Encoding::ShiftJis};
}

}  // namespace tarivo

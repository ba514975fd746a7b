#include "program/encoding.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace tarivo {

bool localeIsUtf8() {
  // The locale that setlocale(LC_CTYPE, "") would choose, looked at without making it the
  // program's: character classes, conversions and formats go on as in the "C" locale.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) {
    return false;  // a locale that is not installed: the "C" locale, whose set is ASCII
  }
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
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
    const Encoding encoding = localeIsUtf8() ? Encoding::Utf8 : Encoding::ShiftJis;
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

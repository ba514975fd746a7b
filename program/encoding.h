// Which encoding each standard stream is written in, decided once at start. Where a program
// reads the output (a file or a pipe) it stays Shift-JIS, byte for byte as it has always
// been; a terminal gets UTF-8 when the locale's character set is UTF-8; messages that are not
// the run's own output (the usage text, the version line, a refused command line) follow the
// locale wherever they go. -u/--utf-8 and --shift-jis decide for every stream, and
// TARIVO_ENCODING in the environment where the command line names neither.
#pragma once

#include "encodings/text_encoding.h"

namespace tarivo {

// What the command line asks for: nothing, -u/--utf-8 or --shift-jis.
enum class EncodingChoice { FromLocale, Utf8, ShiftJis };

// What the value of TARIVO_ENCODING asks for: utf-8 or shift-jis (in any case, with or
// without the hyphen, or with an underscore); auto, an empty or missing value, or any other
// asks for nothing.
EncodingChoice environmentChoice(const char* value);

// The choice of the command line, or else the environment's.
EncodingChoice chosenEncoding(EncodingChoice commandLine, EncodingChoice environment);

// What the program is about to write.
enum class Writing {
  Run,      // the banner, the dialogue, the report or the CSV table, the range error line
  Message,  // the usage text, the version line or the refusal of the command line
  Picture,  // a run whose output is a picture (--svg=-): UTF-8 wherever it goes
};

struct StreamEncodings {
  Encoding output;   // standard output
  Encoding prompts;  // standard error
};

// True when the character set of the locale that LC_ALL, LC_CTYPE and LANG name is UTF-8.
// Where that locale is not installed, the name itself tells: the character set after its
// "." (ja_JP.UTF-8, en_US.utf8). The program's own locale stays "C", so nothing else it does
// can change.
bool localeIsUtf8();

// True when the locale name (as LC_ALL, LC_CTYPE or LANG give it) names UTF-8 as its
// character set.
bool localeNameSaysUtf8(const char* name);

// The encoding of every message that is not the run's own output (the usage text, the
// version line, errors and notes), wherever it goes: the choice given, or else the locale's.
Encoding messageEncoding(EncodingChoice choice, bool (*localeIsUtf8)());

// The encodings of the two streams. The locale is consulted (through `localeIsUtf8`) only
// where it decides something: loading it costs the C library allocations that a run through
// pipes does without.
StreamEncodings chooseEncodings(EncodingChoice choice, Writing writing, bool outputIsTerminal,
                                bool promptsIsTerminal, bool (*localeIsUtf8)());

}  // namespace tarivo

/*
 * Checks how the program picks an encoding for its output and prompt streams. chooseEncodings is
 * driven by a table of cases whose locale is a stub function, and localeIsUtf8 and
 * localeNameSaysUtf8 are checked against real and uninstalled locale names placed in LC_ALL.
 * environmentChoice is checked for parsing a lasting setting, chosenEncoding for letting its first
 * argument win unless it is FromLocale, and messageEncoding for messages. The locale is passed as
 * a function pointer, so a case can fail when the locale is asked where it decides nothing.
 */
#include "program/encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace tarivo {
namespace {

// Short names so that each table row fits on one line.
constexpr Encoding Sjis = Encoding::ShiftJis;
constexpr Encoding Utf8 = Encoding::Utf8;

// Stub for a locale whose character set is UTF-8; otherLocale stands for any other set.
bool utf8Locale() {
  return true;
}
bool otherLocale() {
  return false;
}
// For the cases in which the locale must not even be looked at.
bool localeNotToBeAsked() {
  // ADD_FAILURE records the failure and lets the test go on, so the row still fails even if the
  // encoding returned happens to match what is expected.
  ADD_FAILURE() << "the locale was consulted where it decides nothing";
  return true;
}

// One table row: the four inputs and the locale passed to chooseEncodings, then the encodings
// expected for the output and for the prompts.
struct EncodingCase {
  EncodingChoice choice;
  Writing writing;
  bool outputIsTerminal;
  bool promptsIsTerminal;
  // A function rather than a bool, so chooseEncodings decides whether the locale is asked at all.
  bool (*locale)();
  Encoding output;
  Encoding prompts;
};

TEST(ChooseEncodings, KeepsShiftJisWhereAProgramReadsAndUtf8WhereAPersonDoes) {
  constexpr auto Locale = EncodingChoice::FromLocale;
  constexpr auto Run = Writing::Run;
  constexpr auto Message = Writing::Message;
  // Worked example: the row {Locale, Run, false, true, &utf8Locale} gives Sjis for the output,
  // which is not a terminal, and Utf8 for the prompts, which are a terminal under a UTF-8 locale.
  const EncodingCase cases[] = {
      // Files and pipes: today's bytes, whatever the locale.
      {Locale, Run, false, false, &localeNotToBeAsked, Sjis, Sjis},
      // Terminals: each stream on its own, UTF-8 when the locale's set is UTF-8.
      {Locale, Run, true, true, &utf8Locale, Utf8, Utf8},
      {Locale, Run, false, true, &utf8Locale, Sjis, Utf8},
      {Locale, Run, true, false, &utf8Locale, Utf8, Sjis},
      {Locale, Run, true, true, &otherLocale, Sjis, Sjis},
      // Messages follow the locale wherever they go.
      {Locale, Message, false, false, &utf8Locale, Utf8, Utf8},
      {Locale, Message, true, true, &otherLocale, Sjis, Sjis},
      // The options decide for every stream.
      {EncodingChoice::Utf8, Run, false, false, &localeNotToBeAsked, Utf8, Utf8},
      {EncodingChoice::Utf8, Message, false, true, &localeNotToBeAsked, Utf8, Utf8},
      {EncodingChoice::ShiftJis, Run, true, true, &localeNotToBeAsked, Sjis, Sjis},
      {EncodingChoice::ShiftJis, Message, true, true, &localeNotToBeAsked, Sjis, Sjis},
      // A picture on the output is UTF-8 wherever it goes; the prompts are chosen as ever.
      {Locale, Writing::Picture, false, false, &localeNotToBeAsked, Utf8, Sjis},
      {Locale, Writing::Picture, false, true, &utf8Locale, Utf8, Utf8},
      {EncodingChoice::ShiftJis, Writing::Picture, true, true, &localeNotToBeAsked, Utf8, Sjis},
  };
  int number = 0;
  for (const EncodingCase& c : cases) {
    // Puts the row index on any failure, so the row that broke can be found; index 2 is the third
    // row.
    SCOPED_TRACE(number++);
    const StreamEncodings encodings =
        chooseEncodings(c.choice, c.writing, c.outputIsTerminal, c.promptsIsTerminal, c.locale);
    EXPECT_EQ(encodings.output, c.output);
    EXPECT_EQ(encodings.prompts, c.prompts);
  }
}

// Sets LC_ALL for the life of the object.
class LocaleEnvironment {
 public:
  // Any LC_ALL already set is saved before it is overwritten, so the destructor can put it back.
  explicit LocaleEnvironment(const char* locale) {
    const char* old = std::getenv("LC_ALL");
    if (old != nullptr) {
      old_ = old;
      hadOld_ = true;
    }
    setenv("LC_ALL", locale, 1);
  }
  // Restores the old value, or removes the variable if there was none, so later tests see the
  // environment as it was.
  ~LocaleEnvironment() {
    if (hadOld_) {
      setenv("LC_ALL", old_.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  // Copying is deleted so that two objects never both restore the same variable.
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  std::string old_;
  // Tells an unset LC_ALL apart from one that was set to an empty string.
  bool hadOld_ = false;
};

TEST(LocaleIsUtf8, ReadsTheCharacterSetOfTheLocaleTheEnvironmentNames) {
  {
    const LocaleEnvironment environment("C.UTF-8");
    EXPECT_TRUE(localeIsUtf8());
  }
  {
    const LocaleEnvironment environment("C");
    EXPECT_FALSE(localeIsUtf8());
  }
  {
    // Not installed (as in most containers): the name says what the terminal is set to.
    const LocaleEnvironment environment("xx_NOWHERE.UTF-8");
    EXPECT_TRUE(localeIsUtf8());
  }
  {
    const LocaleEnvironment environment("xx_NOWHERE.EUC-JP");
    EXPECT_FALSE(localeIsUtf8());
  }
  // The program's own locale is left alone.
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

TEST(LocaleNameSaysUtf8, ReadsTheCharacterSetAfterThePointInAnyOfItsSpellings) {
  // The character set after the point may be in any case, may use a hyphen or an underscore, and
  // may be followed by an @ modifier.
  for (const char* name : {"ja_JP.UTF-8", "en_US.utf8", "C.UTF-8", "de_DE.UTF-8@euro", "x.Utf_8"}) {
    EXPECT_TRUE(localeNameSaysUtf8(name)) << name;
  }
  // Refused: names with no point, other sets, a bare "UTF-8" with no point before it, UTF-16,
  // "utf8x" with trailing letters, and the empty name.
  for (const char* name : {"ja_JP", "ja_JP.eucJP", "ja_JP.SJIS", "C", "POSIX", "UTF-8",
                           "ja_JP.UTF-16", "ja_JP.utf8x", ""}) {
    EXPECT_FALSE(localeNameSaysUtf8(name)) << name;
  }
}

TEST(EnvironmentChoice, ReadsTheLastingChoiceOfTheEncodingWhichTheCommandLineOverrides) {
  constexpr auto Locale = EncodingChoice::FromLocale;
  // A null, empty, "auto" or unknown value falls back to FromLocale; a bad value never becomes an
  // encoding.
  EXPECT_EQ(environmentChoice(nullptr), Locale);
  EXPECT_EQ(environmentChoice(""), Locale);
  EXPECT_EQ(environmentChoice("auto"), Locale);
  EXPECT_EQ(environmentChoice("latin1"), Locale);
  for (const char* value : {"utf-8", "UTF-8", "utf8", "UTF_8"}) {
    EXPECT_EQ(environmentChoice(value), EncodingChoice::Utf8) << value;
  }
  for (const char* value : {"shift-jis", "Shift_JIS", "SHIFTJIS", "sjis"}) {
    EXPECT_EQ(environmentChoice(value), EncodingChoice::ShiftJis) << value;
  }
  // The first argument wins unless it is FromLocale, in which case the second is taken.
  EXPECT_EQ(chosenEncoding(Locale, EncodingChoice::Utf8), EncodingChoice::Utf8);
  EXPECT_EQ(chosenEncoding(EncodingChoice::ShiftJis, EncodingChoice::Utf8),
            EncodingChoice::ShiftJis);
  EXPECT_EQ(chosenEncoding(EncodingChoice::Utf8, Locale), EncodingChoice::Utf8);
}

TEST(MessageEncoding, FollowsTheChoiceOrElseTheLocaleWhereverTheMessageGoes) {
  // Unlike chooseEncodings, there is no terminal test here; only the choice and, for FromLocale,
  // the locale decide.
  EXPECT_EQ(messageEncoding(EncodingChoice::FromLocale, &utf8Locale), Utf8);
  EXPECT_EQ(messageEncoding(EncodingChoice::FromLocale, &otherLocale), Sjis);
  EXPECT_EQ(messageEncoding(EncodingChoice::Utf8, &localeNotToBeAsked), Utf8);
  EXPECT_EQ(messageEncoding(EncodingChoice::ShiftJis, &localeNotToBeAsked), Sjis);
}

}  // namespace
}  // namespace tarivo

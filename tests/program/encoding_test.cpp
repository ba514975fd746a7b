#include "program/encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace tarivo {
namespace {

constexpr Encoding Sjis = Encoding::ShiftJis;
constexpr Encoding Utf8 = Encoding::Utf8;

bool utf8Locale() {
  return true;
}
bool otherLocale() {
  return false;
}
// For the cases in which the locale must not even be looked at.
bool localeNotToBeAsked() {
  ADD_FAILURE() << "the locale was consulted where it decides nothing";
  return true;
}

struct EncodingCase {
  EncodingChoice choice;
  Writing writing;
  bool outputIsTerminal;
  bool promptsIsTerminal;
  bool (*locale)();
  Encoding output;
  Encoding prompts;
};

TEST(ChooseEncodings, KeepsShiftJisWhereAProgramReadsAndUtf8WhereAPersonDoes) {
  constexpr auto Locale = EncodingChoice::FromLocale;
  constexpr auto Run = Writing::Run;
  constexpr auto Message = Writing::Message;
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
  explicit LocaleEnvironment(const char* locale) {
    const char* old = std::getenv("LC_ALL");
    if (old != nullptr) {
      old_ = old;
      hadOld_ = true;
    }
    setenv("LC_ALL", locale, 1);
  }
  ~LocaleEnvironment() {
    if (hadOld_) {
      setenv("LC_ALL", old_.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  std::string old_;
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
    const LocaleEnvironment environment("xx_NOWHERE.UTF-8");  // not installed: "C"
    EXPECT_FALSE(localeIsUtf8());
  }
  // The program's own locale is left alone.
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

}  // namespace
}  // namespace tarivo

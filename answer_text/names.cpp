#include "answer_text/names.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "answer_text/name_table.h"
#include "answer_text/outside_text.h"
#include "encodings/text_encoding.h"
#include "text/characters.h"
#include "text/digits.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace tarivo {
namespace {

using Cause = NameFault::Cause;

constexpr int NumberCeiling = 999'999'999;

// The encodings a text from outside may be read in, in the order tried: a text that is
// well-formed UTF-8 is read as UTF-8 first, then (should it be Shift-JIS that happens to
// be well-formed UTF-8) as Shift-JIS; any other text as Shift-JIS alone.
FixedList<Encoding, 2> encodingsOf(std::string_view text) {
  if (isAscii(text)) {
    return {Encoding::Utf8};
  }
  if (isValidUtf8(text)) {
    return {Encoding::Utf8, Encoding::ShiftJis};
  }
  return {Encoding::ShiftJis};
}

// True when the key is that of the name spelled in the encoding (an empty name is none).
bool isNamedBy(const FoldedText& key, const Spelling& name, Encoding encoding) {
  return !name.empty() && key == nameKey(name, encoding);
}

bool isNamedBy(const FoldedText& key, const char* romanized) {
  return romanized != nullptr && key.view() == romanized;
}

// The value of a key made of decimal digits alone, held at NumberCeiling; nothing for any
// other key.
std::optional<int> numberIn(std::string_view key) {
  if (!isAllDigits(key)) {
    return std::nullopt;
  }
  return digitsValue<int>(key).value_or(NumberCeiling) > NumberCeiling
             ? NumberCeiling
             : digitsValue<int>(key).value_or(NumberCeiling);
}

// The characters of a short text, for counting the changes between two texts: each held as
// its bytes (one to four in UTF-8, one or two in Shift-JIS), ASCII letters in lower case.
struct Characters {
  static constexpr std::size_t Most = 32;
  std::array<std::uint32_t, Most> codes{};
  std::size_t count = 0;
  bool fits = true;  // false when the text has more characters than are kept
};

Characters charactersOf(std::string_view text, bool utf8) {
  Characters characters;
  const Encoding encoding = utf8 ? Encoding::Utf8 : Encoding::ShiftJis;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at, encoding);
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < length; ++i) {
      code = code << 8u | static_cast<unsigned char>(lowerCase(text[at + i]));
    }
    if (characters.count == Characters::Most) {
      characters.fits = false;
      break;
    }
    characters.codes[characters.count++] = code;
    at += length;
  }
  return characters;
}

// Characters that a person may write for one another in a place name: the older or the
// other form of a character (大坂 for 大阪, 長埼 for 長崎, 廣島 for 広島).
// clang-format off
#define KANJI(text) SPELLING(text)
constexpr std::array<std::array<Spelling, 2>, 5> VariantCharacters = {{
    {KANJI("阪"), KANJI("坂")},
    {KANJI("崎"), KANJI("埼")},
    {KANJI("島"), KANJI("嶋")},
    {KANJI("広"), KANJI("廣")},
    {KANJI("富"), KANJI("冨")},
}};
#undef KANJI
// clang-format on

std::uint32_t codeOf(const Spelling& character, bool utf8) {
  return charactersOf(utf8 ? character.utf8Bytes() : character.text, utf8).codes[0];
}

bool areVariants(std::uint32_t a, std::uint32_t b, bool utf8) {
  for (const auto& [one, other] : VariantCharacters) {
    const std::uint32_t first = codeOf(one, utf8);
    const std::uint32_t second = codeOf(other, utf8);
    if ((a == first && b == second) || (a == second && b == first)) {
      return true;
    }
  }
  return false;
}

// What it costs to turn one text into the other: the fewest insertions, deletions and
// substitutions of characters, each counting two, but for a character put for its variant,
// which counts one.
int editDistance(const Characters& a, const Characters& b, bool utf8) {
  std::array<int, Characters::Most + 1> previous{};
  std::array<int, Characters::Most + 1> current{};
  for (std::size_t j = 0; j <= b.count; ++j) {
    previous[j] = 2 * static_cast<int>(j);
  }
  for (std::size_t i = 1; i <= a.count; ++i) {
    current[0] = 2 * static_cast<int>(i);
    for (std::size_t j = 1; j <= b.count; ++j) {
      const std::uint32_t x = a.codes[i - 1];
      const std::uint32_t y = b.codes[j - 1];
      const int substitution = previous[j - 1] + (x == y ? 0 : areVariants(x, y, utf8) ? 1 : 2);
      const int deletion = previous[j] + 2;
      const int insertion = current[j - 1] + 2;
      current[j] = std::min(substitution, std::min(deletion, insertion));
    }
    previous = current;
  }
  return previous[b.count];
}

// True when one text begins with the whole of the other (関東 and 関東地方).
bool oneBeginsTheOther(const Characters& a, const Characters& b) {
  const std::size_t shorter = std::min(a.count, b.count);
  for (std::size_t i = 0; i < shorter; ++i) {
    if (a.codes[i] != b.codes[i]) {
      return false;
    }
  }
  return true;
}

// How close a name is to the text: the changes, and among names equally many changes away,
// first those that begin the text or that the text begins (東北 for 東北地方).
int closeness(const Characters& text, const Characters& name, bool utf8) {
  return 2 * editDistance(text, name, utf8) + (oneBeginsTheOther(text, name) ? 0 : 1);
}

// Gathers the names closest to a text that could not be read. A text in ASCII is compared
// with the romanized names, any other with the Japanese names in its own encoding; a name
// is offered when few changes for the text's length make it (a third of its letters, half
// of its Japanese characters, at least one), and only the closest are offered.
class Suggestions {
 public:
  // `text` is the key of the text given, in `encoding`.
  Suggestions(std::string_view text, Encoding encoding)
      : ascii_(isAscii(text)),
        utf8_(encoding == Encoding::Utf8),
        text_(charactersOf(text, utf8_)),
        // A Japanese character says more than a letter: more of them may differ.
        threshold_(2 * std::max<int>(1, static_cast<int>(text_.count) / (ascii_ ? 3 : 2))) {}

  // An entry known by these Japanese names, shown as `shown`.
  template <std::size_t Count>
  void offerJapanese(const std::array<Spelling, Count>& names, const char* shown) {
    if (ascii_) {
      return;
    }
    std::optional<int> nearest;
    for (const Spelling& name : names) {
      if (name.empty()) {
        continue;
      }
      // Shift-JIS text can be compared only where the program's texts are Shift-JIS.
      if (!utf8_ && TextsAreUtf8) {
        return;
      }
      const FoldedText key = nameKey(name, utf8_ ? Encoding::Utf8 : Encoding::ShiftJis);
      const int distance = closeness(text_, charactersOf(key.view(), utf8_), utf8_);
      nearest = nearest ? std::min(*nearest, distance) : distance;
    }
    offer(nearest, shown);
  }

  // An entry known by these romanized names, shown as the first.
  template <std::size_t Count>
  void offerRomanized(const std::array<const char*, Count>& names) {
    if (!ascii_) {
      return;
    }
    std::optional<int> nearest;
    for (const char* name : names) {
      if (name == nullptr) {
        continue;
      }
      const int distance = closeness(text_, charactersOf(name, true), true);
      nearest = nearest ? std::min(*nearest, distance) : distance;
    }
    offer(nearest, names[0]);
  }

  void fill(NameFault& fault) const {
    fault.suggestionCount = count_;
    fault.suggestions = names_;
  }

 private:
  // Offers the entry shown so, at the distance of its nearest name (none when no name of it
  // was compared).
  void offer(std::optional<int> nearest, const char* shown) {
    if (!nearest || *nearest / 2 > threshold_ || !text_.fits) {
      return;
    }
    const int distance = *nearest;
    if (count_ == 0 || distance < best_) {
      best_ = distance;
      count_ = 0;
    } else if (distance > best_ || count_ == static_cast<int>(names_.size())) {
      return;
    }
    names_[count_++] = shown;
  }

  bool ascii_;
  bool utf8_;
  Characters text_;
  int threshold_;  // in the units of editDistance (those of closeness halved)
  int best_ = 0;
  int count_ = 0;
  std::array<const char*, 3> names_{};
};

template <typename Value>
NameReading<Value> found(Value value) {
  return {value, {}};
}

template <typename Value>
NameReading<Value> refused(NameKind kind, Cause cause, int number = 0) {
  NameReading<Value> reading;
  reading.fault.kind = kind;
  reading.fault.cause = cause;
  reading.fault.number = number;
  return reading;
}

// What a fault says, by the kind of name.
struct FaultPhrases {
  const char* empty;
  const char* unknown;
  const char* numberOutOfRange;
  bool listsChoices;  // all there is to choose from is short enough to list
};

constexpr FaultPhrases FaultPhrasesOf[] = {
    /* Prefecture */ {"都道府県名がありません", "都道府県名が分かりません: ", "", false},
    /* Region */
    {"地域名がありません", "地域名が分かりません: ", "地域の番号は 1 から 11 です: ", false},
    /* Line */
    {"通話先の種類がありません",
     "通話先の種類が分かりません: ", "通話先の種類の番号は 1 から 3 です: ", true},
};

// Every name of every kind of line, for example:
//  (一般加入電話・固定電話・固定・fixed・landline、携帯電話・...、PHS または 1-3)
void printLineChoices(std::FILE* out) {
  std::fputs(" (", out);
  const char* entrySeparator = "";
  for (const LineNames& entry : lineNameTable()) {
    std::fputs(entrySeparator, out);
    entrySeparator = "、";
    const char* separator = "";
    for (const Spelling& name : entry.names) {
      if (!name.empty()) {
        std::fprintf(out, "%s%s", separator, name.text.data());
        separator = "・";
      }
    }
    for (const char* name : entry.romanized) {
      // A name written in ASCII already (PHS) is read in any case: not listed twice.
      if (name != nullptr &&
          !isNamedBy(nameKey(name, Encoding::Utf8), entry.names[0], Encoding::Utf8)) {
        std::fprintf(out, "%s%s", separator, name);
      }
    }
  }
  std::fprintf(out, " または 1-%zu)", lineNameTable().size());
}

void printQuoted(std::FILE* out, std::string_view text) {
  std::fputs("'", out);
  printOutsideText(out, text);
  std::fputs("'", out);
}

// The name of the prefecture that the national code gives.
const char* prefectureOfCode(int code) {
  for (const PrefectureNames& entry : prefectureNameTable()) {
    if (entry.code == code) {
      return entry.name.text.data();
    }
  }
  return "";
}

// A name from a table in the order of a menu, whose numbers (1 for the first entry) are
// taken as well: the regions and the kinds of line.
template <typename Entry, typename Value>
NameReading<Value> readMenuName(std::span<const Entry> table, Value Entry::*value, NameKind kind,
                                std::string_view text, bool suggest) {
  // A name written as the table writes it (nearly every one) is found without folding.
  for (const Entry& entry : table) {
    const bool spelled =
        std::any_of(entry.names.begin(), entry.names.end(),
                    [&](const Spelling& name) { return !name.empty() && name.spelledBy(text); });
    if (spelled || std::any_of(entry.romanized.begin(), entry.romanized.end(),
                               [&](const char* name) { return name != nullptr && text == name; })) {
      return found(entry.*value);
    }
  }
  std::optional<NameReading<Value>> unknown;
  for (const Encoding encoding : encodingsOf(text)) {
    const FoldedText key = nameKey(text, encoding);
    if (key.empty()) {
      return refused<Value>(kind, Cause::Empty);
    }
    if (const std::optional<int> number = numberIn(key.view())) {
      if (*number < 1 || *number > static_cast<int>(table.size())) {
        return refused<Value>(kind, Cause::NumberOutOfRange, *number);
      }
      return found(table[*number - 1].*value);
    }
    for (const Entry& entry : table) {
      const auto named = [&](const auto& names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const Spelling& name) { return isNamedBy(key, name, encoding); });
      };
      const bool romanized = std::any_of(entry.romanized.begin(), entry.romanized.end(),
                                         [&](const char* name) { return isNamedBy(key, name); });
      if (named(entry.names) || named(entry.readings) || romanized) {
        return found(entry.*value);
      }
    }
    if (!unknown) {
      unknown = refused<Value>(kind, Cause::Unknown);
      if (!suggest) {
        continue;
      }
      Suggestions suggestions(key.view(), encoding);
      for (const Entry& entry : table) {
        suggestions.offerJapanese(entry.names, entry.names[0].text.data());
        suggestions.offerJapanese(entry.readings, entry.names[0].text.data());
        suggestions.offerRomanized(entry.romanized);
      }
      suggestions.fill(unknown->fault);
    }
  }
  return *unknown;
}

// The reading of a prefecture's whole name: that of 都, 府 or 県 after its own.
std::optional<FoldedText> wholeReading(const PrefectureNames& entry, Encoding encoding) {
  struct Suffix {
    Spelling kanji;
    Spelling reading;
  };
  static constexpr Suffix Suffixes[] = {{SPELLING("都"), SPELLING("と")},
                                        {SPELLING("府"), SPELLING("ふ")},
                                        {SPELLING("県"), SPELLING("けん")}};
  const std::string_view name = entry.name.in(encoding);
  for (const Suffix& suffix : Suffixes) {
    const std::string_view kanji = suffix.kanji.in(encoding);
    if (name.size() > kanji.size() &&
        bytesAt(name, name.size() - kanji.size(), kanji.size()) == kanji) {
      FoldedText reading = nameKey(entry.reading, encoding);
      reading.append(nameKey(suffix.reading, encoding).view());
      return reading;
    }
  }
  return std::nullopt;
}

}  // namespace

NameReading<Prefecture> readPrefecture(std::string_view text, bool suggest) {
  constexpr NameKind Kind = NameKind::Prefecture;
  // A name written as the table writes it (nearly every one) is found without folding.
  for (const PrefectureNames& entry : prefectureNameTable()) {
    if (entry.name.spelledBy(text) || entry.shortName.spelledBy(text) || text == entry.romanized) {
      return found(entry.prefecture);
    }
  }
  std::optional<NameReading<Prefecture>> unknown;
  for (const Encoding encoding : encodingsOf(text)) {
    const FoldedText key = nameKey(text, encoding);
    if (key.empty()) {
      return refused<Prefecture>(Kind, Cause::Empty);
    }
    if (const std::optional<int> number = numberIn(key.view())) {
      return refused<Prefecture>(Kind, Cause::Number, *number);
    }
    for (const PrefectureNames& entry : prefectureNameTable()) {
      if (isNamedBy(key, entry.name, encoding) || isNamedBy(key, entry.shortName, encoding) ||
          isNamedBy(key, entry.reading, encoding) || isNamedBy(key, entry.romanized) ||
          wholeReading(entry, encoding) == key) {
        return found(entry.prefecture);
      }
    }
    if (!unknown) {
      unknown = refused<Prefecture>(Kind, Cause::Unknown);
      if (!suggest) {
        continue;
      }
      Suggestions suggestions(key.view(), encoding);
      for (const PrefectureNames& entry : prefectureNameTable()) {
        suggestions.offerJapanese(
            std::array<Spelling, 3>{entry.name, entry.shortName, entry.reading},
            entry.name.text.data());
        suggestions.offerRomanized(std::array<const char*, 1>{entry.romanized});
      }
      suggestions.fill(unknown->fault);
    }
  }
  return *unknown;
}

NameReading<Region> readRegion(std::string_view text, bool suggest) {
  return readMenuName(regionNameTable(), &RegionNames::region, NameKind::Region, text, suggest);
}

NameReading<DestinationKind> readLine(std::string_view text, bool suggest) {
  return readMenuName(lineNameTable(), &LineNames::line, NameKind::Line, text, suggest);
}

// The two texts play the same part: the count is the same either way round.
std::optional<int> nameChanges(std::string_view a,  // NOLINT(bugprone-easily-swappable-parameters)
                               std::string_view b) {
  const Characters first = charactersOf(a, TextsAreUtf8);
  const Characters second = charactersOf(b, TextsAreUtf8);
  if (!first.fits || !second.fits) {
    return std::nullopt;
  }
  return editDistance(first, second, TextsAreUtf8);
}

void printNameFault(std::FILE* out, const NameFault& fault, std::string_view text) {
  const FaultPhrases& phrases = FaultPhrasesOf[static_cast<int>(fault.kind)];
  switch (fault.cause) {
    case Cause::None:
      return;
    case Cause::Empty:
      std::fputs(phrases.empty, out);
      return;
    case Cause::Number:
      std::fputs("都道府県は番号ではなく名前で指定してください: ", out);
      printQuoted(out, text);
      if (const std::optional<Prefecture> listed = prefectureFromNumber(fault.number)) {
        std::fprintf(out, " は質問の一覧では%s、都道府県コードでは%sです", prefectureName(*listed),
                     prefectureOfCode(fault.number));
      }
      return;
    case Cause::NumberOutOfRange:
      std::fputs(phrases.numberOutOfRange, out);
      printQuoted(out, text);
      return;
    case Cause::Unknown:
      std::fputs(phrases.unknown, out);
      printQuoted(out, text);
      if (fault.suggestionCount > 0) {
        std::fputs(" (", out);
        for (int i = 0; i < fault.suggestionCount; ++i) {
          std::fprintf(out, "%s%s", i > 0 ? "、" : "", fault.suggestions[i]);
        }
        std::fputs("?)", out);
      } else if (phrases.listsChoices) {
        printLineChoices(out);
      }
      return;
  }
}

}  // namespace tarivo

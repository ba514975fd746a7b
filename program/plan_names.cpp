/*
 * Reads a plan name given in outside text. The text is converted to the program's encoding, folded
 * so that full-width ASCII and upper case compare equal, and split into words at blanks and '/'.
 * The first word naming a radio system and the first naming a company become filters. The
 * remaining words, joined without blanks, must equal a candidate's folded, blank-free name. If
 * nothing matches, the nearest names by nameChanges are offered instead. printPlanNameFault turns
 * each outcome other than Found into message lines.
 */
#include "program/plan_names.h"

#include <array>
#include <cstring>
#include <optional>

#include "answer_text/names.h"
#include "answer_text/outside_text.h"
#include "encodings/text_encoding.h"
#include "report/answer.h"
#include "report/text_width.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Room for a name as it is given, and for each of its words.
constexpr std::size_t TextRoom = 256;

// A text made comparable: full-width ASCII as ASCII, full-width blanks as blanks, letters in
// lower case.
class Folded {
 public:
  // `text` is in the encoding of the program's texts.
  explicit Folded(std::string_view text) {
    // Steps a whole character at a time, so the bytes of a multibyte character are either folded
    // together or copied unchanged.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = characterLength(text, at, TextsAreUtf8);
      const std::string_view character = bytesAt(text, at, length);
      if (const std::optional<char> ascii = halfWidth(character)) {
        put(lower(*ascii));
      } else {
        for (const char byte : character) {
          put(byte);
        }
      }
      at += length;
    }
  }

  std::string_view text() const { return {text_.data(), size_}; }
  bool fits() const { return fits_; }

 private:
  // Only ASCII letters change, so the bytes of multibyte characters pass through as they are.
  static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  // The ASCII character that a full-width one stands for, or a blank for a full-width blank;
  // an ASCII character as it is.
  static std::optional<char> halfWidth(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) {
      // A lone byte of 0x80 or more is not folded and is copied unchanged by the caller.
      return byte(0) < 0x80 ? std::optional<char>(character[0]) : std::nullopt;
    }
    if (TextsAreUtf8) {
      if (character == "\xe3\x80\x80") {
        return ' ';
      }
      // U+FF01..U+FF5E: EF BC 81..EF BC BF, EF BD 80..EF BD 9E.
      if (character.size() == 3 && byte(0) == 0xef && (byte(1) == 0xbc || byte(1) == 0xbd)) {
        // The second byte chooses the 64-code block from U+FF00. For example, EF BC A1 gives 0*64
        // + 0x21 = 0x21, so 'A' (0x41), and EF BD 9E gives 64 + 0x1e = 0x5e, so '~' (0x7e).
        const int code = (byte(1) - 0xbc) * 64 + (byte(2) - 0x80);  // from U+FF00
        if (code >= 0x01 && code <= 0x5e) {
          return static_cast<char>(code + 0x20);
        }
      }
      return std::nullopt;
    }
    // Shift-JIS: the full-width blank, punctuation, digits and letters.
    constexpr std::array<std::pair<unsigned, char>, 11> Marks = {{{0x8140, ' '},
                                                                  {0x8143, ','},
                                                                  {0x8144, '.'},
                                                                  {0x8146, ':'},
                                                                  {0x8149, '!'},
                                                                  {0x815e, '/'},
                                                                  {0x8169, '('},
                                                                  {0x816a, ')'},
                                                                  {0x817b, '+'},
                                                                  {0x817c, '-'},
                                                                  {0x8195, '&'}}};
    // The two bytes form one code. For example, 0x82 0x62 is 0x8262, which falls in the letter
    // range below and gives 'A' + 2 = 'C'.
    const unsigned code = byte(0) << 8u | byte(1);
    for (const auto& [full, ascii] : Marks) {
      if (code == full) {
        return ascii;
      }
    }
    // The ten codes 0x824f..0x8258 map to '0'..'9', and the two 26-code ranges below map to
    // 'A'..'Z' and 'a'..'z'.
    if (code >= 0x824f && code <= 0x8258) {
      return static_cast<char>('0' + (code - 0x824f));
    }
    if (code >= 0x8260 && code <= 0x8279) {
      return static_cast<char>('A' + (code - 0x8260));
    }
    if (code >= 0x8281 && code <= 0x829a) {
      return static_cast<char>('a' + (code - 0x8281));
    }
    return std::nullopt;
  }

  void put(char c) {
    // One byte is held back, so at most 255 bytes are kept. Later bytes are dropped and fits_
    // turns false, which readPlanName treats as Unknown instead of matching a cut-off name.
    if (size_ + 1 >= text_.size()) {
      fits_ = false;
      return;
    }
    text_[size_++] = c;
  }

  std::array<char, TextRoom> text_{};
  std::size_t size_ = 0;
  bool fits_ = true;
};

// The text without its blanks.
class WithoutBlanks {
 public:
  explicit WithoutBlanks(std::string_view text) {
    for (const char c : text) {
      // Its input is a Folded text of at most 255 bytes, so nothing is dropped here.
      if (c != ' ' && size_ + 1 < text_.size()) {
        text_[size_++] = c;
      }
    }
  }
  std::string_view text() const { return {text_.data(), size_}; }

 private:
  std::array<char, TextRoom> text_{};
  std::size_t size_ = 0;
};

bool sameWord(std::string_view word, const char* name) {
  // The listed or printed name gets the same folding as the given text and loses its blanks. For
  // example, "800MHz" and "８００ＭＨｚ" both become "800mhz". The word itself already has no blanks,
  // because wordsOf splits at them.
  const Folded folded(name);
  return word == WithoutBlanks(folded.text()).text();
}

std::optional<NetworkKind> radioSystemNamed(std::string_view word) {
  struct Word {
    const char* text;
    NetworkKind network;
  };
  constexpr Word Words[] = {{"800MHz", NetworkKind::Pdc800MHz},
                            {"1.5GHz", NetworkKind::Pdc1500MHz},
                            {"TACS", NetworkKind::AnalogTacs},
                            {"アナログ", NetworkKind::AnalogTacs},
                            {"cdmaOne", NetworkKind::CdmaOne}};
  for (const Word& entry : Words) {
    if (sameWord(word, entry.text)) {
      return entry.network;
    }
  }
  // Besides the words in the table, the name the report prints for each system is accepted too.
  for (const NetworkKind network : {NetworkKind::AnalogTacs, NetworkKind::Pdc800MHz,
                                    NetworkKind::Pdc1500MHz, NetworkKind::CdmaOne}) {
    if (sameWord(word, networkKindName(network))) {
      return network;
    }
  }
  return std::nullopt;
}

// The companies a word names: a set of groups, or one company by its name.
struct CompanyWord {
  // Indexed by the CompanyGroup value. A word may set more than one group and also name one
  // company.
  std::array<bool, GroupCount> groups{};
  std::optional<CompanyId> company;
};

std::optional<CompanyWord> companyNamed(std::string_view word, const CandidatePlans& plans) {
  struct Word {
    const char* text;
    CompanyGroup group;
  };
  using enum CompanyGroup;
  constexpr Word Words[] = {
      {"ドコモ", Docomo},
      {"NTTドコモ", Docomo},
      {"docomo", Docomo},
      {"セルラー", Cellular},
      {"cellular", Cellular},
      {"IDO", Ido},
      {"ツーカー", Tuka},
      {"tuka", Tuka},
      {"ジェイフォン", JphoneDigitalPhone},
      {"J-フォン", JphoneDigitalPhone},
      {"j-phone", JphoneDigitalPhone},
      {"jphone", JphoneDigitalPhone},
  };
  CompanyWord named;
  bool any = false;
  // Every entry is tried, with no stop at the first match, so each entry that reads as the word
  // adds its group.
  for (const Word& entry : Words) {
    if (sameWord(word, entry.text)) {
      named.groups[static_cast<int>(entry.group)] = true;
      // A J-Phone word admits plans of both J-Phone groups.
      if (entry.group == JphoneDigitalPhone) {
        named.groups[static_cast<int>(JphoneDigitalTuka)] = true;
      }
      any = true;
    }
  }
  // A company's printed name is checked against every candidate. Several plans of one company give
  // the same id, so repeats do no harm.
  for (const CandidatePlan& plan : plans) {
    if (sameWord(word, companyName(plan.plan.company))) {
      named.company = plan.plan.company;
      any = true;
    }
  }
  return any ? std::optional<CompanyWord>(named) : std::nullopt;
}

// The words of a name: those that name a radio system or a company, and the rest, which
// name the plan (joined without blanks).
struct NameWords {
  std::optional<NetworkKind> network;
  std::optional<CompanyWord> company;
  std::array<char, TextRoom> plan{};
  std::size_t planSize = 0;
  bool fits = true;

  std::string_view planText() const { return {plan.data(), planSize}; }

  // With a system given, the plan must use it. With a company word, the plan passes if its
  // company's group was named or the company itself was named.
  bool admits(const CandidatePlan& candidate) const {
    if (network && candidate.plan.network != *network) {
      return false;
    }
    if (company) {
      const bool byGroup = company->groups[static_cast<int>(groupOf(candidate.plan.company))];
      const bool byName = company->company == candidate.plan.company;
      if (!byGroup && !byName) {
        return false;
      }
    }
    return true;
  }
};

NameWords wordsOf(std::string_view folded, const CandidatePlans& plans) {
  NameWords words;
  std::size_t at = 0;
  while (at < folded.size()) {
    // Runs of blanks and '/' are skipped, so "ドコモ / 800MHz" gives two words.
    while (at < folded.size() && (folded[at] == ' ' || folded[at] == '/')) {
      ++at;
    }
    std::size_t end = at;
    // Advances by whole characters so that a multibyte character is never cut inside a word.
    while (end < folded.size() && folded[end] != ' ' && folded[end] != '/') {
      end += characterLength(folded, end, TextsAreUtf8);
    }
    const std::string_view word = bytesAt(folded, at, end - at);
    at = end;
    if (word.empty()) {
      continue;
    }
    // Only the first system word is taken as a filter. A later one is tried as a company and
    // otherwise joins the plan name.
    if (!words.network) {
      if (const std::optional<NetworkKind> network = radioSystemNamed(word)) {
        words.network = network;
        continue;
      }
    }
    if (!words.company) {
      if (std::optional<CompanyWord> company = companyNamed(word, plans)) {
        words.company = company;
        continue;
      }
    }
    // Plan words are put together with no separator, so "a b" reads as "ab", just as candidate
    // names lose their blanks. On overflow only this word stops; fits stays false and readPlanName
    // gives Unknown.
    for (const char c : word) {
      if (words.planSize + 1 >= words.plan.size()) {
        words.fits = false;
        break;
      }
      words.plan[words.planSize++] = c;
    }
  }
  return words;
}

// How many characters the text has.
int characterCount(std::string_view text) {
  int count = 0;
  // Counts characters rather than bytes, so a name of four two-byte characters counts 4 and not 8.
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at, TextsAreUtf8)) {
    ++count;
  }
  return count;
}

void printPlan(std::FILE* out, const CandidatePlan& plan) {
  char phrase[PlanPhraseSize];
  planPhrase(plan.plan.company, plan.plan.network, plan.name, nullptr, phrase, sizeof phrase);
  std::fputs(phrase, out);
}

}  // namespace

PlanNameReading readPlanName(std::string_view text, const CandidatePlans& plans) {
  PlanNameReading reading;
  char converted[TextRoom];
  // A text that cannot be converted is Unknown, with no suggestions.
  if (!convertOutsideText(text, converted, sizeof converted)) {
    reading.outcome = PlanNameReading::Outcome::Unknown;
    return reading;
  }
  const Folded folded(converted);
  const NameWords words = wordsOf(folded.text(), plans);
  if (!folded.fits() || !words.fits) {
    reading.outcome = PlanNameReading::Outcome::Unknown;
    return reading;
  }
  // Empty covers text that held only system or company words, as well as blank text.
  if (words.planSize == 0) {
    reading.outcome = PlanNameReading::Outcome::Empty;
    return reading;
  }
  // An exact match must pass the filters and equal the candidate's name folded the same way. The
  // positions are indices into plans.
  for (std::size_t plan = 0; plan < plans.size(); ++plan) {
    if (words.admits(plans[plan]) &&
        WithoutBlanks(Folded(plans[plan].name).text()).text() == words.planText()) {
      reading.plans.push_back(static_cast<int>(plan));
    }
  }
  if (reading.plans.size() == 1) {
    reading.outcome = PlanNameReading::Outcome::Found;
    reading.plan = reading.plans[0];
    return reading;
  }
  if (reading.plans.size() > 1) {
    reading.outcome = PlanNameReading::Outcome::Ambiguous;
    return reading;
  }
  // The closest names: a third of the letters, or half of the Japanese characters, may differ.
  reading.outcome = PlanNameReading::Outcome::Unknown;
  const int count = characterCount(words.planText());
  // Every character is one byte exactly when the character count equals the byte count.
  const bool ascii = count == static_cast<int>(words.planSize);
  // Worked through: 9 one-byte characters give 2 * (9 / 3) = 6; 4 multibyte characters give 2 * (4
  // / 2) = 4; 2 one-byte characters give 2 * max(1, 0) = 2.
  const int threshold = 2 * std::max(1, count / (ascii ? 3 : 2));
  // best starts one above the threshold, so with a threshold of 6 it starts at 7.
  int best = threshold + 1;
  for (std::size_t plan = 0; plan < plans.size(); ++plan) {
    if (!words.admits(plans[plan])) {
      continue;
    }
    const std::optional<int> changes =
        nameChanges(words.planText(), WithoutBlanks(Folded(plans[plan].name).text()).text());
    // Candidates for which nameChanges gives nothing, or that need more changes than best, are
    // skipped.
    if (!changes || *changes > best) {
      continue;
    }
    if (*changes < best) {
      best = *changes;
      // A strictly smaller count clears the earlier guesses, so plans holds only the candidates
      // tied at the lowest count.
      reading.plans = {};
    }
    // At most three guesses are kept, the first ones in candidate order.
    if (reading.plans.size() < 3) {
      reading.plans.push_back(static_cast<int>(plan));
    }
  }
  return reading;
}

void printPlanNameFault(std::FILE* out, const PlanNameReading& reading, const CandidatePlans& plans,
                        std::string_view text) {
  // Found prints nothing. The other outcomes begin where the caller's "tarivo: --current: " prefix
  // left off.
  switch (reading.outcome) {
    case PlanNameReading::Outcome::Found:
      return;
    case PlanNameReading::Outcome::Empty:
      std::fputs("プラン名がありません: '", out);
      printOutsideText(out, text);
      std::fputs("'\n", out);
      return;
    case PlanNameReading::Outcome::Unknown:
      std::fputs("この地域の会社にそのプランはありません: '", out);
      printOutsideText(out, text);
      std::fputs("'", out);
      // Guesses are printed in parentheses, separated by "、" and ending with "?)".
      if (!reading.plans.empty()) {
        std::fputs(" (", out);
        const char* separator = "";
        for (const int plan : reading.plans) {
          std::fputs(separator, out);
          printPlan(out, plans[plan]);
          separator = "、";
        }
        std::fputs("?)", out);
      }
      std::fputs("\n", out);
      return;
    case PlanNameReading::Outcome::Ambiguous:
      std::fputs("'", out);
      printOutsideText(out, text);
      // Prints the number of matching plans, then lists each one with its company and system, so
      // the person can see which words would tell them apart.
      std::fprintf(out, "' に当たるプランが%zu個あります。方式か会社も指定してください:\n",
                   reading.plans.size());
      for (const int plan : reading.plans) {
        std::fputs("  ", out);
        printPlan(out, plans[plan]);
        std::fputs("\n", out);
      }
      return;
  }
}

}  // namespace tarivo

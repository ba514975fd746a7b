/*
 * Reads the text given to --current as positions among the candidate plans, and writes why a text
 * named none or several. readPlanName converts the text to the program's encoding, keys it and
 * splits it into words at blanks and '/'. wordsOf takes out one radio system and one company,
 * trying two-word phrases before single words; the remaining words, joined, are the plan name. A
 * candidate is kept when NameWords admits it and namesPlan matches it; with no match, the closest
 * names by nameChanges become suggestions for printPlanNameFault.
 */
#include "answer_text/plan_names.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "answer_text/name_table.h"
#include "answer_text/names.h"
#include "answer_text/outside_text.h"
#include "encodings/text_encoding.h"
#include "tariff/registry.h"
#include "text/characters.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace tarivo {
namespace {

constexpr Encoding Texts = ProgramTextEncoding;

// The key of a name of the program's own texts.
FoldedText keyOf(std::string_view name) {
  return nameKey(name, Texts);
}

// The text without its blanks.
FoldedText withoutBlanks(std::string_view text) {
  // Only the ASCII blank is dropped, so a candidate's name printed with blanks compares equal to
  // the given words, which wordsOf joins with nothing between them.
  FoldedText joined;
  for (const char c : text) {
    if (c != ' ') {
      joined.push_back(c);
    }
  }
  return joined;
}

// The radio system a phrase (one word, or two joined by a blank) names, in any of its forms.
std::optional<NetworkKind> radioSystemNamed(std::string_view phrase) {
  // Returns the first of the four networks, in this order, whose name, short name or any other
  // form keys to the phrase. An empty form never matches.
  for (const NetworkKind network : {NetworkKind::AnalogTacs, NetworkKind::Pdc800MHz,
                                    NetworkKind::Pdc1500MHz, NetworkKind::CdmaOne}) {
    const NetworkForms& forms = networkForms(network);
    const auto names = [&](const Spelling& form) {
      return !form.empty() && keyOf(form.text).view() == phrase;
    };
    if (names(forms.name) || names(forms.shortName) ||
        std::any_of(forms.others.begin(), forms.others.end(), names)) {
      return network;
    }
  }
  return std::nullopt;
}

// The companies a phrase names: a set of groups, or one company by its name.
struct CompanyWord {
  std::array<bool, GroupCount> groups{};
  std::optional<CompanyId> company;
};

// Gathers every group the phrase names, from the word table (where one word may stand for several
// groups) and from the groups' own names. Among the candidates, the last whose company name keys
// to the phrase gives the company. Nothing when none of these name the phrase.
std::optional<CompanyWord> companyNamed(std::string_view phrase, const CandidatePlans& plans) {
  CompanyWord named;
  bool any = false;
  for (const GroupWords& entry : groupWordTable()) {
    for (const Spelling& word : entry.words) {
      if (word.empty() || keyOf(word.text).view() != phrase) {
        continue;
      }
      for (const std::optional<CompanyGroup> group : entry.groups) {
        if (group) {
          named.groups[static_cast<std::size_t>(index(*group))] = true;
          any = true;
        }
      }
    }
  }
  for (const CompanyGroup group : allGroups()) {
    if (keyOf(groupName(group)).view() == phrase) {
      named.groups[static_cast<std::size_t>(index(group))] = true;
      any = true;
    }
  }
  for (const CandidatePlan& plan : plans) {
    if (keyOf(companyName(plan.plan.company)).view() == phrase) {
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
  FoldedText plan;

  // A candidate passes when no network was named or it runs on that one, and when no company word
  // was named or its group was named or it is the company named; a group word so admits every
  // company of the group.
  bool admits(const CandidatePlan& candidate) const {
    if (network && candidate.plan.network != *network) {
      return false;
    }
    if (company) {
      const bool byGroup =
          company->groups[static_cast<std::size_t>(index(groupOf(candidate.plan.company)))];
      const bool byName = company->company == candidate.plan.company;
      if (!byGroup && !byName) {
        return false;
      }
    }
    return true;
  }
};

// The words of a key, split at blanks and '/'; nothing when there are too many to look at.
std::optional<FixedList<std::string_view, 32>> splitWords(std::string_view key) {
  // A 33rd word gives nothing, and readPlanName then reads the text as Unknown. Runs of separators
  // are skipped, so no empty words are kept.
  FixedList<std::string_view, 32> words;
  std::size_t at = 0;
  while (at < key.size()) {
    while (at < key.size() && (key[at] == ' ' || key[at] == '/')) {
      ++at;
    }
    std::size_t end = at;
    while (end < key.size() && key[end] != ' ' && key[end] != '/') {
      end += characterLength(key, end, Texts);
    }
    if (end > at) {
      if (words.size() == FixedList<std::string_view, 32>::capacity()) {
        return std::nullopt;
      }
      words.push_back(bytesAt(key, at, end - at));
    }
    at = end;
  }
  return words;
}

NameWords wordsOf(const FixedList<std::string_view, 32>& words, const CandidatePlans& plans) {
  NameWords named;
  for (std::size_t at = 0; at < words.size();) {
    // A phrase of two words first (アナログ TACS), then of one.
    bool taken = false;
    // Two words are tried before one; at the last word, the pair is skipped. A phrase naming both
    // a radio system and a company counts as the radio system. Only the first network and the
    // first company are taken; a later one falls into the plan name. Example: 'docomo/800 長得'
    // gives company docomo, network 800 and plan 長得.
    for (std::size_t count = 2; count >= 1 && !taken; --count) {
      if (at + count > words.size()) {
        continue;
      }
      FoldedText phrase(words[at]);
      if (count == 2) {
        phrase.push_back(' ');
        phrase.append(words[at + 1]);
      }
      if (!named.network) {
        if (const std::optional<NetworkKind> network = radioSystemNamed(phrase.view())) {
          named.network = network;
          at += count;
          taken = true;
          continue;
        }
      }
      if (!named.company) {
        if (std::optional<CompanyWord> company = companyNamed(phrase.view(), plans)) {
          named.company = company;
          at += count;
          taken = true;
        }
      }
    }
    if (!taken) {
      named.plan.append(words[at]);
      ++at;
    }
  }
  return named;
}

// True when the plan's name, as the key of the words given, names the candidate: its name
// without blanks, or without its closing プラン.
bool namesPlan(std::string_view plan, const CandidatePlan& candidate) {
  // Example: a candidate named 長得プラン matches 長得 as well as itself. The size checks keep a plan as
  // long as プラン alone from matching.
  const FoldedText name = withoutBlanks(keyOf(candidate.name).view());
  if (plan == name.view()) {
    return true;
  }
  const FoldedText closing = keyOf(SPELLING("プラン").text);
  return name.size() > closing.size() && plan.size() + closing.size() == name.size() &&
         bytesAt(name.view(), plan.size(), closing.size()) == closing.view() &&
         bytesAt(name.view(), 0, plan.size()) == plan;
}

void printPlan(std::FILE* out, const CandidatePlan& plan) {
  char phrase[PlanPhraseSize];
  planPhrase(plan.plan.company, plan.plan.network, plan.name, nullptr, phrase, sizeof phrase);
  std::fputs(phrase, out);
}

}  // namespace

PlanNameReading readPlanName(std::string_view text, const CandidatePlans& plans) {
  PlanNameReading reading;
  // A text too long to convert, key or split reads as Unknown with no suggestions.
  char converted[FoldedText::capacity() / 2];
  if (!convertOutsideText(text, converted, sizeof converted)) {
    reading.outcome = PlanNameReading::Outcome::Unknown;
    return reading;
  }
  const FoldedText key = keyOf(converted);
  const std::optional<FixedList<std::string_view, 32>> split = splitWords(key.view());
  if (!key.fits() || !split) {
    reading.outcome = PlanNameReading::Outcome::Unknown;
    return reading;
  }
  const NameWords words = wordsOf(*split, plans);
  if (!words.plan.fits()) {
    reading.outcome = PlanNameReading::Outcome::Unknown;
    return reading;
  }
  // Every word named a radio system or company, or none was given.
  if (words.plan.empty()) {
    reading.outcome = PlanNameReading::Outcome::Empty;
    return reading;
  }
  // The name as given; else, where it ends in parentheses, without them: a row's label, as
  // the charts and the rankings print one after the plan ((近距離)).
  std::string_view name = words.plan.view();
  // At most two tries: the name as given, then, if nothing matched and it ends in ')' with a '('
  // past its first byte, the part before the last '('. Example: 長得(近距離) matches nothing, then 長得
  // does.
  for (int tries = 0; tries < 2 && reading.plans.empty(); ++tries) {
    for (std::size_t plan = 0; plan < plans.size(); ++plan) {
      if (words.admits(plans[plan]) && namesPlan(name, plans[plan])) {
        reading.plans.push_back(static_cast<int>(plan));
      }
    }
    const std::size_t open = name.rfind('(');
    if (name.empty() || name.back() != ')' || open == std::string_view::npos || open == 0) {
      break;
    }
    name = bytesAt(name, 0, open);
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
  // A name of only one-byte characters counts as letters. The threshold is in nameChanges' units,
  // two per changed character: 'nagatoku', 8 letters, gives 2 * (8 / 3) = 4; 長得 gives 2 * max(1, 2
  // / 2) = 2.
  const auto count = static_cast<int>(characterCount(words.plan.view(), Texts));
  const bool ascii = count == static_cast<int>(words.plan.size());
  const int threshold = 2 * std::max(1, count / (ascii ? 3 : 2));
  // best starts just past the threshold and falls to the fewest changes seen; a closer candidate
  // clears the suggestions, and an equally close one joins them while fewer than three are held,
  // in the candidates' order.
  int best = threshold + 1;
  for (std::size_t plan = 0; plan < plans.size(); ++plan) {
    if (!words.admits(plans[plan])) {
      continue;
    }
    const std::optional<int> changes =
        nameChanges(words.plan.view(), withoutBlanks(keyOf(plans[plan].name).view()).view());
    if (!changes || *changes > best) {
      continue;
    }
    if (*changes < best) {
      best = *changes;
      reading.plans = {};
    }
    if (reading.plans.size() < 3) {
      reading.plans.push_back(static_cast<int>(plan));
    }
  }
  return reading;
}

void printPlanNameFault(std::FILE* out, const PlanNameReading& reading, const CandidatePlans& plans,
                        std::string_view text) {
  // Each fault here ends with its own line end; Ambiguous adds one indented line per plan after
  // its heading.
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

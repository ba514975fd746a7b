// The company registry of the tariff data library: the thirty operating companies with
// their groups, service areas and radio systems, the companies that operate in each
// prefecture, and the display names of groups and radio systems. Pure lookups into constant
// tables; no argument is range-checked. The lookups of companies are evaluated when the
// program is built too, where the capacities of the lists are checked against the tables.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "encodings/spelling.h"
#include "tariff/prefecture_set.h"
#include "tariff/registry_tables.h"
#include "tariff/types.h"

namespace tarivo {

// The group's name, as the report's rows name it (NTTドコモ, J-フォン(旧デジタルホン)); the
// spelling holds it in both encodings too, for reading it from outside (a log's
// called_group).
const char* groupName(CompanyGroup group);
const Spelling& groupSpelling(CompanyGroup group);

// Every form of a radio system's name: as the report's heading prints it, as the rankings,
// the bills and the answers print it, and the shorter ones people write. The readers of plan
// names take all of them (answer_text/plan_names.h).
struct NetworkForms {
  NetworkKind network;
  Spelling name;                   // 800MHzデジタル(PDC), アナログ TACS
  Spelling shortName;              // 800MHz, TACS
  std::array<Spelling, 2> others;  // 800, アナログ; the slots left over are empty
};
const NetworkForms& networkForms(NetworkKind network);

const char* networkKindName(NetworkKind network);
// The radio system in a few letters, as it is known: TACS, 800MHz, 1.5GHz, cdmaOne.
const char* shortNetworkName(NetworkKind network);

// Writes "NTTドコモ(中央) 800MHz プランA" into `text`, and " (近距離)" after it where a row
// label is given: the plan as the answers and the bills name it.
void planPhrase(CompanyId company, NetworkKind network, const char* plan, const char* row,
                char* text, std::size_t size);

// Room for any plan phrase.
constexpr std::size_t PlanPhraseSize = 256;
constexpr CompanyGroup groupOf(CompanyId company) {
  return registry::Companies[index(company)].group;
}
constexpr const char* companyName(CompanyId company) {
  return registry::Companies[index(company)].name;
}

// The companies operating in the prefecture (those whose service area holds it), in
// ascending order, at most one per group.
constexpr const CompanyList& companiesInPrefecture(Prefecture prefecture) {
  return registry::CompaniesInPrefecture[index(prefecture)];
}

// The prefectures that the company serves itself.
constexpr PrefectureSet serviceArea(CompanyId company) {
  return registry::Companies[index(company)].serviceArea;
}

// True when the prefecture lies in the company's own service area.
constexpr bool inServiceArea(CompanyId company, Prefecture prefecture) {
  return registry::Companies[index(company)].serviceArea.contains(prefecture);
}

// The company of the group that operates in the prefecture, or nothing when the group has
// none there.
constexpr std::optional<CompanyId> groupCompanyInPrefecture(CompanyGroup group,
                                                            Prefecture prefecture) {
  return registry::GroupCompanyIn[index(group)][index(prefecture)];
}

// The radio systems the company offers, in the order the report lists them.
constexpr const NetworkKinds& networkKindsOf(CompanyId company) {
  return registry::Companies[index(company)].networkKinds;
}

// True when the company offers the radio system (one of networkKindsOf), in one lookup.
constexpr bool offers(CompanyId company, NetworkKind network) {
  return (registry::NetworkBits[index(company)] & (1U << index(network))) != 0;
}

}  // namespace tarivo

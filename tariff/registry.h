// The company registry of the tariff data library: the thirty operating companies with
// their groups, service areas and radio systems, the companies that operate in each
// prefecture, and the display names of groups and radio systems. Pure lookups into constant
// tables; no argument is range-checked. The lookups of companies are evaluated when the
// program is built too, where the capacities of the lists are checked against the tables.
#pragma once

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
const char* networkKindName(NetworkKind network);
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

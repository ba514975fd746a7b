// The company registry of the tariff data library: the thirty operating companies with
// their groups, service areas and radio systems, the companies that operate in each
// prefecture, and the display names of groups and radio systems. Pure lookups into constant
// tables; no argument is range-checked.
#pragma once

#include <optional>

#include "encodings/spelling.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo {

// The group's name, as the report's rows name it (NTTドコモ, J-フォン(旧デジタルホン)); the
// spelling holds it in both encodings too, for reading it from outside (a log's
// called_group).
const char* groupName(CompanyGroup group);
const Spelling& groupSpelling(CompanyGroup group);
const char* networkKindName(NetworkKind network);
CompanyGroup groupOf(CompanyId company);
const char* companyName(CompanyId company);

// The companies operating in the prefecture (those whose service area holds it), in
// ascending order, at most one per group.
const CompanyList& companiesInPrefecture(Prefecture prefecture);

// The prefectures that the company serves itself.
PrefectureSet serviceArea(CompanyId company);

// True when the prefecture lies in the company's own service area.
bool inServiceArea(CompanyId company, Prefecture prefecture);

// The company of the group that operates in the prefecture, or nothing when the group has
// none there.
std::optional<CompanyId> groupCompanyInPrefecture(CompanyGroup group, Prefecture prefecture);

// The radio systems the company offers, in the order the report lists them.
const NetworkKinds& networkKindsOf(CompanyId company);

// True when the company offers the radio system (one of networkKindsOf), in one lookup.
bool offers(CompanyId company, NetworkKind network);

}  // namespace tarivo

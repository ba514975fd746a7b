// The company registry of the tariff data library: the thirty operating companies with
// their groups, service areas and radio systems, the companies that operate in each
// prefecture, the display names of groups and radio systems, and the data stamps of the
// library's modules. Pure lookups into constant tables; no argument is range-checked.
#pragma once

#include "tariff/id_list.h"
#include "tariff/types.h"

namespace tarivo {

// The data stamp of the registry's own (common) module.
constexpr DataDate CommonDataDate = 19990808;

const char* groupName(CompanyGroup group);
const char* networkKindName(NetworkKind network);
CompanyGroup groupOf(CompanyId company);
const char* companyName(CompanyId company);

// The companies operating in the prefecture, in ascending order, at most one per group.
IdList companiesInPrefecture(Prefecture prefecture);

// The prefectures that the company serves itself.
IdList serviceArea(CompanyId company);

// The radio systems the company offers, in the order the report lists them.
IdList networkKindsOf(CompanyId company);

// The newest data stamp of the common module and the four engine modules.
DataDate newestDataDate();

}  // namespace tarivo

// The company registry of the tariff data library: the thirty operating companies with
// their groups, service areas and radio systems, the companies that operate in each
// prefecture, and the display names of groups and radio systems. Pure lookups into constant
// tables; no argument is range-checked.
#pragma once

#include "tariff/id_list.h"
#include "tariff/types.h"

namespace tarivo {

const char* groupName(CompanyGroup group);
const char* networkKindName(NetworkKind network);
CompanyGroup groupOf(CompanyId company);
const char* companyName(CompanyId company);

// The companies operating in the prefecture, in ascending order, at most one per group.
IdList companiesInPrefecture(Prefecture prefecture);

// The prefectures that the company serves itself.
IdList serviceArea(CompanyId company);

// True when the prefecture lies in the company's own service area.
bool inServiceArea(CompanyId company, Prefecture prefecture);

// The company of the group that operates in the prefecture (the first of the group in the
// prefecture's list of companies), or -1 when there is none.
CompanyId groupCompanyInPrefecture(CompanyGroup group, Prefecture prefecture);

// The radio systems the company offers, in the order the report lists them.
IdList networkKindsOf(CompanyId company);

}  // namespace tarivo

// Service areas and roaming: which company carries a subscriber's call in a prefecture (a
// sister company of the same group, groupCompanyInPrefecture of the registry, or the roaming
// partners of another group), the radio systems two companies have in common, and how far a
// called prefecture lies from the company that carries the call.
#pragma once

#include "tariff/id_list.h"
#include "tariff/identifiers.h"
#include "tariff/prefecture_set.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// The companies of other groups on whose networks the subscriber's calls are placed in the
// calling prefecture; empty exactly where the subscriber's group has a company there.
IdList roamingPartners(CompanyId subscriber, Prefecture calling);

// The company's radio systems that the partner offers too, in the company's order. The list
// lives in a shared buffer that the next call overwrites.
IdList commonNetworkKinds(CompanyId company, CompanyId partner);

// AreaOwn when the called prefecture is in the serving company's own service area, else
// AreaAdjacent when it is among the prefectures adjacent to it, else AreaOther.
AreaClass classifyArea(CompanyId serving, Prefecture called, PrefectureSet adjacent);

}  // namespace tarivo

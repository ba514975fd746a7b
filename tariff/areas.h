// Service areas and roaming: which company carries a subscriber's call in a prefecture (a
// sister company of the same group, groupCompanyInPrefecture of the registry, or the roaming
// partners of another group), the radio systems two companies have in common, and how far a
// called prefecture lies from the company that carries the call.
#pragma once

#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo {

// The roaming partners of a subscriber in a prefecture: at most one per other group.
using Partners = FixedList<CompanyId, 2>;

// The companies of other groups on whose networks the subscriber's calls are placed in the
// calling prefecture, in order; empty exactly where the subscriber's group has a company
// there.
const Partners& roamingPartners(CompanyId subscriber, Prefecture calling);

// The company's radio systems that the partner offers too, in the company's order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): named company, then partner
NetworkKinds commonNetworkKinds(CompanyId company, CompanyId partner);

// AreaClass::Own when the called prefecture is in the serving company's own service area,
// else AreaClass::Adjacent when it is among the prefectures adjacent to it, else
// AreaClass::Other.
AreaClass classifyArea(CompanyId serving, Prefecture called, PrefectureSet adjacent);

}  // namespace tarivo

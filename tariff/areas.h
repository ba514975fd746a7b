// Service areas and roaming: which company carries a subscriber's call in a prefecture (a
// sister company of the same group, groupCompanyInPrefecture of the registry, or the roaming
// partners of another group), the radio systems two companies have in common, and how far a
// called prefecture lies from the company that carries the call.
#pragma once

#include "tariff/prefecture_set.h"
#include "tariff/registry.h"
#include "tariff/roaming_tables.h"
#include "tariff/types.h"

namespace tarivo {

// The companies of other groups on whose networks the subscriber's calls are placed in the
// calling prefecture, in order; empty exactly where the subscriber's group has a company
// there.
constexpr const Partners& roamingPartners(CompanyId subscriber, Prefecture calling) {
  if (groupOf(subscriber) == CompanyGroup::Docomo) {
    return roaming::NoPartners;
  }
  return roaming::PartnersOf[roaming::roamerOf(subscriber)][roaming::RoamingAreaOf[index(calling)]];
}

// The company's radio systems that the partner offers too, in the company's order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): named company, then partner
constexpr NetworkKinds commonNetworkKinds(CompanyId company, CompanyId partner) {
  NetworkKinds common;
  for (const NetworkKind own : networkKindsOf(company)) {
    if (offers(partner, own)) {
      common.push_back(own);
    }
  }
  return common;
}

// AreaClass::Own when the called prefecture is in the serving company's own service area,
// else AreaClass::Adjacent when it is among the prefectures adjacent to it, else
// AreaClass::Other.
constexpr AreaClass classifyArea(CompanyId serving, Prefecture called, PrefectureSet adjacent) {
  if (inServiceArea(serving, called)) {
    return AreaClass::Own;
  }
  if (adjacent.contains(called)) {
    return AreaClass::Adjacent;
  }
  return AreaClass::Other;
}

}  // namespace tarivo

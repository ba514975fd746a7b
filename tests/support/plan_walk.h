// Walks every plan that the report prices: each company, calling prefecture and block (the
// company's own, or one per roaming partner), each radio system of the block and each plan
// of its list, as printReport asks for them.
#pragma once

#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo::support {

struct PricedPlan {
  Prefecture calling;
  Plan plan;  // its partner is -1 in the company's own block
};

// Calls visit(const PricedPlan&) for every plan of every block, and noPlans(company,
// network) for a radio system without a plan list.
template <typename Visit, typename NoPlans>
void forEachPricedPlan(Visit visit, NoPlans noPlans) {
  for (CompanyId company = 0; company < CompanyCount; ++company) {
    for (Prefecture calling = 0; calling < PrefectureCount; ++calling) {
      const auto walkBlock = [&](IdList networks, CompanyId partner) {
        for (NetworkKind network : networks) {
          const PlanNameList plans = planNames(company, network);
          if (plans == nullptr) {
            noPlans(company, network);
            continue;
          }
          for (int index = 0; plans[index] != nullptr; ++index) {
            visit(PricedPlan{calling, {company, network, index, partner}});
          }
        }
      };
      const IdList partners = roamingPartners(company, calling);
      if (partners.empty()) {
        walkBlock(networkKindsOf(company), -1);
      }
      for (CompanyId partner : partners) {
        walkBlock(commonNetworkKinds(company, partner), partner);
      }
    }
  }
}

}  // namespace tarivo::support

// Every plan that a report can price, for every company and calling prefecture, whatever
// the region: the blocks, radio systems and plans of the tariff library's walk, taken
// without pricing them.
#pragma once

#include "tariff/plan_walk.h"

namespace tarivo::support {

struct PricedPlan {
  Prefecture calling;
  Plan plan;  // without a partner in the company's own block
};

// Calls visit(const PricedPlan&) for every plan of every block, and noPlans(company,
// network) for a radio system without a plan list.
template <typename Visit, typename NoPlans>
void forEachPricedPlan(Visit visit, NoPlans noPlans) {
  for (const CompanyId company : allCompanies()) {
    for (const Prefecture calling : allPrefectures()) {
      for (const Block& block : blocksOf(company, calling)) {
        for (const NetworkKind network : radioSystemsOf(block)) {
          const std::optional<PlanList> plans = plansOf(block, network);
          if (!plans) {
            noPlans(company, network);
            continue;
          }
          for (const ListedPlan& listed : *plans) {
            visit(PricedPlan{calling, listed.plan});
          }
        }
      }
    }
  }
}

}  // namespace tarivo::support

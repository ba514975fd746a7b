/*
 * Finds a region's companies through its representative prefecture, and turns a radio system's
 * plan names into listed plans that carry the block's roaming partner.
 */
#include "tariff/plan_walk.h"

namespace tarivo {

const CompanyList& companiesOf(Region region) {
  return companiesInPrefecture(representativePrefecture(region));
}

std::optional<PlanList> plansOf(const Block& block, NetworkKind network) {
  const std::optional<PlanNameList> names = planNames(block.company, network);
  if (!names) {
    return std::nullopt;
  }
  PlanList plans;
  for (int index = 0; index < static_cast<int>(names->size()); ++index) {
    const Plan plan = {block.company, network, index, block.partner};
    const std::optional<PlanFee> fee = planFee(plan);
    // A single name without a fee drops the whole list, so the walk reports no plans rather than
    // part of a list.
    if (!fee) {
      return std::nullopt;
    }
    plans.push_back({plan, (*names)[index], *fee});
  }
  return plans;
}

}  // namespace tarivo

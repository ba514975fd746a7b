#include "tariff/plan_walk.h"

namespace tarivo {

const CompanyList& companiesOf(Region region) {
  return companiesInPrefecture(representativePrefecture(region));
}

Blocks blocksOf(CompanyId company, Prefecture calling) {
  const Partners& partners = roamingPartners(company, calling);
  Blocks blocks;
  if (partners.empty()) {
    // The company's own block; a sister company may carry the call.
    std::optional<CompanyId> serving = groupCompanyInPrefecture(groupOf(company), calling);
    if (serving == company) {
      serving.reset();
    }
    blocks.push_back({company, serving, std::nullopt});
    return blocks;
  }
  for (const CompanyId partner : partners) {
    blocks.push_back({company, std::nullopt, partner});
  }
  return blocks;
}

NetworkKinds radioSystemsOf(const Block& block) {
  return block.partner ? commonNetworkKinds(block.company, *block.partner)
                       : networkKindsOf(block.company);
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
    if (!fee) {
      return std::nullopt;
    }
    plans.push_back({plan, (*names)[index], *fee});
  }
  return plans;
}

}  // namespace tarivo

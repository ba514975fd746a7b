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

PlanList::PlanList(PlanNameList names, const Block& block, NetworkKind network)
    : names_(names),
      size_(static_cast<int>(names.size())),
      company_(block.company),
      network_(network),
      partner_(block.partner) {}

std::optional<PlanList> plansOf(const Block& block, NetworkKind network) {
  const std::optional<PlanNameList> names = planNames(block.company, network);
  if (!names) {
    return std::nullopt;
  }
  return PlanList(*names, block, network);
}

}  // namespace tarivo

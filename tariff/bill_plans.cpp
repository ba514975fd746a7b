/*
 * Builds what chargeOnPlan takes: the region's candidate plans, the band each table format gives a
 * call's start minute, and the carriers through which a plan prices a call in a prefecture, each
 * with its pricer. carrierChargesOf keeps the order of carriersOf, so the two lists line up entry
 * for entry.
 */
#include "tariff/bill_plans.h"

#include "tariff/charge.h"
#include "tariff/plan_counts.h"
#include "tariff/registry.h"

namespace tarivo {

// candidatePlans pushes into a list that holds only MostCandidatePlans entries, so the largest
// plan count is checked against it when the program is built.
static_assert(mostPlansOfAPrefecture() <= MostCandidatePlans,
              "the candidate plans of a region fit in their list");

CandidatePlans candidatePlans(Region region) {
  CandidatePlans plans;
  for (const CompanyId company : companiesOf(region)) {
    // The company alone, with its optional fields empty, asks for the subscriber's own plan list.
    const Block own = {company, std::nullopt, std::nullopt};
    for (const NetworkKind network : networkKindsOf(company)) {
      const std::optional<PlanList> list = plansOf(own, network);
      // A radio system with no plan list adds nothing.
      if (!list) {
        continue;
      }
      for (const ListedPlan& listed : *list) {
        plans.push_back(listed);
      }
    }
  }
  return plans;
}

StartBands startBands(DayKind day, int minuteOfDay) {
  StartBands bands{};
  for (int format = 0; format < TableFormatCount; ++format) {
    bands[format] = bandAt(static_cast<TableFormat>(format), day, minuteOfDay);
  }
  return bands;
}

Carriers carriersOf(const Plan& plan, Prefecture calling) {
  Carriers carriers;
  for (const Block& block : blocksOf(plan.company, calling)) {
    // Only blocks that offer the plan's radio system become carriers, kept in blocksOf's order.
    if (radioSystemsOf(block).contains(plan.network)) {
      carriers.push_back(block.partner);
    }
  }
  return carriers;
}

CarrierCharges carrierChargesOf(const Plan& plan, Prefecture calling) {
  CarrierCharges charges;
  for (const std::optional<CompanyId>& partner : carriersOf(plan, calling)) {
    // A copy per carrier, so the plan passed in keeps its own partner.
    Plan carried = plan;
    carried.partner = partner;
    charges.push_back(PlanCharges(carried));
  }
  return charges;
}

}  // namespace tarivo

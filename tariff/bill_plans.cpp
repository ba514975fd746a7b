#include "tariff/bill_plans.h"

#include <algorithm>

#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {
CandidatePlans candidatePlans(Region region) {
  CandidatePlans plans;
  for (const CompanyId company : companiesOf(region)) {
    const Block own = {company, std::nullopt, std::nullopt};
    for (const NetworkKind network : networkKindsOf(company)) {
      const std::optional<PlanList> list = plansOf(own, network);
      if (!list) {
        continue;
      }
      for (int index = 0; index < list->size(); ++index) {
        const Plan plan = list->plan(index);
        plans.push_back({plan, list->name(index), planFee(plan).value_or(PlanFee{0, 0})});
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
    if (radioSystemsOf(block).contains(plan.network)) {
      carriers.push_back(block.partner);
    }
  }
  return carriers;
}

std::optional<CallCharge> chargeOnPlan(const CandidatePlan& candidate, const LoggedCall& call,
                                       const Carriers& carriers, const StartBands& bands) {
  CallCharge cheapest;
  bool carried = false;
  std::int32_t lowest = 0;  // the least any carrier may really charge
  for (const std::optional<CompanyId>& partner : carriers) {
    Plan plan = candidate.plan;
    plan.partner = partner;
    const ChargeResult result = computeCharge(call.call, plan);
    if (result.status != ChargeStatus::Charged) {
      continue;  // out of area there, or no tariff for it
    }
    const LineCharge charge = lineCharge(result, call.line, bands[index(result.tableFormat)]);
    if (!carried || charge.yen < cheapest.yen) {
      cheapest.yen = charge.yen;
      cheapest.notInAllowance = result.notInAllowance;
      cheapest.dailyBasicCharge = result.dailyBasicCharge;
      cheapest.partner = partner;
    }
    lowest = carried ? std::min(lowest, charge.lowest) : charge.lowest;
    carried = true;
  }
  if (!carried) {
    return std::nullopt;
  }
  // The call may cost less than the charge taken where some carrier, or the row the log
  // does not pick, may charge less.
  cheapest.upperBound = lowest < cheapest.yen;
  return cheapest;
}

std::optional<CallCharge> chargeOnPlan(const CandidatePlan& plan, const LoggedCall& call) {
  return chargeOnPlan(plan, call, carriersOf(plan.plan, call.call.calling),
                      startBands(call.start.dayKind(), call.start.minuteOfDay()));
}

}  // namespace tarivo

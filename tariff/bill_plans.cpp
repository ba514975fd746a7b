#include "tariff/bill_plans.h"

#include <algorithm>

#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// The charge of a call to the line in the band: the row's, or those of the two rows that the
// line's detail picks from (the first where it names the first). The rows are those that
// rowsForLine gives for the line, read in place.
LineCharge pickedCharge(std::int32_t first, std::optional<std::int32_t> second,
                        std::optional<bool> firstPicked) {
  if (!second) {
    return {first, first};
  }
  if (firstPicked) {
    const std::int32_t yen = *firstPicked ? first : *second;
    return {yen, yen};
  }
  return {std::max(first, *second), std::min(first, *second)};
}

template <typename Detail>
std::optional<bool> isDetail(const std::optional<Detail>& given, Detail first) {
  if (!given) {
    return std::nullopt;
  }
  return *given == first;
}

}  // namespace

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

LineCharge lineCharge(const ChargeResult& result, const CalledLine& line, TimeBand band) {
  const int at = index(band);
  switch (line.kind) {
    case DestinationKind::Fixed:
      if (result.shortDistanceRow) {
        return pickedCharge((*result.shortDistanceRow)[at], result.fixedRow[at],
                            isDetail(line.distance, Distance::Short));
      }
      return pickedCharge(result.fixedRow[at], std::nullopt, std::nullopt);
    case DestinationKind::Mobile:
      if (result.sameGroupMobile) {
        return pickedCharge(result.sameGroupMobile->row[at], result.otherMobileRow[at],
                            isDetail(line.group, result.sameGroupMobile->group));
      }
      return pickedCharge(result.otherMobileRow[at], std::nullopt, std::nullopt);
    case DestinationKind::Phs:
      if (result.ownNetworkPhsRow) {
        return pickedCharge(result.phsRow[at], (*result.ownNetworkPhsRow)[at],
                            isDetail(line.phsNetwork, PhsNetwork::Dependent));
      }
      return pickedCharge(result.phsRow[at], std::nullopt, std::nullopt);
  }
  return {0, 0};
}

std::optional<CallCharge> chargeOnPlan(const CandidatePlan& candidate, const LoggedCall& call,
                                       const Carriers& carriers, const StartBands& bands) {
  if (carriers.size() == 1) {
    // The common case: the company's own network, or a single partner.
    Plan plan = candidate.plan;
    plan.partner = carriers.front();
    const ChargeResult result = computeCharge(call.call, plan);
    if (result.status != ChargeStatus::Charged) {
      return std::nullopt;
    }
    const LineCharge charge = lineCharge(result, call.line, bands[index(result.tableFormat)]);
    return CallCharge{charge.yen, result.notInAllowance, result.dailyBasicCharge,
                      charge.lowest < charge.yen, plan.partner};
  }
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

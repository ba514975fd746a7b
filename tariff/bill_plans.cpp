#include "tariff/bill_plans.h"

#include <algorithm>

#include "tariff/charge.h"
#include "tariff/line_rows.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Which of two split rows the line's details pick: 0 for the first, 1 for the second;
// nothing when the log does not say.
std::optional<int> pickedRow(const LineRow& first, const CalledLine& line) {
  switch (first.kind) {
    case RowKind::ShortDistance:
      if (line.distance) {
        return *line.distance == Distance::Short ? 0 : 1;
      }
      return std::nullopt;
    case RowKind::SameGroupMobile:
      if (line.group) {
        return *line.group == first.group ? 0 : 1;
      }
      return std::nullopt;
    case RowKind::DependentNetworkPhs:
      if (line.phsNetwork) {
        return *line.phsNetwork == PhsNetwork::Dependent ? 0 : 1;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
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

StartBands startBands(const Moment& start) {
  StartBands bands{};
  for (int format = 0; format < TableFormatCount; ++format) {
    bands[format] = bandAt(static_cast<TableFormat>(format), start.dayKind(), start.minuteOfDay());
  }
  return bands;
}

LineCharge lineCharge(const ChargeResult& result, const CalledLine& line, TimeBand band) {
  const LineRows rows = rowsForLine(result, line.kind);
  const std::int32_t first = rows[0].yen[index(band)];
  if (rows.size() == 1) {
    return {first, first};
  }
  const std::int32_t second = rows[1].yen[index(band)];
  if (const std::optional<int> picked = pickedRow(rows[0], line)) {
    const std::int32_t yen = *picked == 0 ? first : second;
    return {yen, yen};
  }
  return {std::max(first, second), std::min(first, second)};
}

std::optional<CallCharge> chargeOnPlan(const CandidatePlan& candidate, const LoggedCall& call,
                                       const Blocks& blocks, const StartBands& bands) {
  std::optional<CallCharge> cheapest;
  std::int32_t lowest = 0;  // the least any partner may really charge
  for (const Block& block : blocks) {
    if (block.partner &&
        !commonNetworkKinds(block.company, *block.partner).contains(candidate.plan.network)) {
      continue;
    }
    Plan plan = candidate.plan;
    plan.partner = block.partner;
    const ChargeResult result = computeCharge(call.call, plan);
    if (result.status != ChargeStatus::Charged) {
      continue;  // out of area there, or no tariff for it
    }
    const LineCharge charge = lineCharge(result, call.line, bands[index(result.tableFormat)]);
    lowest = cheapest ? std::min(lowest, charge.lowest) : charge.lowest;
    if (!cheapest || charge.yen < cheapest->yen) {
      cheapest = CallCharge{charge.yen, result.notInAllowance, result.dailyBasicCharge, false,
                            block.partner};
    }
  }
  if (cheapest) {
    // The call may cost less than the charge taken where some partner, or the row the log
    // does not pick, may charge less.
    cheapest->upperBound = lowest < cheapest->yen;
  }
  return cheapest;
}

std::optional<CallCharge> chargeOnPlan(const CandidatePlan& plan, const LoggedCall& call) {
  return chargeOnPlan(plan, call, blocksOf(plan.plan.company, call.call.calling),
                      startBands(call.start));
}

}  // namespace tarivo

/*
 * Forwards each operation to the engine that engineOf finds for the company's group. PlanCharges
 * keeps that engine's compute function, so later calls skip the lookup.
 */
#include "tariff/charge.h"

#include "tariff/engines/by_group.h"

namespace tarivo {

std::optional<PlanNameList> planNames(CompanyId company, NetworkKind network) {
  return engineOf(company).planNames(company, network);
}

std::optional<PlanFee> planFee(const Plan& plan) {
  return engineOf(plan.company).planFee(plan);
}

PlanCharges::PlanCharges(const Plan& plan)
    : plan_(plan), compute_(engineOf(plan.company).compute) {}

ChargeResult computeCharge(const Call& call, const Plan& plan) {
  // Fresh for each call, so the engine writes into a cleared record.
  ChargeResult result;
  engineOf(plan.company).compute(result, call, plan);
  return result;
}

}  // namespace tarivo

// The three operations through which the report reaches the charge engine of a company's
// group: the plan names of a radio system, the monthly charges of a plan, and the charges
// of one call (for many calls on one plan, PlanCharges). Dispatch is by the company's group;
// the engines do the pricing. To price every plan that answers a question, in the report's
// order, walk them with tariff/plan_walk.h.
#pragma once

#include <optional>

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

// The plans of the company on the radio system, or nothing when the engine has none.
std::optional<PlanNameList> planNames(CompanyId company, NetworkKind network);

// The monthly charges of a listed plan, or nothing when the engine has no plans for the
// radio system.
std::optional<PlanFee> planFee(const Plan& plan);

// The charges of the call on the plan, for fixed lines, mobiles and PHS alike, worked out by
// the engine of the company's group on a cleared record. The call is no longer than
// MaximumCallSeconds.
ChargeResult computeCharge(const Call& call, const Plan& plan);

// The charges of calls on one plan, as computeCharge gives them, with the engine of the
// plan's company looked up once: for pricing many calls on the same plan.
class PlanCharges {
 public:
  // Serves no plan: every call is ChargeStatus::NotServed. Made of zero bytes, so that a
  // static table of pricers costs the program no room until its plans are given.
  PlanCharges() = default;
  explicit PlanCharges(const Plan& plan);

  ChargeResult of(const Call& call) const {
    ChargeResult result;
    // The check costs the whole bill 0.9% of its instructions (bill benchmark, cachegrind,
    // Release; benchmarks/SPEED.md); an engine that serves none in its place would make the
    // pricers' first bytes other than zero, and the bill book part of the program file.
    if (compute_ == nullptr) {
      result.status = ChargeStatus::NotServed;
    } else {
      compute_(result, call, plan_);
    }
    return result;
  }

 private:
  using Compute = void (*)(ChargeResult& result, const Call& call, const Plan& plan);

  Plan plan_{};
  Compute compute_ = nullptr;  // the engine of the plan's company group; none without a plan
};

}  // namespace tarivo

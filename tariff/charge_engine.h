// The shape that every company group's engine has: the plan names of a radio system, the
// monthly charges of a plan, and the compute operation, which fills a cleared ChargeResult
// with the charges of one call on one plan and writes nothing else.
#pragma once

#include <optional>

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

struct ChargeEngine {
  std::optional<PlanNameList> (*planNames)(CompanyId company, NetworkKind network);
  std::optional<PlanFee> (*planFee)(const Plan& plan);
  void (*compute)(ChargeResult& result, const Call& call, const Plan& plan);
};

}  // namespace tarivo

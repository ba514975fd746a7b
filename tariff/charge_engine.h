// The interface that every company group's engine offers: its plan names, its plan fees
// and its compute operation, which fills a cleared ChargeResult for one plan and one call.
#pragma once

#include <optional>

#include "tariff/charge.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

using ComputeOperation = void (*)(ChargeResult& result, CallDuration duration, Prefecture calling,
                                  Prefecture called, CompanyId company, NetworkKind network,
                                  int plan, CompanyId partner);

struct ChargeEngine {
  PlanNameList (*planNames)(CompanyId company, NetworkKind network);
  std::optional<PlanFee> (*planFee)(CompanyId company, NetworkKind network, int plan);
  ComputeOperation compute;
};

}  // namespace tarivo

#include "tariff/engines/cellular.h"

namespace tarivo {

PlanNameList cellularPlanNames(CompanyId, NetworkKind) {
  return nullptr;
}

std::optional<PlanFee> cellularPlanFee(CompanyId, NetworkKind, int) {
  return std::nullopt;
}

void computeCellularCharge(ChargeResult& result, CallDuration, Prefecture, Prefecture, CompanyId,
                           NetworkKind, int, CompanyId) {
  result.status = StatusNotServed;
}

}  // namespace tarivo

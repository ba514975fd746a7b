#include "tariff/engines/docomo.h"

namespace tarivo {

PlanNameList docomoPlanNames(CompanyId, NetworkKind) {
  return nullptr;
}

std::optional<PlanFee> docomoPlanFee(CompanyId, NetworkKind, int) {
  return std::nullopt;
}

void computeDocomoCharge(ChargeResult& result, CallDuration, Prefecture, Prefecture, CompanyId,
                         NetworkKind, int, CompanyId) {
  result.status = StatusNotServed;
}

}  // namespace tarivo

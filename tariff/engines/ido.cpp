#include "tariff/engines/ido.h"

namespace tarivo {

PlanNameList idoPlanNames(CompanyId, NetworkKind) {
  return nullptr;
}

std::optional<PlanFee> idoPlanFee(CompanyId, NetworkKind, int) {
  return std::nullopt;
}

void computeIdoCharge(ChargeResult& result, CallDuration, Prefecture, Prefecture, CompanyId,
                      NetworkKind, int, CompanyId) {
  result.status = StatusNotServed;
}

}  // namespace tarivo

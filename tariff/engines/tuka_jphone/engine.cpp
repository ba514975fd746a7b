#include "tariff/engines/tuka_jphone/engine.h"

namespace tarivo {

PlanNameList tukaJphonePlanNames(CompanyId, NetworkKind) {
  return nullptr;
}

std::optional<PlanFee> tukaJphonePlanFee(CompanyId, NetworkKind, int) {
  return std::nullopt;
}

void computeTukaJphoneCharge(ChargeResult& result, CallDuration, Prefecture, Prefecture, CompanyId,
                             NetworkKind, int, CompanyId) {
  result.status = StatusNotServed;
}

}  // namespace tarivo

#include "tariff/charge.h"

#include "tariff/charge_engine.h"
#include "tariff/engines/cellular.h"
#include "tariff/engines/docomo.h"
#include "tariff/engines/ido.h"
#include "tariff/engines/tuka_jphone/engine.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

const ChargeEngine& engineOf(CompanyId company) {
  static constexpr ChargeEngine Engines[GroupCount] = {
      DocomoEngine, CellularEngine, IdoEngine, TukaJphoneEngine, TukaJphoneEngine, TukaJphoneEngine,
  };
  return Engines[groupOf(company)];
}

}  // namespace

PlanNameList planNames(CompanyId company, NetworkKind network) {
  return engineOf(company).planNames(company, network);
}

std::optional<PlanFee> planFee(CompanyId company, NetworkKind network, int plan) {
  return engineOf(company).planFee(company, network, plan);
}

const ChargeResult& computeCharge(CallDuration duration, Prefecture calling, Prefecture called,
                                  CompanyId company, NetworkKind network, int plan,
                                  CompanyId partner) {
  static ChargeResult result;
  result = ChargeResult{};
  engineOf(company).compute(result, duration, calling, called, company, network, plan, partner);
  return result;
}

}  // namespace tarivo

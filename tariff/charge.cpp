#include "tariff/charge.h"

#include "tariff/charge_engine.h"
#include "tariff/engines/cellular/engine.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/engines/ido/engine.h"
#include "tariff/engines/tuka_jphone/engine.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// The engine of each company group.
constexpr ChargeEngine Engines[GroupCount] = {
    DocomoEngine,      // NTTドコモ
    CellularEngine,    // セルラー
    IdoEngine,         // IDO
    TukaJphoneEngine,  // ツーカー
    TukaJphoneEngine,  // J-フォン(旧デジタルホン)
    TukaJphoneEngine,  // J-フォン(旧デジタルツーカー)
};

const ChargeEngine& engineOf(CompanyId company) {
  return Engines[index(groupOf(company))];
}

}  // namespace

std::optional<PlanNameList> planNames(CompanyId company, NetworkKind network) {
  return engineOf(company).planNames(company, network);
}

std::optional<PlanFee> planFee(const Plan& plan) {
  return engineOf(plan.company).planFee(plan);
}

PlanCharges::PlanCharges(const Plan& plan)
    : plan_(plan), compute_(engineOf(plan.company).compute) {}

ChargeResult computeCharge(const Call& call, const Plan& plan) {
  ChargeResult result;
  engineOf(plan.company).compute(result, call, plan);
  return result;
}

}  // namespace tarivo

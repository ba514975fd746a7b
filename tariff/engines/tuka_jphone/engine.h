// The charge engine of the Tu-Ka and J-Phone groups (ツーカー, J-フォン; companies 18 to 29).
// Their plans exist on the 1.5GHz PDC system only. A call is priced by the subscriber's plan
// as it applies in the area of the company that carries it (the roaming partner, else the
// subscriber's group's company in the calling prefecture), by how far the called
// prefecture lies from that company, and filled in for fixed lines, mobiles and PHS alike.
// A plan that the carrying company has no tariff for is answered as not served.
#pragma once

#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/engines/tuka_jphone/plans.h"
#include "tariff/types.h"

namespace tarivo {

// The plan names of a company of the three groups on 1.5GHz; nothing for any other.
constexpr std::optional<PlanNameList> tukaJphonePlanNames(CompanyId company, NetworkKind network) {
  if (network != NetworkKind::Pdc1500MHz || !tuka_jphone::TukaJphoneCompanies.contains(company)) {
    return std::nullopt;
  }
  return tuka_jphone::planList(company);
}

std::optional<PlanFee> tukaJphonePlanFee(const Plan& plan);
void computeTukaJphoneCharge(ChargeResult& result, const Call& call, const Plan& plan);

constexpr ChargeEngine TukaJphoneEngine = {tukaJphonePlanNames, tukaJphonePlanFee,
                                           computeTukaJphoneCharge};

}  // namespace tarivo

#include "tariff/engines/tuka_jphone/engine.h"

#include "tariff/areas.h"
#include "tariff/engines/tuka_jphone/routines.h"
#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// ジェイフォン関西's トークパックS: calls carried by another company are not covered by the
// charges included in its monthly fee.
constexpr int JphoneKansaiTalkPackS = 4;

bool isTukaJphoneCompany(CompanyId company) {
  return company >= TukaTokyo && company <= JphoneKyushu;
}

// True for a plan that the company lists on the radio system: the slots of the listed plans
// name a tariff row, the slots after them hold -1.
bool isListedPlan(const Plan& plan) {
  return plan.network == Network1500MHz && isTukaJphoneCompany(plan.company) && plan.index >= 0 &&
         plan.index < tuka_jphone::PlanSlotCount &&
         tuka_jphone::companyPlanBlock(plan.company).tariffRows[plan.index] >= 0;
}

}  // namespace

PlanNameList tukaJphonePlanNames(CompanyId company, NetworkKind network) {
  if (network != Network1500MHz || !isTukaJphoneCompany(company)) {
    return nullptr;
  }
  return tuka_jphone::companyPlanBlock(company).planNames.data();
}

std::optional<PlanFee> tukaJphonePlanFee(const Plan& plan) {
  if (!isListedPlan(plan)) {
    return std::nullopt;
  }
  return tuka_jphone::companyPlanBlock(plan.company).fees[plan.index];
}

void computeTukaJphoneCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  using namespace tuka_jphone;

  // The company that carries the call: the roaming partner, else the subscriber's group's
  // company in the calling prefecture.
  const CompanyId serving = plan.partner >= 0
                                ? plan.partner
                                : groupCompanyInPrefecture(groupOf(plan.company), call.calling);
  if (!isListedPlan(plan) || !isTukaJphoneCompany(serving)) {
    result.status = StatusNotServed;
    return;
  }

  const AreaClass area = classifyArea(serving, call.called, adjacentPrefectures(serving));
  const TariffRecord& record =
      tariffRecord(companyPlanBlock(plan.company).tariffRows[plan.index], serving);
  // A plan that the serving company's group never carries has no tariff there.
  if (record.routine < 0 || record.routine >= ChargeRoutineCount) {
    result.status = StatusNotServed;
    return;
  }
  const ChargeRoutine routine = chargeRoutine(record.routine);
  const RateTable& rates = rateTable(record.rateTable);

  result.tableFormat = record.tableFormat;
  if (plan.company == JphoneKansai && serving != plan.company &&
      plan.index == JphoneKansaiTalkPackS) {
    result.flags |= FlagNotInAllowance;
  }

  const CallDuration duration = call.duration;
  routine(DestinationPhs, duration, result.phsRow, rates[RateRowPhs], record);

  int fixedRate = RateRowFar;
  if (call.calling == call.called && isPresent(rates[RateRowSamePrefecture])) {
    fixedRate = RateRowSamePrefecture;
  } else if (area == AreaOwn || area == AreaAdjacent) {
    fixedRate = RateRowNear;
  }
  routine(DestinationFixed, duration, result.fixedRow, rates[fixedRate], record);

  // Mobiles of the serving company's own group are priced apart only where the table has a
  // row for them and the called prefecture is in the serving company's own area.
  if (isPresent(rates[RateRowSameGroupMobile]) && area == AreaOwn) {
    result.sameGroupMobile = groupOf(serving);
    routine(DestinationMobile, duration, result.sameGroupMobileRow, rates[RateRowSameGroupMobile],
            record);
  } else {
    result.sameGroupMobile = -1;
  }
  routine(DestinationMobile, duration, result.otherMobileRow, rates[RateRowOtherMobile], record);
}

}  // namespace tarivo

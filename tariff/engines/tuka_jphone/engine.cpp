#include "tariff/engines/tuka_jphone/engine.h"

#include "tariff/areas.h"
#include "tariff/engines/tuka_jphone/routines.h"
#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using tuka_jphone::FirstCompany;
using tuka_jphone::LastCompany;

// ジェイフォン関西's トークパックS: calls carried by another company are not covered by the
// charges included in its monthly fee.
constexpr CompanyId JphoneKansai = 23;
constexpr int TalkPackSPlan = 4;

bool isTukaJphoneCompany(CompanyId company) {
  return company >= FirstCompany && company <= LastCompany;
}

// The number of plans of the company, or 0 for a radio system it does not offer.
int planCount(CompanyId company, NetworkKind network) {
  if (network != Network1500MHz || !isTukaJphoneCompany(company)) {
    return 0;
  }
  const auto& names = tuka_jphone::companyPlanBlock(company).planNames;
  int count = 0;
  while (names[count] != nullptr) {
    ++count;
  }
  return count;
}

}  // namespace

PlanNameList tukaJphonePlanNames(CompanyId company, NetworkKind network) {
  if (network != Network1500MHz || !isTukaJphoneCompany(company)) {
    return nullptr;
  }
  return tuka_jphone::companyPlanBlock(company).planNames.data();
}

std::optional<PlanFee> tukaJphonePlanFee(CompanyId company, NetworkKind network, int plan) {
  if (plan < 0 || plan >= planCount(company, network)) {
    return std::nullopt;
  }
  return tuka_jphone::companyPlanBlock(company).fees[plan];
}

void computeTukaJphoneCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                             Prefecture called, CompanyId company, NetworkKind network, int plan,
                             CompanyId partner) {
  using namespace tuka_jphone;

  // The company that carries the call: the roaming partner, else the subscriber's group's
  // company in the calling prefecture.
  const CompanyId serving =
      partner >= 0 ? partner : groupCompanyInPrefecture(groupOf(company), calling);
  if (plan < 0 || plan >= planCount(company, network) || !isTukaJphoneCompany(serving)) {
    result.status = StatusNotServed;
    return;
  }

  const int area = classifyArea(serving, called, adjacentPrefectures(serving));
  const TariffRecord& record = tariffRecord(companyPlanBlock(company).tariffRows[plan], serving);
  // A plan that the serving company's group never carries has no tariff there.
  if (record.routine < 0 || record.routine >= ChargeRoutineCount) {
    result.status = StatusNotServed;
    return;
  }
  const ChargeRoutine routine = chargeRoutine(record.routine);
  const RateTable& rates = rateTable(record.rateTable);

  result.tableFormat = record.tableFormat;
  if (company == JphoneKansai && serving != company && plan == TalkPackSPlan) {
    result.flags |= FlagNotInAllowance;
  }

  routine(DestinationPhs, duration, result.phsRow, rates[RateRowPhs], record);

  int fixedRate = RateRowFar;
  if (calling == called && isPresent(rates[RateRowSamePrefecture])) {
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

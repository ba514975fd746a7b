#include "tariff/engines/tuka_jphone/engine.h"

#include "tariff/areas.h"
#include "tariff/engines/tuka_jphone/routines.h"
#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// ジェイフォン関西's トークパックS: calls carried by another company are not covered by the
// charges included in its monthly fee.
constexpr int JphoneKansaiTalkPackS = 4;

// True for a plan that the company lists on the radio system.
bool isListedPlan(const Plan& plan) {
  const std::optional<PlanNameList> names = tukaJphonePlanNames(plan.company, plan.network);
  return names && plan.index >= 0 && static_cast<std::size_t>(plan.index) < names->size();
}

}  // namespace

std::optional<PlanFee> tukaJphonePlanFee(const Plan& plan) {
  if (!isListedPlan(plan)) {
    return std::nullopt;
  }
  return tuka_jphone::plans(plan.company)[plan.index].fee;
}

void computeTukaJphoneCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  using namespace tuka_jphone;

  // The company that carries the call: the roaming partner, else the subscriber's group's
  // company in the calling prefecture.
  const std::optional<CompanyId> serving =
      plan.partner ? plan.partner : groupCompanyInPrefecture(groupOf(plan.company), call.calling);
  if (!isListedPlan(plan) || !serving || !TukaJphoneCompanies.contains(*serving)) {
    result.status = ChargeStatus::NotServed;
    return;
  }
  // A plan that the serving company's group never carries has no tariff there.
  const std::optional<TariffRecord>& record =
      tariffRecord(plans(plan.company)[plan.index].tariff, *serving);
  if (!record) {
    result.status = ChargeStatus::NotServed;
    return;
  }

  const AreaClass area = classifyArea(*serving, call.called, adjacentPrefectures(*serving));
  const RoutineFunction routine = routineFunction(record->routine);
  const RateTable& rates = rateTable(record->rateTable);
  const auto ratesFor = [&](RateRow row) -> const std::optional<RateValues>& {
    return rates[index(row)];
  };

  result.tableFormat = record->tableFormat;
  if (plan.company == CompanyId::JphoneKansai && *serving != plan.company &&
      plan.index == JphoneKansaiTalkPackS) {
    result.notInAllowance = true;
  }

  const CallDuration duration = call.duration;
  routine(DestinationKind::Phs, duration, result.phsRow, ratesFor(RateRow::Phs), *record);

  RateRow fixedRate = RateRow::Far;
  if (call.calling == call.called && ratesFor(RateRow::SamePrefecture).has_value()) {
    fixedRate = RateRow::SamePrefecture;
  } else if (area == AreaClass::Own || area == AreaClass::Adjacent) {
    fixedRate = RateRow::Near;
  }
  routine(DestinationKind::Fixed, duration, result.fixedRow, ratesFor(fixedRate), *record);

  // Mobiles of the serving company's own group are priced apart only where the table has a
  // row for them and the called prefecture is in the serving company's own area.
  if (ratesFor(RateRow::SameGroupMobile).has_value() && area == AreaClass::Own) {
    routine(DestinationKind::Mobile, duration, result.startSameGroupMobileRow(groupOf(*serving)),
            ratesFor(RateRow::SameGroupMobile), *record);
  }
  routine(DestinationKind::Mobile, duration, result.otherMobileRow, ratesFor(RateRow::OtherMobile),
          *record);
}

}  // namespace tarivo

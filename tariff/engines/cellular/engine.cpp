#include "tariff/engines/cellular/engine.h"

#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {

PlanNameList cellularPlanNames(CompanyId company, NetworkKind network) {
  return cellular::planList(company, network);
}

std::optional<PlanFee> cellularPlanFee(const Plan& plan) {
  if (cellular::planList(plan.company, plan.network) == nullptr) {
    return std::nullopt;
  }
  return cellular::planFee(plan.company, plan.network, plan.index);
}

void computeCellularCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  const int tariff = cellular::tariffIndex(plan.network, plan.index);
  CompanyId serving = groupCompanyInPrefecture(GroupCellular, call.calling);
  if (serving < 0) {
    // 沖縄セルラー's subscribers never roam on NTTドコモ.
    const DocomoRoaming* onDocomo =
        plan.company == OkinawaCellular ? nullptr : cellular::docomoRoaming(tariff);
    if (priceOnPartnerNetwork(result, call, plan, onDocomo)) {
      return;
    }
    // Priced with the subscriber's own tables, the area measured against its own company.
    serving = plan.company;
  }
  if (!networkKindsOf(serving).contains(plan.network)) {
    result.status = StatusNotServed;
    return;
  }
  const AreaClass area = classifyArea(serving, call.called, cellular::adjacentPrefectures(serving));
  const bool near = area != AreaOther;

  const cellular::UnitTable& units = cellular::unitTable(serving);
  const PriceRecord& price = cellular::unitPrice(tariff);
  const bool perMinute = price.selector == SelectorPerMinute;
  const auto fill = [&](ChargeRow& row, int unitRow) {
    if (perMinute) {
      computeMinuteCharges(call.duration, row, units[unitRow], price);
    } else {
      computeUnitCharges(call.duration, row, units[unitRow], price);
    }
  };
  const auto hasRate = [&](int unitRow) { return units[unitRow][0] >= 0.0f; };

  fill(result.phsRow, cellular::RowPhs);
  if (hasRate(cellular::RowOwnNetworkPhs)) {
    fill(result.ownNetworkPhsRow, cellular::RowOwnNetworkPhs);
    result.flags |= FlagPhsSplit;
  }
  fill(result.fixedRow, near ? cellular::RowNear : cellular::RowFar);
  if (hasRate(cellular::RowSameGroupMobile) && near) {
    result.sameGroupMobile = GroupCellular;
    fill(result.sameGroupMobileRow, cellular::RowSameGroupMobile);
  } else {
    result.sameGroupMobile = -1;
  }
  fill(result.otherMobileRow, cellular::RowOtherMobile);
}

}  // namespace tarivo

#include "tariff/engines/ido/engine.h"

#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/engines/ido/tables.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {

PlanNameList idoPlanNames(CompanyId, NetworkKind network) {
  return ido::planList(network);
}

std::optional<PlanFee> idoPlanFee(const Plan& plan) {
  if (ido::planList(plan.network) == nullptr) {
    return std::nullopt;
  }
  return ido::planFee(plan.network, plan.index);
}

void computeIdoCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  if (groupCompanyInPrefecture(GroupIdo, call.calling) < 0) {
    if (priceOnPartnerNetwork(result, call, plan, ido::docomoRoaming(plan.index))) {
      return;
    }
    // Priced with IDO's own tariff, the area measured against IDO's own area.
  }
  if (!networkKindsOf(Ido).contains(plan.network)) {
    result.status = StatusNotServed;
    return;
  }
  const AreaClass area = classifyArea(Ido, call.called, ido::adjacentPrefectures());
  const bool near = area != AreaOther;

  const PriceRecord& price = ido::unitPrice(plan.network, plan.index);
  const ido::UnitTable& units = ido::unitTable(plan.network, plan.index);
  const auto fill = [&](ChargeRow& row, int unitRow) {
    if (price.selector == SelectorFlatUnit) {
      computeFlatUnitCharges(call.duration, row, price);
    } else {
      computeUnitCharges(call.duration, row, units[unitRow], price);
    }
  };

  fill(result.phsRow, ido::RowPhs);
  if (call.called == call.calling) {
    fill(result.fixedRow, ido::RowSamePrefecture);
  } else {
    fill(result.fixedRow, near ? ido::RowNear : ido::RowFar);
  }
  result.sameGroupMobile = -1;
  fill(result.otherMobileRow, ido::RowMobile);
}

}  // namespace tarivo

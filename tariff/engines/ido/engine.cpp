/*
 * Prices IDO calls and answers IDO plan fees. Outside IDO's area, priceOnPartnerNetwork may price
 * the call with the plan's NTTドコモ roaming mapping; when it returns false the call falls through to
 * IDO's own tariff. The own tariff checks the radio system, classifies the called prefecture, then
 * fills the PHS, fixed-line and other-mobile rows from a flat unit price or from a per-unit price
 * with the plan's unit table.
 */
#include "tariff/engines/ido/engine.h"

#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/engines/ido/tables.h"
#include "tariff/registry.h"

namespace tarivo {

std::optional<PlanFee> idoPlanFee(const Plan& plan) {
  // planFee checks neither system nor index, so systems without a plan list, such as 1.5GHz, get
  // no fee here.
  if (!ido::planList(plan.network)) {
    return std::nullopt;
  }
  return ido::planFee(plan.network, plan.index);
}

void computeIdoCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  if (!groupCompanyInPrefecture(CompanyGroup::Ido, call.calling)) {
    // docomoRoaming gives nothing for plan indices outside 0 to 5, such as the セルラー plans 6 to 8.
    if (priceOnPartnerNetwork(result, call, plan, ido::docomoRoaming(plan.index))) {
      return;
    }
    // Priced with IDO's own tariff, the area measured against IDO's own area.
  }
  if (!offers(CompanyId::Ido, plan.network)) {
    result.status = ChargeStatus::NotServed;
    return;
  }
  const AreaClass area = classifyArea(CompanyId::Ido, call.called, ido::adjacentPrefectures());
  // Own and Adjacent both count as near; only Other takes the far row.
  const bool near = area != AreaClass::Other;

  const ido::PlanPrice& price = ido::unitPrice(plan.network, plan.index);
  // One of the two is there (std::get_if, as std::get would bring in the exceptions).
  const FlatUnitPrice* const flatUnit = std::get_if<FlatUnitPrice>(&price);
  const PriceRecord* const perUnit = std::get_if<PriceRecord>(&price);
  const ido::UnitTable& units = ido::unitTable(plan.network, plan.index);
  const auto fill = [&](ChargeRow& row, ido::UnitRow unitRow) {
    if (flatUnit != nullptr) {
      computeFlatUnitCharges(call.duration, row, *flatUnit);
    } else {
      computeUnitCharges(call.duration, row, units[index(unitRow)], *perUnit);
    }
  };

  using ido::UnitRow;
  fill(result.phsRow, UnitRow::Phs);
  // A call within the calling prefecture takes the same-prefecture row whatever its area class.
  if (call.called == call.calling) {
    fill(result.fixedRow, UnitRow::SamePrefecture);
  } else {
    fill(result.fixedRow, near ? UnitRow::Near : UnitRow::Far);
  }
  fill(result.otherMobileRow, UnitRow::Mobile);
}

}  // namespace tarivo

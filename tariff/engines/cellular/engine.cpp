#include "tariff/engines/cellular/engine.h"

#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/registry.h"

namespace tarivo {

std::optional<PlanFee> cellularPlanFee(const Plan& plan) {
  if (!cellular::planList(plan.company, plan.network)) {
    return std::nullopt;
  }
  return cellular::plans(plan.company, plan.network)[plan.index].fee;
}

void computeCellularCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  using cellular::UnitRow;
  // 1.5GHz, which no セルラー company offers, has no tariff.
  const std::optional<cellular::Tariff>& tariff = cellular::tariffOf(plan);
  if (!tariff) {
    result.status = ChargeStatus::NotServed;
    return;
  }
  std::optional<CompanyId> serving = groupCompanyInPrefecture(CompanyGroup::Cellular, call.calling);
  if (!serving) {
    // 沖縄セルラー's subscribers never roam on NTTドコモ.
    static constexpr std::optional<DocomoRoaming> NeverOnDocomo;
    const std::optional<DocomoRoaming>& onDocomo = plan.company == CompanyId::OkinawaCellular
                                                       ? NeverOnDocomo
                                                       : cellular::docomoRoaming(*tariff);
    if (priceOnPartnerNetwork(result, call, plan, onDocomo)) {
      return;
    }
    // Priced with the subscriber's own tables, the area measured against its own company.
    serving = plan.company;
  }
  if (!offers(*serving, plan.network)) {
    result.status = ChargeStatus::NotServed;
    return;
  }
  const AreaClass area =
      classifyArea(*serving, call.called, cellular::adjacentPrefectures(*serving));
  const bool near = area != AreaClass::Other;

  const cellular::UnitTable& units = cellular::unitTable(*serving);
  const PriceRecord& price = cellular::unitPrice(*tariff);
  const bool perMinute = price.selector == PriceSelector::PerMinute;
  const auto fill = [&](ChargeRow& row, UnitRow unitRow) {
    if (perMinute) {
      computeMinuteCharges(call.duration, row, *units[index(unitRow)], price);
    } else {
      computeUnitCharges(call.duration, row, *units[index(unitRow)], price);
    }
  };
  // The rows of セルラー mobiles and own-network PHS are read only where the table has them;
  // the others are always there.
  const auto hasRate = [&](UnitRow unitRow) { return units[index(unitRow)].has_value(); };

  fill(result.phsRow, UnitRow::Phs);
  if (hasRate(UnitRow::OwnNetworkPhs)) {
    fill(result.startOwnNetworkPhsRow(), UnitRow::OwnNetworkPhs);
  }
  fill(result.fixedRow, near ? UnitRow::Near : UnitRow::Far);
  if (hasRate(UnitRow::SameGroupMobile) && near) {
    fill(result.startSameGroupMobileRow(CompanyGroup::Cellular), UnitRow::SameGroupMobile);
  }
  fill(result.otherMobileRow, UnitRow::OtherMobile);
}

}  // namespace tarivo

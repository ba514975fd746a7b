#include "tariff/engines/docomo/engine.h"

#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/engines/docomo/tables.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Plans 2, 3 and 4: おはなしプラスBIG, L and M on 800MHz; プランD, おはなしプラスS and
// 長得プラン on 1.5GHz.
bool isTalkPlus(const Plan& plan) {
  return plan.index >= docomo::FirstTalkPlus && plan.index <= docomo::LastTalkPlus;
}

// The unit table of the plan where the serving company carries the call: the おはなしプラス
// plans have tables of their own where NTTドコモ四国 or NTTドコモ東海 carries the call.
const docomo::UnitTable& unitTableOf(const Plan& plan, CompanyId serving) {
  if (plan.network == NetworkKind::Pdc800MHz && isTalkPlus(plan)) {
    if (serving == CompanyId::DocomoShikoku) {
      return docomo::shikokuTalkPlusUnits();
    }
    if (serving == CompanyId::DocomoTokai) {
      return docomo::tokaiTalkPlusUnits(plan.index);
    }
  }
  return docomo::unitTable(plan.network, serving);
}

}  // namespace

std::optional<PlanFee> docomoPlanFee(const Plan& plan) {
  if (!offers(plan.company, plan.network)) {
    return std::nullopt;
  }
  return docomo::plans(plan.company, plan.network)[plan.index].fee;
}

void computeDocomoCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  // Every prefecture has an NTTドコモ company.
  const std::optional<CompanyId> carrying =
      groupCompanyInPrefecture(CompanyGroup::Docomo, call.calling);
  if (!carrying) {
    result.status = ChargeStatus::NotServed;
    return;
  }
  const CompanyId serving = *carrying;
  if (!offers(serving, plan.network)) {
    result.status = ChargeStatus::OutOfArea;
    return;
  }
  const AreaClass area =
      classifyArea(serving, call.called, docomo::adjacentPrefectures(serving, call.calling));
  const bool near = area != AreaClass::Other;

  // Every company's plan of an index has the same price.
  const PriceRecord& price = docomo::plans(plan.company, plan.network)[plan.index].price;
  const docomo::UnitTable& units = unitTableOf(plan, serving);
  const bool minuteSteps = price.selector == PriceSelector::MinuteSteps;
  const auto fill = [&](ChargeRow& row, RateRow rateRow, const PriceRecord& rowPrice) {
    if (minuteSteps) {
      computeMinuteStepCharges(call.duration, row,
                               docomo::minuteTable(plan.network, serving)[index(rateRow)]);
    } else {
      computeUnitCharges(call.duration, row, units[index(rateRow)], rowPrice);
    }
  };

  // Where NTTドコモ東海 carries the call, plans 2 to 4 pay 10 yen a PHS unit on either
  // radio system.
  const bool tokaiPhsPrice = isTalkPlus(plan) && serving == CompanyId::DocomoTokai;
  fill(result.phsRow, RateRow::Phs, tokaiPhsPrice ? docomo::tokaiPhsPrice() : price);

  if (call.called == call.calling && serving == CompanyId::DocomoHokkaido) {
    // Inside 北海道 short-distance calls are priced apart from the rest.
    fill(result.startShortDistanceRow(), RateRow::SamePrefecture, price);
    fill(result.fixedRow, RateRow::Near, price);
  } else if (call.called == call.calling) {
    fill(result.fixedRow, RateRow::SamePrefecture, price);
  } else {
    fill(result.fixedRow, near ? RateRow::Near : RateRow::Far, price);
  }

  if (near) {
    fill(result.startSameGroupMobileRow(CompanyGroup::Docomo), RateRow::SameGroupMobile, price);
  }
  fill(result.otherMobileRow, RateRow::OtherMobile, price);
}

}  // namespace tarivo

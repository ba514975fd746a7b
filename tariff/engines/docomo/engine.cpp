#include "tariff/engines/docomo/engine.h"

#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/engines/docomo/tables.h"
#include "tariff/identifiers.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

bool offers(CompanyId company, NetworkKind network) {
  return network == Network800MHz ||
         (network == Network1500MHz && networkKindsOf(company).contains(network));
}

// Plans 2, 3 and 4: おはなしプラスBIG, L and M on 800MHz; プランD, おはなしプラスS and
// 長得プラン on 1.5GHz.
bool isPlanTwoToFour(const Plan& plan) {
  return plan.index >= 2 && plan.index <= 4;
}

// The unit table of the plan where the serving company carries the call: the おはなしプラス
// plans have tables of their own where NTTドコモ四国 or NTTドコモ東海 carries the call.
const docomo::UnitTable& unitTableOf(const Plan& plan, CompanyId serving) {
  if (plan.network == Network800MHz && isPlanTwoToFour(plan)) {
    if (serving == DocomoShikoku) {
      return docomo::shikokuTalkPlusUnits();
    }
    if (serving == DocomoTokai) {
      return docomo::tokaiTalkPlusUnits(plan.index);
    }
  }
  return docomo::unitTable(plan.network, serving);
}

}  // namespace

PlanNameList docomoPlanNames(CompanyId company, NetworkKind network) {
  return offers(company, network) ? docomo::planList(company, network) : nullptr;
}

std::optional<PlanFee> docomoPlanFee(const Plan& plan) {
  if (!offers(plan.company, plan.network)) {
    return std::nullopt;
  }
  return docomo::planFee(plan.company, plan.network, plan.index);
}

void computeDocomoCharge(ChargeResult& result, const Call& call, const Plan& plan) {
  const CompanyId serving = groupCompanyInPrefecture(GroupDocomo, call.calling);
  if (!networkKindsOf(serving).contains(plan.network)) {
    result.status = StatusOutOfArea;
    return;
  }
  const AreaClass area =
      classifyArea(serving, call.called, docomo::adjacentPrefectures(serving, call.calling));
  const bool near = area != AreaOther;

  const PriceRecord& price = docomo::unitPrice(plan.network, plan.index);
  const docomo::UnitTable& units = unitTableOf(plan, serving);
  const bool minuteSteps = price.selector == SelectorMinuteSteps;
  const auto fill = [&](ChargeRow& row, int rateRow, const PriceRecord& rowPrice) {
    if (minuteSteps) {
      computeMinuteStepCharges(call.duration, row,
                               docomo::minuteTable(plan.network, serving)[rateRow]);
    } else {
      computeUnitCharges(call.duration, row, units[rateRow], rowPrice);
    }
  };

  // Where NTTドコモ東海 carries the call, plans 2 to 4 pay 10 yen a PHS unit on either
  // radio system.
  const bool tokaiPhsPrice = isPlanTwoToFour(plan) && serving == DocomoTokai;
  fill(result.phsRow, RateRowPhs, tokaiPhsPrice ? docomo::tokaiPhsPrice() : price);

  if (call.called == call.calling && serving == DocomoHokkaido) {
    // Inside 北海道 short-distance calls are priced apart from the rest.
    fill(result.shortDistanceRow, RateRowSamePrefecture, price);
    fill(result.fixedRow, RateRowNear, price);
    result.flags |= FlagFixedSplit;
  } else if (call.called == call.calling) {
    fill(result.fixedRow, RateRowSamePrefecture, price);
  } else {
    fill(result.fixedRow, near ? RateRowNear : RateRowFar, price);
  }

  if (near) {
    result.sameGroupMobile = GroupDocomo;
    fill(result.sameGroupMobileRow, RateRowSameGroupMobile, price);
  } else {
    result.sameGroupMobile = -1;
  }
  fill(result.otherMobileRow, RateRowOtherMobile, price);
}

}  // namespace tarivo

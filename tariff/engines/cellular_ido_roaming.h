// Roaming of セルラー and IDO subscribers. The two groups serve complementary areas: where a
// subscriber's group has no company, the call goes over the network of a roaming partner,
// either the NTTドコモ company there or the company of the other group. One step decides,
// for both groups, how such a call is priced: by the NTTドコモ engine with a mapped plan and
// a daily basic charge, by the other group's engine with a mapped plan (the hand-overs), or
// with the subscriber's own tariff.
#pragma once

#include <cstdint>
#include <optional>

#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

// How a plan is priced while its subscriber roams on an NTTドコモ network: the NTTドコモ plan
// that prices the call, the daily basic charge payable on top, and whether the call falls
// outside the charges included in the plan's monthly fee.
struct DocomoRoaming {
  std::int16_t docomoPlan;  // docomo::PlanA or docomo::PlanB
  std::int16_t dailyBasicCharge;
  bool notInAllowance;
};

// Prices the call of a セルラー or IDO subscriber placed where the subscriber's group has no
// company, on the network of the plan's roaming partner. `onDocomo` says how the plan is
// priced on an NTTドコモ partner's 800MHz network, or is nothing where it is not served there.
// Answers true when the call is settled (priced, or answered as not served), false when it
// is left to the subscriber's own tariff.
bool priceOnPartnerNetwork(ChargeResult& result, const Call& call, const Plan& plan,
                           const std::optional<DocomoRoaming>& onDocomo);

// A セルラー subscriber on IDO's network: priced by the IDO engine with the IDO plan mapped
// from the plan's セルラー tariff (cdmaOne calls as 800MHz calls), or left (false).
bool handOverCellularToIdo(ChargeResult& result, const Call& call, const Plan& plan);

// An IDO subscriber on a セルラー partner's network: priced by the セルラー engine with the
// セルラー plan mapped from the IDO plan, or left (false). cdmaOne calls are always left.
bool handOverIdoToCellular(ChargeResult& result, const Call& call, const Plan& plan);

}  // namespace tarivo

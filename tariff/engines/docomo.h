// The charge engine of the NTTドコモ group with its tariff tables. Calls are always priced
// by the NTTドコモ company of the calling prefecture, on 800MHz for every company and on
// 1.5GHz where that company offers it; elsewhere a 1.5GHz plan is out of area. The Cellular
// and IDO engines use computeDocomoCharge for their subscribers roaming on this network.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tariff/charge_engine.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

constexpr DataDate DocomoDataDate = 19991206;

// Seconds per unit for the six kinds of call: fixed line in the calling prefecture, fixed
// line near, fixed line far, NTTドコモ mobile near, other mobile, PHS.
using DocomoUnitTable = std::array<UnitTimeRow, 6>;

// Yen of the first minute, of the second minute and of each further started minute.
struct DocomoMinuteRow {
  std::array<std::int16_t, TimeBandCount> first;
  std::array<std::int16_t, TimeBandCount> second;
  std::array<std::int16_t, TimeBandCount> further;
};

// The minute-step tariff of 長得プラン, for the same six kinds of call.
using DocomoMinuteTable = std::array<DocomoMinuteRow, 6>;

PlanNameList docomoPlanNames(CompanyId company, NetworkKind network);
std::optional<PlanFee> docomoPlanFee(CompanyId company, NetworkKind network, int plan);

// Fills the result for the plan on the radio system, as served by the NTTドコモ company of
// the calling prefecture; the company and partner arguments are not read.
void computeDocomoCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                         Prefecture called, CompanyId company, NetworkKind network, int plan,
                         CompanyId partner);

// How a plan of another group is priced while its subscriber roams on an NTTドコモ network:
// the NTTドコモ plan that prices the call and the daily basic charge payable on top.
struct DocomoRoaming {
  std::int16_t docomoPlan;
  std::int16_t dailyBasicCharge;
};

// Prices the call of another group's subscriber on the 800MHz network of the NTTドコモ
// partner, adding the daily basic charge and, when the call is not covered by the plan's
// included charges, the footnote flag.
void computeDocomoRoamingCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                                Prefecture called, CompanyId partner, const DocomoRoaming& roaming,
                                bool notInAllowance);

// The unit and minute tables of a serving company on 800MHz or, for the companies that offer
// it, 1.5GHz.
const DocomoUnitTable& docomoUnitTable(NetworkKind network, CompanyId serving);
const DocomoMinuteTable& docomoMinuteTable(NetworkKind network, CompanyId serving);

// The minute-step tariff: the first minute is always charged, the second minute once the
// call passes 60 seconds, and every further started minute after 120 seconds; a half second
// counts as a whole one.
void computeMinuteStepCharges(CallDuration duration, ChargeRow& row,
                              const DocomoMinuteRow& minutes);

constexpr ChargeEngine DocomoEngine = {docomoPlanNames, docomoPlanFee, computeDocomoCharge};

}  // namespace tarivo

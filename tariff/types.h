// The small value types that every part of the tariff library shares: identifiers of
// companies, company groups and radio systems, the call and the plan that a charge is asked
// for, and the rows and records from which charges are computed. Plain values only; the
// named members of the fixed sets are in tariff/identifiers.h.
#pragma once

#include <array>
#include <cstdint>

#include "geography/geography.h"

namespace tarivo {

// Operating company 0..29.
using CompanyId = int;
// Company group 0..5; the group selects the charge engine.
using CompanyGroup = int;
// Radio system: 0 analog TACS, 1 800MHz PDC, 2 1.5GHz PDC, 3 cdmaOne.
using NetworkKind = int;
// The kind of line called: 1 fixed line, 2 mobile, 3 PHS.
using DestinationKind = int;
// Where a called prefecture lies from the company that carries the call: 0 elsewhere, 1 in
// its own service area, 2 in its adjacent-prefecture list.
using AreaClass = int;
// A data stamp whose decimal digits read YYYYMMDD.
using DataDate = std::int32_t;

constexpr int CompanyCount = 30;
constexpr int GroupCount = 6;
constexpr int NetworkKindCount = 4;

// The length of a call: whole seconds and a flag that adds half a second.
struct CallDuration {
  std::int32_t whole;
  int half;  // 0 or 1
};

// The longest call priced: 366 days of 86,400 seconds. Every charge of a call up to this
// length, its half second counting as one, fits 32 bits; longer calls are not priced.
constexpr int MaximumCallSeconds = 31'622'400;

// The call whose charges are asked for. The kind of line called is not part of it: every
// charge is worked out for fixed lines, mobiles and PHS alike.
struct Call {
  CallDuration duration;
  Prefecture calling;  // where the call is made from
  Prefecture called;   // the prefecture of the line called
};

// The plan that prices a call: a subscriber's company, its radio system and the plan's
// 0-based position in the company's plan list for that radio system, and the roaming
// partner whose network carries the call, or -1.
struct Plan {
  CompanyId company;
  NetworkKind network;
  int index;
  CompanyId partner;
};

// A list of plan display names ended by a null entry; a null list means "none".
using PlanNameList = const char* const*;

// The four time bands of a charge row.
constexpr int TimeBandCount = 4;

// Charges in yen, one per time band.
using ChargeRow = std::array<std::int32_t, TimeBandCount>;

// Seconds of call time that one charging unit buys, one per time band.
using UnitTimeRow = std::array<float, TimeBandCount>;

// The price of one charging unit in each time band, with a selector that the owning engine
// reads to choose its calculator.
struct PriceRecord {
  std::int16_t selector;
  std::array<std::int16_t, TimeBandCount> yen;
};

// A plan's monthly basic charge and the call charges included in it (0 = none), in yen.
struct PlanFee {
  std::int16_t basicCharge;
  std::int16_t includedCharge;
};

}  // namespace tarivo

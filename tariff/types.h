// The small value types that every part of the tariff library shares: the call and the
// plan that a charge is asked for, and the rows and records from which charges are
// computed. Plain values only; the fixed sets that they name are in tariff/identifiers.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "geography/geography.h"
#include "tariff/fixed_list.h"
#include "tariff/identifiers.h"
#include "tariff/time_bands.h"

namespace tarivo {

// A data stamp whose decimal digits read YYYYMMDD.
using DataDate = std::int32_t;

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
// partner whose network carries the call, if the call roams.
struct Plan {
  CompanyId company;
  NetworkKind network;
  int index;
  std::optional<CompanyId> partner;
};

// Lists of companies and of radio systems, as the registry keeps them.
using CompanyList = FixedList<CompanyId, 4>;
using NetworkKinds = FixedList<NetworkKind, NetworkKindCount>;

// The display names of a company's plans on one radio system, in plan-index order.
using PlanNameList = std::span<const char* const>;

// Charges in yen, one per time band (row[index(band)]).
using ChargeRow = std::array<std::int32_t, TimeBandCount>;

// Seconds of call time that one charging unit buys, one per time band.
using UnitTimeRow = std::array<float, TimeBandCount>;

// The price of one unit in each time band, with a selector that the owning engine reads to
// choose its calculator.
struct PriceRecord {
  PriceSelector selector;
  std::array<std::int16_t, TimeBandCount> yen;
};

// A flat unit: `yen` for every started `seconds` of call time, the same in every band.
struct FlatUnitPrice {
  std::int16_t yen;
  std::int16_t seconds;
};

// A plan's monthly basic charge and the call charges included in it (0 = none), in yen.
struct PlanFee {
  std::int16_t basicCharge;
  std::int16_t includedCharge;
};

}  // namespace tarivo

// The small value types that every part of the tariff library shares: identifiers of
// prefectures, companies, company groups and radio systems, the call length, and the rows
// and records from which charges are computed. Plain values only; no behaviour.
#pragma once

#include <array>
#include <cstdint>

namespace tarivo {

// Prefecture index 0..46 in the program's own fixed order (0 北海道 ... 46 沖縄県).
using Prefecture = int;
// Operating company 0..29.
using CompanyId = int;
// Company group 0..5; the group selects the charge engine.
using CompanyGroup = int;
// Radio system: 0 analog TACS, 1 800MHz PDC, 2 1.5GHz PDC, 3 cdmaOne.
using NetworkKind = int;
// A data stamp whose decimal digits read YYYYMMDD.
using DataDate = std::int32_t;

constexpr int PrefectureCount = 47;
constexpr int CompanyCount = 30;
constexpr int GroupCount = 6;
constexpr int NetworkKindCount = 4;

constexpr NetworkKind NetworkAnalog = 0;
constexpr NetworkKind Network800MHz = 1;
constexpr NetworkKind Network1500MHz = 2;
constexpr NetworkKind NetworkCdmaOne = 3;

// The kind of line called: 1 fixed line, 2 mobile, 3 PHS.
using DestinationKind = int;
constexpr DestinationKind DestinationFixed = 1;
constexpr DestinationKind DestinationMobile = 2;
constexpr DestinationKind DestinationPhs = 3;

// The length of a call: whole seconds and a flag that adds half a second.
struct CallDuration {
  std::int32_t whole;
  int half;  // 0 or 1
};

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

// Every way a row of charges is computed from the length of a call, each written once. The
// engines choose a calculator per plan and hand it the prices of their tables.
//
// Two measures of the length are used: the real length, whole seconds plus half a second
// when the flag is set (the started-units calculator), and the counted seconds, in which a
// half second counts as a whole one (all integer pricing, in 32-bit arithmetic).
#pragma once

#include <array>
#include <cstdint>

#include "tariff/types.h"

namespace tarivo {

// Yen amounts, one per time band.
using BandPrices = std::array<std::int16_t, TimeBandCount>;

// The yen of the first minute, of the second minute and of each further started minute.
struct MinuteStepPrices {
  BandPrices first;
  BandPrices second;
  BandPrices further;
};

// Whole seconds, with a half second counted as one more.
std::int32_t countedSeconds(CallDuration duration);

// A price for every started unit of call time.
struct StartedUnitPrice {
  std::int32_t unitSeconds;
  std::int32_t yen;
};

// The price's yen for every started unit of `seconds`; the first unit is charged even for a
// call of no length.
std::int32_t chargePerStartedUnit(std::int32_t seconds, StartedUnitPrice price);

// Started units: each band pays every started unit of its unit time (compared as the stored
// single-precision value) at that band's price. A call that ends exactly on a unit boundary
// pays no further unit, and a call of length 0 pays nothing. The selector is not read. It
// prices most rows, so it is defined at the end of this header, where the engines can
// inline it.
void computeUnitCharges(CallDuration duration, ChargeRow& row, const UnitTimeRow& unitTimes,
                        const PriceRecord& price);

// Price per started unit: each band's price for every started `unitSeconds` counted
// seconds.
void computeStartedUnitCharges(CallDuration duration, ChargeRow& row, std::int32_t unitSeconds,
                               const BandPrices& prices);

// As computeStartedUnitCharges, but a call of ten counted seconds or less costs 10 yen in
// every band.
void computeShortCallTenYenCharges(CallDuration duration, ChargeRow& row, std::int32_t unitSeconds,
                                   const BandPrices& prices);

// Per minute (セルラー's コミコミコール plans): band 0's yen for every started minute, the
// same in every band, and 10 yen for a call of ten counted seconds or less. The unit times
// are not read.
void computeMinuteCharges(CallDuration duration, ChargeRow& row, const UnitTimeRow& unitTimes,
                          const PriceRecord& price);

// Minute steps (NTTドコモ's 長得プラン): the first minute is always charged, the second once
// the call passes 60 counted seconds, and every further started minute after 120.
void computeMinuteStepCharges(CallDuration duration, ChargeRow& row,
                              const MinuteStepPrices& minutes);

// The flat unit: its yen for every started unit of its seconds, the same in every band; at
// least one unit, even for a call of no length.
void computeFlatUnitCharges(CallDuration duration, ChargeRow& row, FlatUnitPrice price);

inline void computeUnitCharges(CallDuration duration, ChargeRow& row, const UnitTimeRow& unitTimes,
                               const PriceRecord& price) {
  // For each band: the length divided by the unit time and truncated, plus one unit when
  // that many units fall short of the length; then times the price. The bands are worked
  // out side by side in double precision, which lets the compiler pair them up. The counts
  // and charges are whole numbers far within the 53 bits of a double, and a count times a
  // single-precision unit time is exact, so the results are those of integer arithmetic.
  const double length = duration.seconds();
  double units[TimeBandCount];
  for (int band = 0; band < TimeBandCount; ++band) {
    units[band] = static_cast<std::int32_t>(length / static_cast<double>(unitTimes[band]));
  }
  for (int band = 0; band < TimeBandCount; ++band) {
    units[band] += units[band] * static_cast<double>(unitTimes[band]) < length ? 1.0 : 0.0;
  }
  for (int band = 0; band < TimeBandCount; ++band) {
    row[band] = static_cast<std::int32_t>(units[band] * price.yen[band]);
  }
}

}  // namespace tarivo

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

// `price` yen for every started `unit` seconds of `seconds`; the first unit is charged even
// for a call of no length.
std::int32_t chargePerStartedUnit(std::int32_t seconds, std::int32_t unit, std::int32_t price);

// Started units: each band pays every started unit of its unit time (compared as the stored
// single-precision value) at that band's price. A call that ends exactly on a unit boundary
// pays no further unit, and a call of length 0 pays nothing. The selector is not read.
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

// The flat unit: the record's first amount in yen for every started unit of its second
// amount in seconds, the same in every band; at least one unit, even for a call of no
// length.
void computeFlatUnitCharges(CallDuration duration, ChargeRow& row, const PriceRecord& price);

}  // namespace tarivo

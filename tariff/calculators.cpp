/*
 * Defines the integer calculators, each turning a call's counted seconds into a row with one yen
 * amount per time band. computeShortCallTenYenCharges builds on computeStartedUnitCharges, which
 * builds on chargePerStartedUnit. computeMinuteCharges builds on computeShortCallTenYenCharges.
 * computeMinuteStepCharges and computeFlatUnitCharges work out their rows themselves.
 */
#include "tariff/calculators.h"

namespace tarivo {
namespace {

constexpr std::int32_t ShortCallSeconds = 10;
constexpr std::int32_t ShortCallYen = 10;
constexpr std::int32_t MinuteSeconds = 60;

}  // namespace

std::int32_t countedSeconds(CallDuration duration) {
  return duration.countedSeconds();
}

std::int32_t chargePerStartedUnit(std::int32_t seconds, StartedUnitPrice price) {
  const std::int32_t unit = price.unitSeconds;
  // Any length up to one unit, 0 included, pays exactly the first unit.
  if (seconds <= unit) {
    return price.yen;
  }
  // (seconds - unit - 1) / unit + 1 counts the further started units: with 60-second units at 40
  // yen, 61 and 120 seconds cost 80 yen, and 121 seconds costs 120 yen.
  return price.yen + price.yen * ((seconds - unit - 1) / unit + 1);
}

void computeStartedUnitCharges(CallDuration duration, ChargeRow& row, std::int32_t unitSeconds,
                               const BandPrices& prices) {
  const std::int32_t seconds = countedSeconds(duration);
  for (int band = 0; band < TimeBandCount; ++band) {
    row[band] = chargePerStartedUnit(seconds, {unitSeconds, prices[band]});
  }
}

void computeShortCallTenYenCharges(CallDuration duration, ChargeRow& row, std::int32_t unitSeconds,
                                   const BandPrices& prices) {
  // Returns before any price is read: 10 yen in every band.
  if (countedSeconds(duration) <= ShortCallSeconds) {
    row.fill(ShortCallYen);
    return;
  }
  computeStartedUnitCharges(duration, row, unitSeconds, prices);
}

void computeMinuteCharges(CallDuration duration, ChargeRow& row, const UnitTimeRow&,
                          const PriceRecord& price) {
  // Only band 0's price is read, and it is repeated in every band; at 40 yen a minute, a 70-second
  // call costs 80 yen and an 8-second call 10 yen.
  const std::int16_t perMinute = price.yen[0];
  computeShortCallTenYenCharges(duration, row, MinuteSeconds,
                                {perMinute, perMinute, perMinute, perMinute});
}

void computeMinuteStepCharges(CallDuration duration, ChargeRow& row,
                              const MinuteStepPrices& minutes) {
  const std::int32_t seconds = countedSeconds(duration);
  for (int band = 0; band < TimeBandCount; ++band) {
    std::int32_t charge = minutes.first[band];
    if (seconds > MinuteSeconds) {
      charge += minutes.second[band];
    }
    if (seconds > 2 * MinuteSeconds) {
      // (seconds - 121) / 60 + 1 counts the started minutes after the second: 121 to 180 seconds
      // add one further price, and 181 seconds adds two.
      charge += std::int32_t{minutes.further[band]} * ((seconds - 121) / MinuteSeconds + 1);
    }
    row[band] = charge;
  }
}

void computeFlatUnitCharges(CallDuration duration, ChargeRow& row, FlatUnitPrice price) {
  // Every band gets the same amount.
  row.fill(chargePerStartedUnit(countedSeconds(duration), {price.seconds, price.yen}));
}

}  // namespace tarivo

#include "tariff/engines/tuka_jphone/routines.h"

#include <cstdint>

#include "tariff/unit_charges.h"

namespace tarivo::tuka_jphone {
namespace {

// The call length for integer pricing: a half second counts as a whole second.
std::int32_t countedSeconds(CallDuration duration) {
  return duration.whole + duration.half;
}

// `price` yen for every started `unit` seconds, the first unit charged even for a call of
// no length.
std::int32_t perStartedUnit(std::int32_t seconds, std::int32_t unit, std::int32_t price) {
  if (seconds <= unit) {
    return price;
  }
  return price + price * ((seconds - unit - 1) / unit + 1);
}

// The parameters as prices for the shared calculator.
PriceRecord parameterPrices(const TariffRecord& record) {
  return {record.routine, record.parameters};
}

// Each band's parameter in yen per started `unit` seconds.
void fillPerStartedUnit(CallDuration duration, ChargeRow& row, std::int32_t unit,
                        const TariffRecord& record) {
  const std::int32_t seconds = countedSeconds(duration);
  for (int band = 0; band < TimeBandCount; ++band) {
    row[band] = perStartedUnit(seconds, unit, record.parameters[band]);
  }
}

// Calls of ten seconds or less cost 10 yen in every band.
constexpr std::int32_t ShortCallSeconds = 10;
constexpr std::int32_t ShortCallYen = 10;

bool fillShortCall(CallDuration duration, ChargeRow& row) {
  if (countedSeconds(duration) > ShortCallSeconds) {
    return false;
  }
  row.fill(ShortCallYen);
  return true;
}

// 0: the rate row holds the unit lengths, the parameters the prices.
void unitsFromRates(DestinationKind, CallDuration duration, ChargeRow& row, const RateRow& rates,
                    const TariffRecord& record) {
  computeUnitCharges(duration, row, rates, parameterPrices(record));
}

// 1: the parameters hold the unit lengths, the rate row the prices in whole yen.
void pricesFromRates(DestinationKind, CallDuration duration, ChargeRow& row, const RateRow& rates,
                     const TariffRecord& record) {
  const std::int32_t seconds = countedSeconds(duration);
  for (int band = 0; band < TimeBandCount; ++band) {
    const auto price = static_cast<std::int32_t>(rates[band]);
    row[band] = perStartedUnit(seconds, record.parameters[band], price);
  }
}

// 2: one price P0 per started P1 seconds in every band.
void flatRate(DestinationKind, CallDuration duration, ChargeRow& row, const RateRow&,
              const TariffRecord& record) {
  const std::int32_t charge =
      perStartedUnit(countedSeconds(duration), record.parameters[1], record.parameters[0]);
  for (std::int32_t& amount : row) {
    amount += charge;
  }
}

// 3: each band's price per started 30 seconds.
void perHalfMinute(DestinationKind, CallDuration duration, ChargeRow& row, const RateRow&,
                   const TariffRecord& record) {
  fillPerStartedUnit(duration, row, 30, record);
}

// 4: each band's price per started minute.
void perMinute(DestinationKind, CallDuration duration, ChargeRow& row, const RateRow&,
               const TariffRecord& record) {
  fillPerStartedUnit(duration, row, 60, record);
}

// 5: as 4, but a call of ten seconds or less costs 10 yen.
void perMinuteShortCallTenYen(DestinationKind, CallDuration duration, ChargeRow& row,
                              const RateRow&, const TariffRecord& record) {
  if (!fillShortCall(duration, row)) {
    fillPerStartedUnit(duration, row, 60, record);
  }
}

// 6: as 0, with the first band's unit divided by 0.7 and held to a tenth of a second (a
// hundredths digit of 6 or more rounds up).
void stretchedFirstBand(DestinationKind, CallDuration duration, ChargeRow& row,
                        const RateRow& rates, const TariffRecord& record) {
  const auto hundredths = static_cast<std::int32_t>(static_cast<double>(rates[0]) * 100.0);
  const std::int32_t stretched = hundredths * 10 / 7;
  std::int32_t tenths = stretched / 10;
  if (stretched - tenths * 10 > 5) {
    ++tenths;
  }
  const UnitTimeRow units = {static_cast<float>(tenths / 10.0), rates[1], rates[2], rates[3]};
  computeUnitCharges(duration, row, units, parameterPrices(record));
}

// 7: one stepped tariff for every kind of call. Weekday evenings cost 25 yen for each of
// the first three started minutes, 15 yen for each of the 4th to the 10th and 10 yen for
// each after that.
void steppedTariff(DestinationKind, CallDuration duration, ChargeRow& row, const RateRow&,
                   const TariffRecord&) {
  const std::int32_t seconds = countedSeconds(duration);
  row[0] = perStartedUnit(seconds, 30, 25);
  if (seconds <= 60) {
    row[1] = 25;
  } else if (seconds <= 180) {
    row[1] = 25 + 25 * ((seconds - 61) / 60 + 1);
  } else if (seconds <= 600) {
    row[1] = 25 + 50 + 15 * ((seconds - 181) / 60 + 1);
  } else {
    row[1] = 25 + 155 + 10 * ((seconds - 601) / 60 + 1);
  }
  row[2] = perStartedUnit(seconds, 60, 25);
  row[3] = perStartedUnit(seconds, 60, 10);
}

// 8 and 9: PHS as 0; fixed lines and mobiles MinutePrice yen per started minute in every band.
template <std::int32_t MinutePrice>
void flatPerMinuteButPhs(DestinationKind kind, CallDuration duration, ChargeRow& row,
                         const RateRow& rates, const TariffRecord& record) {
  if (kind == DestinationPhs) {
    unitsFromRates(kind, duration, row, rates, record);
    return;
  }
  row.fill(perStartedUnit(countedSeconds(duration), 60, MinutePrice));
}

// 10: as 3, but a call of ten seconds or less costs 10 yen.
void perHalfMinuteShortCallTenYen(DestinationKind, CallDuration duration, ChargeRow& row,
                                  const RateRow&, const TariffRecord& record) {
  if (!fillShortCall(duration, row)) {
    fillPerStartedUnit(duration, row, 30, record);
  }
}

constexpr ChargeRoutine ChargeRoutines[ChargeRoutineCount] = {
    unitsFromRates,                // 0
    pricesFromRates,               // 1
    flatRate,                      // 2
    perHalfMinute,                 // 3
    perMinute,                     // 4
    perMinuteShortCallTenYen,      // 5
    stretchedFirstBand,            // 6
    steppedTariff,                 // 7
    flatPerMinuteButPhs<40>,       // 8
    flatPerMinuteButPhs<30>,       // 9
    perHalfMinuteShortCallTenYen,  // 10
};

}  // namespace

ChargeRoutine chargeRoutine(int index) {
  return ChargeRoutines[index];
}

}  // namespace tarivo::tuka_jphone

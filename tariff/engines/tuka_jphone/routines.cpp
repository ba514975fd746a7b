#include "tariff/engines/tuka_jphone/routines.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "tariff/calculators.h"

namespace tarivo::tuka_jphone {
namespace {

constexpr std::int32_t HalfMinute = 30;
constexpr std::int32_t Minute = 60;

// The parameters as prices for the started-units calculator.
PriceRecord parameterPrices(const TariffRecord& record) {
  return {PriceSelector::Units, bandPrices(record).yenPerUnit};
}

// Started units: the rate row holds the unit lengths, the parameters the prices.
void unitsFromRates(DestinationKind, CallDuration duration, ChargeRow& row,
                    const std::optional<RateValues>& rates, const TariffRecord& record) {
  computeUnitCharges(duration, row, unitLengths(*rates), parameterPrices(record));
}

// The parameters hold the unit lengths in seconds, the rate row the prices in whole yen.
void pricesFromRates(DestinationKind, CallDuration duration, ChargeRow& row,
                     const std::optional<RateValues>& rates, const TariffRecord& record) {
  const std::int32_t seconds = countedSeconds(duration);
  const BandUnits units = bandUnits(record);
  const std::array<Yen, TimeBandCount> prices = unitPrices(*rates);
  for (int band = 0; band < TimeBandCount; ++band) {
    row[band] = chargePerStartedUnit(seconds, {units.unit[band].count, prices[band].amount});
  }
}

// The flat unit: a price per started unit of one length in every band.
void flatRate(DestinationKind, CallDuration duration, ChargeRow& row,
              const std::optional<RateValues>&, const TariffRecord& record) {
  const FlatRateParameters flat = flatRateParameters(record);
  computeFlatUnitCharges(duration, row, {flat.perUnit.amount, flat.unit.count});
}

void perHalfMinute(DestinationKind, CallDuration duration, ChargeRow& row,
                   const std::optional<RateValues>&, const TariffRecord& record) {
  computeStartedUnitCharges(duration, row, HalfMinute, bandPrices(record).yenPerUnit);
}

void perMinute(DestinationKind, CallDuration duration, ChargeRow& row,
               const std::optional<RateValues>&, const TariffRecord& record) {
  computeStartedUnitCharges(duration, row, Minute, bandPrices(record).yenPerUnit);
}

void perMinuteTenYenShort(DestinationKind, CallDuration duration, ChargeRow& row,
                          const std::optional<RateValues>&, const TariffRecord& record) {
  computeShortCallTenYenCharges(duration, row, Minute, bandPrices(record).yenPerUnit);
}

// As unitsFromRates, with the first band's unit divided by 0.7 and held to a tenth of a
// second (a hundredths digit of 6 or more rounds up).
void stretchedFirstBand(DestinationKind, CallDuration duration, ChargeRow& row,
                        const std::optional<RateValues>& rates, const TariffRecord& record) {
  const UnitTimeRow lengths = unitLengths(*rates);
  const auto hundredths = static_cast<std::int32_t>(static_cast<double>(lengths[0]) * 100.0);
  const std::int32_t stretched = hundredths * 10 / 7;
  std::int32_t tenths = stretched / 10;
  if (stretched - tenths * 10 > 5) {
    ++tenths;
  }
  const UnitTimeRow units = {static_cast<float>(tenths / 10.0), lengths[1], lengths[2], lengths[3]};
  computeUnitCharges(duration, row, units, parameterPrices(record));
}

// しゃべらナイトプラン's stepped tariff, the same for every kind of call. Weekday evenings
// cost 25 yen for each of the first three started minutes, 15 yen for each of the 4th to
// the 10th and 10 yen for each after that.
void stepped(DestinationKind, CallDuration duration, ChargeRow& row,
             const std::optional<RateValues>&, const TariffRecord&) {
  const std::int32_t seconds = countedSeconds(duration);
  row[0] = chargePerStartedUnit(seconds, {HalfMinute, 25});
  if (seconds <= 60) {
    row[1] = 25;
  } else if (seconds <= 180) {
    row[1] = 25 + 25 * ((seconds - 61) / 60 + 1);
  } else if (seconds <= 600) {
    row[1] = 25 + 50 + 15 * ((seconds - 181) / 60 + 1);
  } else {
    row[1] = 25 + 155 + 10 * ((seconds - 601) / 60 + 1);
  }
  row[2] = chargePerStartedUnit(seconds, {Minute, 25});
  row[3] = chargePerStartedUnit(seconds, {Minute, 10});
}

// PHS as unitsFromRates; fixed lines and mobiles MinuteYen yen per started minute in every
// band.
template <std::int16_t MinuteYen>
void flatMinuteButPhs(DestinationKind kind, CallDuration duration, ChargeRow& row,
                      const std::optional<RateValues>& rates, const TariffRecord& record) {
  if (kind == DestinationKind::Phs) {
    unitsFromRates(kind, duration, row, rates, record);
    return;
  }
  computeStartedUnitCharges(duration, row, Minute, {MinuteYen, MinuteYen, MinuteYen, MinuteYen});
}

void perHalfMinuteTenYenShort(DestinationKind, CallDuration duration, ChargeRow& row,
                              const std::optional<RateValues>&, const TariffRecord& record) {
  computeShortCallTenYenCharges(duration, row, HalfMinute, bandPrices(record).yenPerUnit);
}

// Each routine with its function, in the order of ChargeRoutine: checked below when the
// program is built, so that a routine left out, or out of order, does not compile.
struct RoutineEntry {
  ChargeRoutine routine;
  RoutineFunction function;
};
using enum ChargeRoutine;
constexpr RoutineEntry RoutineFunctions[] = {
    {UnitsFromRates, unitsFromRates},
    {PricesFromRates, pricesFromRates},
    {FlatRate, flatRate},
    {PerHalfMinute, perHalfMinute},
    {PerMinute, perMinute},
    {PerMinuteTenYenShort, perMinuteTenYenShort},
    {StretchedFirstBand, stretchedFirstBand},
    {Stepped, stepped},
    {FortyYenMinute, flatMinuteButPhs<40>},
    {ThirtyYenMinute, flatMinuteButPhs<30>},
    {PerHalfMinuteTenYenShort, perHalfMinuteTenYenShort},
};
static_assert(std::size(RoutineFunctions) == ChargeRoutineCount, "a function for every routine");
static_assert(
    [] {
      for (int at = 0; at < ChargeRoutineCount; ++at) {
        if (index(RoutineFunctions[at].routine) != at) {
          return false;
        }
      }
      return true;
    }(),
    "row i of the routines' functions is routine i's");

}  // namespace

RoutineFunction routineFunction(ChargeRoutine routine) {
  return RoutineFunctions[index(routine)].function;
}

}  // namespace tarivo::tuka_jphone

/*
 * Drives each tariff routine directly through routineFunction with a hand-built TariffRecord and
 * rate row, without the tables, and checks the four-band row it writes. The rate row and the
 * record's four parameters trade roles by routine: in some the rates are unit lengths and the
 * parameters yen, in others the reverse, and some read only one or neither. Zero-length calls,
 * half seconds and the ten-second short-call rule are each checked against the routine's rounding.
 */
#include "tariff/engines/tuka_jphone/routines.h"

#include <gtest/gtest.h>

#include "support/printing.h"

namespace tarivo::tuka_jphone {
namespace {

// The rate row given to the routines that read none.
constexpr std::optional<RateValues> Absent = std::nullopt;

// The row starts zeroed and the routine writes into it in place; kind selects fixed, mobile or PHS
// pricing for the routines that tell them apart.
ChargeRow charged(ChargeRoutine routine, CallDuration duration,
                  const std::optional<RateValues>& rates, const TariffRecord& record,
                  DestinationKind kind = DestinationKind::Fixed) {
  ChargeRow row = {};
  routineFunction(routine)(kind, duration, row, rates, record);
  return row;
}

TariffRecord withParameters(ChargeRoutine routine, std::int16_t p0, std::int16_t p1,
                            std::int16_t p2, std::int16_t p3) {
  // Records built here use TableFormat Plain and no rate table index, since the rate row is passed
  // in directly.
  return {TableFormat::Plain, routine, std::nullopt, {p0, p1, p2, p3}};
}

// 20 yen in each band, for routines that take their prices from the parameters.
const TariffRecord Twenties = withParameters(ChargeRoutine::UnitsFromRates, 20, 20, 20, 20);
// The record of a routine that reads no parameters.
const TariffRecord NoParameters = withParameters(ChargeRoutine::Stepped, -1, -1, -1, -1);

TEST(ChargeRoutines, ChargeACallOfNoLengthAsTheirRulesSay) {
  // Unit lengths, or prices for PricesFromRates, with fractional values so that truncation shows.
  const RateValues units = {16.5f, 25, 30, 37.5f};
  struct Case {
    ChargeRoutine routine;
    DestinationKind kind;
    ChargeRow expected;
  };
  // At zero length UnitsFromRates and StretchedFirstBand bill nothing while the others bill a
  // first unit. PricesFromRates cuts 16.5 and 37.5 to 16 and 37, and PHS under the per-minute
  // routines follows the rate row, so it costs nothing.
  const Case cases[] = {
      {ChargeRoutine::UnitsFromRates, DestinationKind::Fixed, {0, 0, 0, 0}},
      {ChargeRoutine::PricesFromRates, DestinationKind::Fixed, {16, 25, 30, 37}},
      {ChargeRoutine::FlatRate, DestinationKind::Fixed, {20, 20, 20, 20}},
      {ChargeRoutine::PerHalfMinute, DestinationKind::Fixed, {20, 20, 20, 20}},
      {ChargeRoutine::PerMinute, DestinationKind::Fixed, {20, 20, 20, 20}},
      {ChargeRoutine::PerMinuteTenYenShort, DestinationKind::Fixed, {10, 10, 10, 10}},
      {ChargeRoutine::StretchedFirstBand, DestinationKind::Fixed, {0, 0, 0, 0}},
      {ChargeRoutine::Stepped, DestinationKind::Fixed, {25, 25, 25, 10}},
      {ChargeRoutine::FortyYenMinute, DestinationKind::Fixed, {40, 40, 40, 40}},
      {ChargeRoutine::FortyYenMinute, DestinationKind::Mobile, {40, 40, 40, 40}},
      {ChargeRoutine::FortyYenMinute, DestinationKind::Phs, {0, 0, 0, 0}},
      {ChargeRoutine::ThirtyYenMinute, DestinationKind::Mobile, {30, 30, 30, 30}},
      {ChargeRoutine::ThirtyYenMinute, DestinationKind::Phs, {0, 0, 0, 0}},
      {ChargeRoutine::PerHalfMinuteTenYenShort, DestinationKind::Fixed, {10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(charged(c.routine, {0, false}, units, Twenties, c.kind), c.expected)
        << "routine " << c.routine << " kind " << c.kind;
  }
}

TEST(ChargeRoutines, CountAHalfSecondAsAWholeOneInIntegerPricing) {
  const TariffRecord perMinute = withParameters(ChargeRoutine::PerMinute, 20, 20, 20, 20);
  // 60 s is one minute, 20 yen; 61 s and 60.5 s both start a second minute, 40 yen; 181 s starts a
  // fourth, 80 yen.
  EXPECT_EQ(charged(ChargeRoutine::PerMinute, {60, false}, Absent, perMinute),
            (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged(ChargeRoutine::PerMinute, {61, false}, Absent, perMinute),
            (ChargeRow{40, 40, 40, 40}));
  EXPECT_EQ(charged(ChargeRoutine::PerMinute, {60, true}, Absent, perMinute),
            (ChargeRow{40, 40, 40, 40}));
  EXPECT_EQ(charged(ChargeRoutine::PerMinute, {181, false}, Absent, perMinute),
            (ChargeRow{80, 80, 80, 80}));
}

TEST(ChargeRoutines, PriceEachBandPerStartedHalfMinuteOrMinute) {
  const TariffRecord perHalfMinute = withParameters(ChargeRoutine::PerHalfMinute, 20, 20, 17, 17);
  // Each band has its own price per started 30 s: 30.5 s is two units, 40 and 34 yen, and 90 s is
  // three, 60 and 51 yen.
  EXPECT_EQ(charged(ChargeRoutine::PerHalfMinute, {30, false}, Absent, perHalfMinute),
            (ChargeRow{20, 20, 17, 17}));
  EXPECT_EQ(charged(ChargeRoutine::PerHalfMinute, {30, true}, Absent, perHalfMinute),
            (ChargeRow{40, 40, 34, 34}));
  EXPECT_EQ(charged(ChargeRoutine::PerHalfMinute, {90, false}, Absent, perHalfMinute),
            (ChargeRow{60, 60, 51, 51}));
  const TariffRecord perMinute = withParameters(ChargeRoutine::PerMinute, 120, 60, 40, 40);
  // 121 s starts three minutes, so each band triples its price.
  EXPECT_EQ(charged(ChargeRoutine::PerMinute, {121, false}, Absent, perMinute),
            (ChargeRow{360, 180, 120, 120}));
}

TEST(ChargeRoutines, ChargeTenYenForCallsOfTenSecondsOrLess) {
  const TariffRecord perMinute =
      withParameters(ChargeRoutine::PerMinuteTenYenShort, 40, 15, 15, 15);
  const TariffRecord perHalfMinute =
      withParameters(ChargeRoutine::PerHalfMinuteTenYenShort, 30, 30, 30, 30);
  // Up to and including 10 s, every band costs 10 yen; from 10.5 s the normal first unit applies.
  for (CallDuration duration :
       {CallDuration{0, true}, CallDuration{9, true}, CallDuration{10, false}}) {
    EXPECT_EQ(charged(ChargeRoutine::PerMinuteTenYenShort, duration, Absent, perMinute),
              (ChargeRow{10, 10, 10, 10}));
    EXPECT_EQ(charged(ChargeRoutine::PerHalfMinuteTenYenShort, duration, Absent, perHalfMinute),
              (ChargeRow{10, 10, 10, 10}));
  }
  EXPECT_EQ(charged(ChargeRoutine::PerMinuteTenYenShort, {10, true}, Absent, perMinute),
            (ChargeRow{40, 15, 15, 15}));
  EXPECT_EQ(charged(ChargeRoutine::PerHalfMinuteTenYenShort, {10, true}, Absent, perHalfMinute),
            (ChargeRow{30, 30, 30, 30}));
  // 61 s starts two minutes, 80 yen at 40 yen a minute; 31 s starts two half minutes, 60 yen.
  EXPECT_EQ(charged(ChargeRoutine::PerMinuteTenYenShort, {61, false}, Absent, perMinute),
            (ChargeRow{80, 30, 30, 30}));
  EXPECT_EQ(charged(ChargeRoutine::PerHalfMinuteTenYenShort, {31, false}, Absent, perHalfMinute),
            (ChargeRow{60, 60, 60, 60}));
}

// The parameters hold the unit lengths, the rate row the prices, cut to whole yen.
TEST(ChargeRoutines, TakePricesFromTheRateRowInRoutineOne) {
  const TariffRecord units = withParameters(ChargeRoutine::PricesFromRates, 60, 60, 30, 30);
  const RateValues prices = {40, 40.5f, 50, 50};
  // 59.5 s is one 60 s unit, so both 40 and 40.5 cut to 40, and two 30 s units, 100 yen.
  EXPECT_EQ(charged(ChargeRoutine::PricesFromRates, {59, true}, prices, units),
            (ChargeRow{40, 40, 100, 100}));
  // 60.5 s is two 60 s units; the 40.5 yen price is cut before multiplying, giving 80 rather than
  // 81, and it is three 30 s units, 150 yen.
  EXPECT_EQ(charged(ChargeRoutine::PricesFromRates, {60, true}, prices, units),
            (ChargeRow{80, 80, 150, 150}));
}

TEST(ChargeRoutines, ChargeOneFlatRateInEveryBandInRoutineTwo) {
  const TariffRecord tenYenPerSixSeconds = withParameters(ChargeRoutine::FlatRate, 10, 6, -1, -1);
  // 10 yen per started 6 s in every band: 6 s is one unit, while 6.5 s and 7 s are two.
  EXPECT_EQ(charged(ChargeRoutine::FlatRate, {6, false}, Absent, tenYenPerSixSeconds),
            (ChargeRow{10, 10, 10, 10}));
  EXPECT_EQ(charged(ChargeRoutine::FlatRate, {6, true}, Absent, tenYenPerSixSeconds),
            (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged(ChargeRoutine::FlatRate, {7, false}, Absent, tenYenPerSixSeconds),
            (ChargeRow{20, 20, 20, 20}));
}

// The calculator counts the half second as it is.
TEST(ChargeRoutines, UseTheRateRowAsUnitLengthsInRoutineZero) {
  const RateValues units = {16.5f, 25, 30, 37.5f};
  const TariffRecord prices = withParameters(ChargeRoutine::UnitsFromRates, 14, 10, 10, 10);
  // 75 / 16.5 ≈ 4.55 gives five units at 14 yen, 70; 75 / 25 is exactly three units, 30; 75 / 37.5
  // is exactly two, 20.
  EXPECT_EQ(charged(ChargeRoutine::UnitsFromRates, {75, false}, units, prices),
            (ChargeRow{70, 30, 30, 20}));
  // The extra half second crosses a unit boundary in the 25 s and 37.5 s bands: four units, 40
  // yen, and three units, 30 yen.
  EXPECT_EQ(charged(ChargeRoutine::UnitsFromRates, {75, true}, units, prices),
            (ChargeRow{70, 40, 30, 30}));
  // Half a second bills one unit in every band.
  EXPECT_EQ(charged(ChargeRoutine::UnitsFromRates, {0, true}, units, prices),
            (ChargeRow{14, 10, 10, 10}));
}

// The first band's unit is divided by 0.7 and held to a tenth of a second, rounding up
// from a hundredths digit of 6. Bands 1 to 3 keep their units. With 1 yen a unit the
// charges count units: a call just short of ten stretched units pays ten, just beyond pays
// eleven.
TEST(ChargeRoutines, StretchTheFirstBandsUnitInRoutineSix) {
  struct Case {
    float unit;
    std::int32_t stretchedTimesTen;  // seconds of ten stretched units
  };
  // 12.5 / 0.7 ≈ 17.857, whose hundredths digit 5 does not round up, so the unit is 17.8 s and ten
  // units take 178 s; 6.5 / 0.7 ≈ 9.286 rounds up to 9.3 s, so ten units take 93 s.
  const Case cases[] = {{6.5f, 93}, {12.5f, 178}, {10.0f, 143}};
  const TariffRecord oneYen = withParameters(ChargeRoutine::StretchedFirstBand, 1, 1, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit);
    const RateValues units = {c.unit, 20, 30, 40};
    // Both lengths end in a half second: for the 9.3 s unit, 92.5 s is just under ten units and
    // 93.5 s just over.
    const ChargeRow shorter =
        charged(ChargeRoutine::StretchedFirstBand, {c.stretchedTimesTen - 1, true}, units, oneYen);
    const ChargeRow longer =
        charged(ChargeRoutine::StretchedFirstBand, {c.stretchedTimesTen, true}, units, oneYen);
    EXPECT_EQ(shorter[0], 10);
    EXPECT_EQ(longer[0], 11);
  }
  const RateValues units = {6.5f, 20, 30, 40};
  // The other bands keep their units: 92.5 s is five 20 s units, four 30 s units and three 40 s
  // units.
  EXPECT_EQ(charged(ChargeRoutine::StretchedFirstBand, {92, true}, units, oneYen),
            (ChargeRow{10, 5, 4, 3}));
  EXPECT_EQ(charged(ChargeRoutine::StretchedFirstBand, {0, false}, units, oneYen),
            (ChargeRow{0, 0, 0, 0}));
}

TEST(ChargeRoutines, ChargeTheSteppedTariffOfRoutineSeven) {
  struct Case {
    std::int32_t seconds;
    ChargeRow expected;
  };
  // The expected rows show the first band at 25 yen per started 30 s, the third at 25 and the last
  // at 10 yen per started minute. The second band is 25 a minute for three minutes, 15 up to ten
  // minutes and 10 after, so 181 s costs 75 + 15 = 90.
  const Case cases[] = {
      {30, {25, 25, 25, 10}},      {31, {50, 25, 25, 10}},      {60, {50, 25, 25, 10}},
      {61, {75, 50, 50, 20}},      {180, {150, 75, 75, 30}},    {181, {175, 90, 100, 40}},
      {600, {500, 180, 250, 100}}, {601, {525, 190, 275, 110}},
  };
  for (const Case& c : cases) {
    for (DestinationKind kind :
         {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
      EXPECT_EQ(charged(ChargeRoutine::Stepped, {c.seconds, false}, Absent, NoParameters, kind),
                c.expected)
          << c.seconds << " s, kind " << kind;
    }
  }
  // 60.5 s counts like 61 s, starting a third half minute and a second minute.
  EXPECT_EQ(charged(ChargeRoutine::Stepped, {60, true}, Absent, NoParameters),
            (ChargeRow{75, 50, 50, 20}));
}

// Fixed lines and mobiles pay a flat price per started minute; PHS follows the rate row.
TEST(ChargeRoutines, PriceOnlyPhsByTheRateRowInRoutinesEightAndNine) {
  const RateValues phsUnits = {13, 21, 21, 21};
  const TariffRecord forty = withParameters(ChargeRoutine::FortyYenMinute, 14, 10, 10, 10);
  const TariffRecord thirty = withParameters(ChargeRoutine::ThirtyYenMinute, 10, 10, 10, 10);
  // PHS divides 60 s by the rate row's units: 13 s units give five units at 14 yen, 70, and 21 s
  // units give three at 10 yen, 30.
  EXPECT_EQ(
      charged(ChargeRoutine::FortyYenMinute, {60, false}, phsUnits, forty, DestinationKind::Phs),
      (ChargeRow{70, 30, 30, 30}));
  EXPECT_EQ(
      charged(ChargeRoutine::FortyYenMinute, {60, false}, phsUnits, forty, DestinationKind::Fixed),
      (ChargeRow{40, 40, 40, 40}));
  // Fixed lines and mobiles pay 40 yen per started minute whatever the parameters say; 60.5 s
  // starts two minutes, 80 yen.
  EXPECT_EQ(
      charged(ChargeRoutine::FortyYenMinute, {60, true}, phsUnits, forty, DestinationKind::Mobile),
      (ChargeRow{80, 80, 80, 80}));
  EXPECT_EQ(
      charged(ChargeRoutine::ThirtyYenMinute, {60, false}, phsUnits, thirty, DestinationKind::Phs),
      (ChargeRow{50, 30, 30, 30}));
  // 61 s at 30 yen per started minute is two minutes, 60 yen.
  EXPECT_EQ(charged(ChargeRoutine::ThirtyYenMinute, {61, false}, phsUnits, thirty,
                    DestinationKind::Fixed),
            (ChargeRow{60, 60, 60, 60}));
}

}  // namespace
}  // namespace tarivo::tuka_jphone

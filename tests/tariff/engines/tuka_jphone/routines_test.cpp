#include "tariff/engines/tuka_jphone/routines.h"

#include <gtest/gtest.h>

namespace tarivo::tuka_jphone {
namespace {

constexpr RateRow Absent = {-1.0f, -1.0f, -1.0f, -1.0f};

ChargeRow charged(ChargeRoutineIndex routine, CallDuration duration, const RateRow& rates,
                  const TariffRecord& record, DestinationKind kind = DestinationFixed) {
  ChargeRow row = {};
  chargeRoutine(routine)(kind, duration, row, rates, record);
  return row;
}

TariffRecord withParameters(ChargeRoutineIndex routine, std::int16_t p0, std::int16_t p1,
                            std::int16_t p2, std::int16_t p3) {
  return {0, static_cast<std::int16_t>(routine), DefaultRateTable, {p0, p1, p2, p3}};
}

const TariffRecord Twenties = withParameters(RoutineUnitsFromRates, 20, 20, 20, 20);

TEST(ChargeRoutines, ChargeACallOfNoLengthAsTheirRulesSay) {
  const RateRow units = {16.5f, 25, 30, 37.5f};
  struct Case {
    ChargeRoutineIndex routine;
    DestinationKind kind;
    ChargeRow expected;
  };
  const Case cases[] = {
      {RoutineUnitsFromRates, DestinationFixed, {0, 0, 0, 0}},
      {RoutinePricesFromRates, DestinationFixed, {16, 25, 30, 37}},
      {RoutineFlatRate, DestinationFixed, {20, 20, 20, 20}},
      {RoutinePerHalfMinute, DestinationFixed, {20, 20, 20, 20}},
      {RoutinePerMinute, DestinationFixed, {20, 20, 20, 20}},
      {RoutinePerMinuteTenYenShort, DestinationFixed, {10, 10, 10, 10}},
      {RoutineStretchedFirstBand, DestinationFixed, {0, 0, 0, 0}},
      {RoutineStepped, DestinationFixed, {25, 25, 25, 10}},
      {RoutineFortyYenMinute, DestinationFixed, {40, 40, 40, 40}},
      {RoutineFortyYenMinute, DestinationMobile, {40, 40, 40, 40}},
      {RoutineFortyYenMinute, DestinationPhs, {0, 0, 0, 0}},
      {RoutineThirtyYenMinute, DestinationMobile, {30, 30, 30, 30}},
      {RoutineThirtyYenMinute, DestinationPhs, {0, 0, 0, 0}},
      {RoutinePerHalfMinuteTenYenShort, DestinationFixed, {10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(charged(c.routine, {0, 0}, units, Twenties, c.kind), c.expected)
        << "routine " << c.routine << " kind " << c.kind;
  }
}

TEST(ChargeRoutines, CountAHalfSecondAsAWholeOneInIntegerPricing) {
  const TariffRecord perMinute = withParameters(RoutinePerMinute, 20, 20, 20, 20);
  EXPECT_EQ(charged(RoutinePerMinute, {60, 0}, Absent, perMinute), (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged(RoutinePerMinute, {61, 0}, Absent, perMinute), (ChargeRow{40, 40, 40, 40}));
  EXPECT_EQ(charged(RoutinePerMinute, {60, 1}, Absent, perMinute), (ChargeRow{40, 40, 40, 40}));
  EXPECT_EQ(charged(RoutinePerMinute, {181, 0}, Absent, perMinute), (ChargeRow{80, 80, 80, 80}));
}

TEST(ChargeRoutines, PriceEachBandPerStartedHalfMinuteOrMinute) {
  const TariffRecord perHalfMinute = withParameters(RoutinePerHalfMinute, 20, 20, 17, 17);
  EXPECT_EQ(charged(RoutinePerHalfMinute, {30, 0}, Absent, perHalfMinute),
            (ChargeRow{20, 20, 17, 17}));
  EXPECT_EQ(charged(RoutinePerHalfMinute, {30, 1}, Absent, perHalfMinute),
            (ChargeRow{40, 40, 34, 34}));
  EXPECT_EQ(charged(RoutinePerHalfMinute, {90, 0}, Absent, perHalfMinute),
            (ChargeRow{60, 60, 51, 51}));
  const TariffRecord perMinute = withParameters(RoutinePerMinute, 120, 60, 40, 40);
  EXPECT_EQ(charged(RoutinePerMinute, {121, 0}, Absent, perMinute),
            (ChargeRow{360, 180, 120, 120}));
}

TEST(ChargeRoutines, ChargeTenYenForCallsOfTenSecondsOrLess) {
  const TariffRecord perMinute = withParameters(RoutinePerMinuteTenYenShort, 40, 15, 15, 15);
  const TariffRecord perHalfMinute =
      withParameters(RoutinePerHalfMinuteTenYenShort, 30, 30, 30, 30);
  for (CallDuration duration : {CallDuration{0, 1}, CallDuration{9, 1}, CallDuration{10, 0}}) {
    EXPECT_EQ(charged(RoutinePerMinuteTenYenShort, duration, Absent, perMinute),
              (ChargeRow{10, 10, 10, 10}));
    EXPECT_EQ(charged(RoutinePerHalfMinuteTenYenShort, duration, Absent, perHalfMinute),
              (ChargeRow{10, 10, 10, 10}));
  }
  EXPECT_EQ(charged(RoutinePerMinuteTenYenShort, {10, 1}, Absent, perMinute),
            (ChargeRow{40, 15, 15, 15}));
  EXPECT_EQ(charged(RoutinePerHalfMinuteTenYenShort, {10, 1}, Absent, perHalfMinute),
            (ChargeRow{30, 30, 30, 30}));
  EXPECT_EQ(charged(RoutinePerMinuteTenYenShort, {61, 0}, Absent, perMinute),
            (ChargeRow{80, 30, 30, 30}));
  EXPECT_EQ(charged(RoutinePerHalfMinuteTenYenShort, {31, 0}, Absent, perHalfMinute),
            (ChargeRow{60, 60, 60, 60}));
}

// The parameters hold the unit lengths, the rate row the prices, cut to whole yen.
TEST(ChargeRoutines, TakePricesFromTheRateRowInRoutineOne) {
  const TariffRecord units = withParameters(RoutinePricesFromRates, 60, 60, 30, 30);
  const RateRow prices = {40, 40.5f, 50, 50};
  EXPECT_EQ(charged(RoutinePricesFromRates, {59, 1}, prices, units), (ChargeRow{40, 40, 100, 100}));
  EXPECT_EQ(charged(RoutinePricesFromRates, {60, 1}, prices, units), (ChargeRow{80, 80, 150, 150}));
}

TEST(ChargeRoutines, ChargeOneFlatRateInEveryBandInRoutineTwo) {
  const TariffRecord tenYenPerSixSeconds = withParameters(RoutineFlatRate, 10, 6, -1, -1);
  EXPECT_EQ(charged(RoutineFlatRate, {6, 0}, Absent, tenYenPerSixSeconds),
            (ChargeRow{10, 10, 10, 10}));
  EXPECT_EQ(charged(RoutineFlatRate, {6, 1}, Absent, tenYenPerSixSeconds),
            (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged(RoutineFlatRate, {7, 0}, Absent, tenYenPerSixSeconds),
            (ChargeRow{20, 20, 20, 20}));
}

// The calculator counts the half second as it is.
TEST(ChargeRoutines, UseTheRateRowAsUnitLengthsInRoutineZero) {
  const RateRow units = {16.5f, 25, 30, 37.5f};
  const TariffRecord prices = withParameters(RoutineUnitsFromRates, 14, 10, 10, 10);
  EXPECT_EQ(charged(RoutineUnitsFromRates, {75, 0}, units, prices), (ChargeRow{70, 30, 30, 20}));
  EXPECT_EQ(charged(RoutineUnitsFromRates, {75, 1}, units, prices), (ChargeRow{70, 40, 30, 30}));
  EXPECT_EQ(charged(RoutineUnitsFromRates, {0, 1}, units, prices), (ChargeRow{14, 10, 10, 10}));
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
  const Case cases[] = {{6.5f, 93}, {12.5f, 178}, {10.0f, 143}};
  const TariffRecord oneYen = withParameters(RoutineStretchedFirstBand, 1, 1, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit);
    const RateRow units = {c.unit, 20, 30, 40};
    const ChargeRow shorter =
        charged(RoutineStretchedFirstBand, {c.stretchedTimesTen - 1, 1}, units, oneYen);
    const ChargeRow longer =
        charged(RoutineStretchedFirstBand, {c.stretchedTimesTen, 1}, units, oneYen);
    EXPECT_EQ(shorter[0], 10);
    EXPECT_EQ(longer[0], 11);
  }
  const RateRow units = {6.5f, 20, 30, 40};
  EXPECT_EQ(charged(RoutineStretchedFirstBand, {92, 1}, units, oneYen), (ChargeRow{10, 5, 4, 3}));
  EXPECT_EQ(charged(RoutineStretchedFirstBand, {0, 0}, units, oneYen), (ChargeRow{0, 0, 0, 0}));
}

TEST(ChargeRoutines, ChargeTheSteppedTariffOfRoutineSeven) {
  struct Case {
    std::int32_t seconds;
    ChargeRow expected;
  };
  const Case cases[] = {
      {30, {25, 25, 25, 10}},      {31, {50, 25, 25, 10}},      {60, {50, 25, 25, 10}},
      {61, {75, 50, 50, 20}},      {180, {150, 75, 75, 30}},    {181, {175, 90, 100, 40}},
      {600, {500, 180, 250, 100}}, {601, {525, 190, 275, 110}},
  };
  for (const Case& c : cases) {
    for (DestinationKind kind : {DestinationFixed, DestinationMobile, DestinationPhs}) {
      EXPECT_EQ(charged(RoutineStepped, {c.seconds, 0}, Absent, NoTariff, kind), c.expected)
          << c.seconds << " s, kind " << kind;
    }
  }
  EXPECT_EQ(charged(RoutineStepped, {60, 1}, Absent, NoTariff), (ChargeRow{75, 50, 50, 20}));
}

// Fixed lines and mobiles pay a flat price per started minute; PHS follows the rate row.
TEST(ChargeRoutines, PriceOnlyPhsByTheRateRowInRoutinesEightAndNine) {
  const RateRow phsUnits = {13, 21, 21, 21};
  const TariffRecord forty = withParameters(RoutineFortyYenMinute, 14, 10, 10, 10);
  const TariffRecord thirty = withParameters(RoutineThirtyYenMinute, 10, 10, 10, 10);
  EXPECT_EQ(charged(RoutineFortyYenMinute, {60, 0}, phsUnits, forty, DestinationPhs),
            (ChargeRow{70, 30, 30, 30}));
  EXPECT_EQ(charged(RoutineFortyYenMinute, {60, 0}, phsUnits, forty, DestinationFixed),
            (ChargeRow{40, 40, 40, 40}));
  EXPECT_EQ(charged(RoutineFortyYenMinute, {60, 1}, phsUnits, forty, DestinationMobile),
            (ChargeRow{80, 80, 80, 80}));
  EXPECT_EQ(charged(RoutineThirtyYenMinute, {60, 0}, phsUnits, thirty, DestinationPhs),
            (ChargeRow{50, 30, 30, 30}));
  EXPECT_EQ(charged(RoutineThirtyYenMinute, {61, 0}, phsUnits, thirty, DestinationFixed),
            (ChargeRow{60, 60, 60, 60}));
}

}  // namespace
}  // namespace tarivo::tuka_jphone

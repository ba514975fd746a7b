/*
 * Checks the unit-charge arithmetic. charged() clears a ChargeRow and has computeUnitCharges fill
 * each of the four bands with its started units of that band's unit time, times that band's price.
 * The central test compares it with a literal double-precision restatement of the rule over a grid
 * of unit times and lengths. chargePerStartedUnit and countedSeconds are checked on short cases.
 */
#include "tariff/calculators.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/printing.h"

namespace tarivo {
namespace {

// Ten yen per unit in all four bands.
constexpr PriceRecord TenYen = {PriceSelector::Units, {10, 10, 10, 10}};

ChargeRow charged(CallDuration duration, const UnitTimeRow& units, const PriceRecord& price) {
  ChargeRow row = {};
  computeUnitCharges(duration, row, units, price);
  return row;
}

// A 16 s call fills exactly one 16 s unit, costing 10, while 16.5 s starts a second unit, costing
// 20.
TEST(ComputeUnitCharges, ChargesEveryStartedUnit) {
  const UnitTimeRow sixteen = {16, 16, 16, 16};
  EXPECT_EQ(charged({16, false}, sixteen, TenYen), (ChargeRow{10, 10, 10, 10}));
  EXPECT_EQ(charged({16, true}, sixteen, TenYen), (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged({32, false}, sixteen, TenYen), (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged({32, true}, sixteen, TenYen), (ChargeRow{30, 30, 30, 30}));
}

// A zero length starts no unit, but a half second starts one in every band.
TEST(ComputeUnitCharges, ALengthOfZeroCostsNothingButAHalfSecondAUnit) {
  const UnitTimeRow units = {20, 26, 29, 40};
  EXPECT_EQ(charged({0, false}, units, TenYen), (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(charged({0, true}, units, TenYen), (ChargeRow{10, 10, 10, 10}));
}

// 32.6 is held as 32.59999847...: five units end just short of 163 seconds.
TEST(ComputeUnitCharges, ComparesUnitTimesAsStoredFloats) {
  const UnitTimeRow units = {32.6f, 32.6f, 32.5f, 32.5f};
  EXPECT_EQ(charged({163, false}, units, TenYen), (ChargeRow{60, 60, 60, 60}));
  EXPECT_EQ(charged({162, true}, units, TenYen), (ChargeRow{50, 50, 50, 50}));
}

// Each band uses its own unit time and price. For 60 s, 23.5 s units give 3 × 15 = 45, and the
// last band's 50 s units give 2 × 12 = 24.
TEST(ComputeUnitCharges, PricesEachBandOnItsOwn) {
  const UnitTimeRow units = {23.5f, 32.5f, 36.5f, 50};
  const PriceRecord price = {PriceSelector::MinuteSteps, {15, 10, 11, 12}};
  EXPECT_EQ(charged({60, false}, units, price), (ChargeRow{45, 20, 22, 24}));
  EXPECT_EQ(charged({47, false}, units, price), (ChargeRow{30, 20, 22, 12}));
}

// The charge as the tariff rule states it: the length divided by the unit time, truncated
// to a 32-bit count, plus one unit when that many units end before the length; then the
// count times the band's price in 32-bit arithmetic.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): as the rule states them, unit then yen
std::int32_t startedUnitsAsStated(CallDuration duration, float unitTime, std::int16_t yen) {
  // The half second is added as 0.5 in double precision.
  const double length = duration.wholeSeconds() + (duration.hasHalfSecond() ? 0.5 : 0.0);
  // Widening the float to double is exact, so the stored value, for example 32.59999847 for 32.6f,
  // is what is divided.
  const double unit = unitTime;
  auto units = static_cast<std::int32_t>(length / unit);
  // If the truncated count of units ends short of the length, one more unit has started. At 163 s
  // and 32.6f, 163 / 32.59999847 truncates to 5, 5 units end below 163, and the count becomes 6.
  if (units * unit - length < 0) {
    ++units;
  }
  // The product is taken in 32-bit arithmetic, as the rule states.
  return units * std::int32_t{yen};
}

TEST(ComputeUnitCharges, AgreesWithTheStatedRuleForTheTablesUnitTimes) {
  // Unit times of the tables (whole and half seconds, 32.6) and stretched ones (9.3, 17.8).
  const float unitTimes[] = {4,     5,     9.3f,  9.5f,  12,    12.5f, 13,    14.3f,
                             16,    16.5f, 17.8f, 19.5f, 20.5f, 22.5f, 26.5f, 30.5f,
                             32.5f, 32.6f, 37,    51.5f, 65,    180};
  std::vector<CallDuration> lengths;
  for (std::int32_t whole = 0; whole <= 4000; ++whole) {
    lengths.push_back({whole, false});
    lengths.push_back({whole, true});
  }
  // Lengths near the top of the range, where the half second is dropped at 31622400 so that no
  // length exceeds it.
  for (std::int32_t whole = 31622000; whole <= 31622400; ++whole) {
    lengths.push_back({whole, false});
    lengths.push_back({whole, whole < 31622400});
  }
  for (float unit : unitTimes) {
    const UnitTimeRow units = {unit, unit, unit, unit};
    // Each band has a different price, so a band mixed up with another would show a different
    // figure.
    const PriceRecord price = {PriceSelector::Units, {10, 14, 25, 1}};
    for (const CallDuration& length : lengths) {
      const ChargeRow row = charged(length, units, price);
      for (int band = 0; band < TimeBandCount; ++band) {
        ASSERT_EQ(row[band], startedUnitsAsStated(length, unit, price.yen[band]))
            << unit << " s a unit, " << length.halfSeconds() << " half seconds";
      }
    }
  }
}

TEST(ChargePerStartedUnit, ChargesTheFirstUnitEvenForNoLengthThenEveryStartedOne) {
  // Even 0 s pays for the first 30 s unit. 31 s starts a second one, and 31622400 / 6 = 5270400
  // units at 10 yen gives 52704000.
  EXPECT_EQ(chargePerStartedUnit(0, {30, 25}), 25);
  EXPECT_EQ(chargePerStartedUnit(30, {30, 25}), 25);
  EXPECT_EQ(chargePerStartedUnit(31, {30, 25}), 50);
  EXPECT_EQ(chargePerStartedUnit(60, {30, 25}), 50);
  EXPECT_EQ(chargePerStartedUnit(31622400, {6, 10}), 52704000);
}

TEST(CountedSeconds, CountsAHalfSecondAsAWholeOne) {
  // A half second rounds the count up, so 10.5 s counts as 11.
  EXPECT_EQ(countedSeconds({10, false}), 10);
  EXPECT_EQ(countedSeconds({10, true}), 11);
}

}  // namespace
}  // namespace tarivo

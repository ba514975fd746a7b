#include "tariff/calculators.h"

#include <gtest/gtest.h>

namespace tarivo {
namespace {

constexpr PriceRecord TenYen = {0, {10, 10, 10, 10}};

ChargeRow charged(CallDuration duration, const UnitTimeRow& units, const PriceRecord& price) {
  ChargeRow row = {};
  computeUnitCharges(duration, row, units, price);
  return row;
}

TEST(ComputeUnitCharges, ChargesEveryStartedUnit) {
  const UnitTimeRow sixteen = {16, 16, 16, 16};
  EXPECT_EQ(charged({16, 0}, sixteen, TenYen), (ChargeRow{10, 10, 10, 10}));
  EXPECT_EQ(charged({16, 1}, sixteen, TenYen), (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged({32, 0}, sixteen, TenYen), (ChargeRow{20, 20, 20, 20}));
  EXPECT_EQ(charged({32, 1}, sixteen, TenYen), (ChargeRow{30, 30, 30, 30}));
}

TEST(ComputeUnitCharges, ALengthOfZeroCostsNothingButAHalfSecondAUnit) {
  const UnitTimeRow units = {20, 26, 29, 40};
  EXPECT_EQ(charged({0, 0}, units, TenYen), (ChargeRow{0, 0, 0, 0}));
  EXPECT_EQ(charged({0, 1}, units, TenYen), (ChargeRow{10, 10, 10, 10}));
}

// 32.6 is held as 32.59999847...: five units end just short of 163 seconds.
TEST(ComputeUnitCharges, ComparesUnitTimesAsStoredFloats) {
  const UnitTimeRow units = {32.6f, 32.6f, 32.5f, 32.5f};
  EXPECT_EQ(charged({163, 0}, units, TenYen), (ChargeRow{60, 60, 60, 60}));
  EXPECT_EQ(charged({162, 1}, units, TenYen), (ChargeRow{50, 50, 50, 50}));
}

TEST(ComputeUnitCharges, PricesEachBandOnItsOwn) {
  const UnitTimeRow units = {23.5f, 32.5f, 36.5f, 50};
  const PriceRecord price = {1, {15, 10, 11, 12}};
  EXPECT_EQ(charged({60, 0}, units, price), (ChargeRow{45, 20, 22, 24}));
  EXPECT_EQ(charged({47, 0}, units, price), (ChargeRow{30, 20, 22, 12}));
}

TEST(ChargePerStartedUnit, ChargesTheFirstUnitEvenForNoLengthThenEveryStartedOne) {
  EXPECT_EQ(chargePerStartedUnit(0, 30, 25), 25);
  EXPECT_EQ(chargePerStartedUnit(30, 30, 25), 25);
  EXPECT_EQ(chargePerStartedUnit(31, 30, 25), 50);
  EXPECT_EQ(chargePerStartedUnit(60, 30, 25), 50);
  EXPECT_EQ(chargePerStartedUnit(31622400, 6, 10), 52704000);
}

TEST(CountedSeconds, CountsAHalfSecondAsAWholeOne) {
  EXPECT_EQ(countedSeconds({10, 0}), 10);
  EXPECT_EQ(countedSeconds({10, 1}), 11);
}

}  // namespace
}  // namespace tarivo

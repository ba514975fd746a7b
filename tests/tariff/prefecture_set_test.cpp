/*
 * Checks that a PrefectureSet built from a list answers membership, equals a set listing the same
 * members in another order, and is empty when default-built.
 */
#include "tariff/prefecture_set.h"

#include <gtest/gtest.h>

#include "support/printing.h"

namespace tarivo {
namespace {

using enum Prefecture;

TEST(PrefectureSet, HoldsTheListedPrefecturesInAnyOrder) {
  const PrefectureSet set = {Okinawa, Hokkaido};
  EXPECT_TRUE(set.contains(Hokkaido));
  EXPECT_TRUE(set.contains(Okinawa));
  EXPECT_FALSE(set.contains(Tokyo));
  EXPECT_EQ(set, (PrefectureSet{Hokkaido, Okinawa}));
  EXPECT_FALSE(PrefectureSet{}.contains(Hokkaido));
}

}  // namespace
}  // namespace tarivo

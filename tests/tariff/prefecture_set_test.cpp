#include "tariff/prefecture_set.h"

#include <gtest/gtest.h>

namespace tarivo {
namespace {

TEST(PrefectureSet, HoldsTheListsPrefecturesUpToItsEnd) {
  const std::int16_t list[] = {Hokkaido, Okinawa, -1, Tokyo};
  const PrefectureSet set(IdList{list});
  EXPECT_TRUE(set.contains(Hokkaido));
  EXPECT_TRUE(set.contains(Okinawa));
  EXPECT_FALSE(set.contains(Tokyo));
  EXPECT_EQ(set, (PrefectureSet{Okinawa, Hokkaido}));
}

}  // namespace
}  // namespace tarivo

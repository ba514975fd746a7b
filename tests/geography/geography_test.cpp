/*
 * Checks the fixed geography tables: the prefecture standing for each region, the names of regions
 * and prefectures, and the program's index order. It also checks the byte length of every
 * prefecture name, and that the 1-based numbers the lists show turn back into prefectures and
 * regions.
 */
#include "geography/geography.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tarivo {
namespace {

using enum Prefecture;

TEST(Geography, RegionsAreRepresentedByTheirPrefecture) {
  // Indexed by index(region), so this list follows the region order, whose first region is
  // Region::Hokkaido.
  const Prefecture expected[RegionCount] = {Hokkaido, Aomori,  Niigata, Tokyo,   Toyama, Aichi,
                                            Osaka,    Tottori, Kagawa,  Fukuoka, Okinawa};
  for (const Region region : allRegions()) {
    EXPECT_EQ(representativePrefecture(region), expected[index(region)]) << index(region);
  }
  EXPECT_STREQ(regionName(Region::Chubu), "中部");
  // The member lists are compared byte for byte, so the leading space in Kyushu's text and its
  // absence in KantoKoshin's are both part of what the tables hold.
  EXPECT_STREQ(regionMembers(Region::KantoKoshin),
               "(群馬 栃木 茨城 埼玉 千葉 東京 神奈川 山梨 長野)");
  EXPECT_STREQ(regionMembers(Region::Kyushu), " (福岡 佐賀 長崎 大分 熊本 宮崎 鹿児島)");
}

TEST(Geography, PrefecturesFollowTheProgramsOwnOrder) {
  EXPECT_STREQ(prefectureName(Hokkaido), "北海道");
  EXPECT_STREQ(prefectureName(Yamanashi), "山梨県");
  EXPECT_STREQ(prefectureName(Tokyo), "東京都");
  EXPECT_STREQ(prefectureName(Niigata), "新潟県");
  EXPECT_STREQ(prefectureName(Nagano), "長野県");
  EXPECT_STREQ(prefectureName(Hyogo), "兵庫県");
  EXPECT_STREQ(prefectureName(Tottori), "鳥取県");
  EXPECT_STREQ(prefectureName(Okinawa), "沖縄県");
  // Indexes are 0-based, while the lists' numbers start at 1; Niigata at 15 after Yamanashi at 12
  // is the program's own order.
  EXPECT_EQ(index(Hokkaido), 0);
  EXPECT_EQ(index(Yamanashi), 12);
  EXPECT_EQ(index(Niigata), 15);
  EXPECT_EQ(index(Okinawa), PrefectureCount - 1);
}

TEST(Geography, EveryPrefectureNameFitsItsListColumn) {
  for (const Prefecture prefecture : allPrefectures()) {
    const std::size_t bytes = std::strlen(prefectureName(prefecture));
    // Only 6 or 8 bytes are accepted; the index in the message names a failing prefecture.
    EXPECT_TRUE(bytes == 6 || bytes == 8) << index(prefecture);
  }
}

// The lists show the numbers 1..47 and 1..11; other numbers name nothing.
TEST(Geography, TurnsTheNumbersTheListsShowIntoPrefecturesAndRegions) {
  EXPECT_EQ(prefectureFromNumber(1), Hokkaido);
  EXPECT_EQ(prefectureFromNumber(14), Tokyo);
  EXPECT_EQ(prefectureFromNumber(47), Okinawa);
  EXPECT_EQ(prefectureFromNumber(0), std::nullopt);
  EXPECT_EQ(prefectureFromNumber(48), std::nullopt);
  EXPECT_EQ(prefectureFromNumber(-1), std::nullopt);
  EXPECT_EQ(regionFromNumber(1), Region::Hokkaido);
  EXPECT_EQ(regionFromNumber(7), Region::Kansai);
  EXPECT_EQ(regionFromNumber(11), Region::Okinawa);
  EXPECT_EQ(regionFromNumber(0), std::nullopt);
  EXPECT_EQ(regionFromNumber(12), std::nullopt);
  // Every prefecture and region survives the trip through number() and back, so the two mappings
  // are inverse over all values.
  for (const Prefecture prefecture : allPrefectures()) {
    EXPECT_EQ(prefectureFromNumber(number(prefecture)), prefecture);
  }
  for (const Region region : allRegions()) {
    EXPECT_EQ(regionFromNumber(number(region)), region);
  }
}

}  // namespace
}  // namespace tarivo

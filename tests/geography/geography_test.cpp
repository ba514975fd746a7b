#include "geography/geography.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tarivo {
namespace {

TEST(Geography, RegionsAreRepresentedByTheirPrefecture) {
  const Prefecture expected[RegionCount] = {0, 1, 15, 13, 17, 22, 26, 30, 35, 39, 46};
  for (Region region = 0; region < RegionCount; ++region) {
    EXPECT_EQ(representativePrefecture(region), expected[region]) << region;
  }
  EXPECT_STREQ(regionName(5), "中部");
  EXPECT_STREQ(regionMembers(3), "(群馬 栃木 茨城 埼玉 千葉 東京 神奈川 山梨 長野)");
  EXPECT_STREQ(regionMembers(9), " (福岡 佐賀 長崎 大分 熊本 宮崎 鹿児島)");
}

TEST(Geography, PrefecturesFollowTheProgramsOwnOrder) {
  EXPECT_STREQ(prefectureName(0), "北海道");
  EXPECT_STREQ(prefectureName(12), "山梨県");
  EXPECT_STREQ(prefectureName(13), "東京都");
  EXPECT_STREQ(prefectureName(15), "新潟県");
  EXPECT_STREQ(prefectureName(16), "長野県");
  EXPECT_STREQ(prefectureName(29), "兵庫県");
  EXPECT_STREQ(prefectureName(30), "鳥取県");
  EXPECT_STREQ(prefectureName(46), "沖縄県");
}

TEST(Geography, EveryPrefectureNameFitsItsListColumn) {
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    const std::size_t bytes = std::strlen(prefectureName(prefecture));
    EXPECT_TRUE(bytes == 6 || bytes == 8) << prefecture;
  }
}

}  // namespace
}  // namespace tarivo

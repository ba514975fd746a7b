/*
 * Holds the tables behind the geography lookups: the prefecture names in the program's own order
 * and, for each region of the menu, its name, the text that follows it and the prefecture whose
 * companies are compared. Each lookup indexes a table directly by the value's position. The rows
 * must therefore follow the enumerations' order exactly, and no range check is made.
 */
#include "geography/geography.h"

namespace tarivo {
namespace {

// clang-format off
constexpr const char* PrefectureNames[PrefectureCount] = {
    "北海道",
    "青森県", "秋田県", "岩手県", "山形県", "宮城県", "福島県",
    "群馬県", "栃木県", "茨城県", "埼玉県", "千葉県", "山梨県", "東京都", "神奈川県",
    "新潟県", "長野県",
    "富山県", "石川県", "福井県",
    "岐阜県", "静岡県", "愛知県", "三重県",
    "滋賀県", "京都府", "大阪府", "奈良県", "和歌山県", "兵庫県",
    "鳥取県", "岡山県", "島根県", "広島県", "山口県",
    "香川県", "徳島県", "愛媛県", "高知県",
    "福岡県", "佐賀県", "長崎県", "大分県", "熊本県", "宮崎県", "鹿児島県",
    "沖縄県",
};

using enum Prefecture;

// One menu entry: the region's name, then the text printed right after it, which is empty for a
// region named after a single prefecture, and the prefecture the report compares.
struct RegionEntry {
  const char* name;
  const char* members;
  Prefecture representative;
};

// Indexed by index(region), so row k must describe the region the menu numbers k + 1; the numbers
// in the comments are those menu numbers.
constexpr RegionEntry Regions[RegionCount] = {
    /*  1 */ {"北海道",         "",                                                 Hokkaido},
    /*  2 */ {"東北",           " (青森 秋田 岩手 山形 宮城 福島)",                 Aomori},
    /*  3 */ {"新潟県",         "",                                                 Niigata},
    /*  4 */ {"関東・甲信地域", "(群馬 栃木 茨城 埼玉 千葉 東京 神奈川 山梨 長野)", Tokyo},
    /*  5 */ {"北陸",           " (富山 石川 福井)",                                Toyama},
    /*  6 */ {"中部",           " (岐阜 静岡 愛知 三重)",                           Aichi},
    /*  7 */ {"関西",           " (滋賀 京都 大阪 奈良 和歌山 兵庫)",               Osaka},
    /*  8 */ {"中国地方",       " (鳥取 岡山 島根 広島 山口)",                      Tottori},
    /*  9 */ {"四国",           " (香川 徳島 愛媛 高知)",                           Kagawa},
    /* 10 */ {"九州",           " (福岡 佐賀 長崎 大分 熊本 宮崎 鹿児島)",          Fukuoka},
    /* 11 */ {"沖縄県",         "",                                                 Okinawa},
};
// clang-format on

}  // namespace

const char* prefectureName(Prefecture prefecture) {
  return PrefectureNames[index(prefecture)];
}

const char* regionName(Region region) {
  return Regions[index(region)].name;
}

const char* regionMembers(Region region) {
  return Regions[index(region)].members;
}

Prefecture representativePrefecture(Region region) {
  return Regions[index(region)].representative;
}

}  // namespace tarivo

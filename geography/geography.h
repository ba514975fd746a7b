// The geography of the program: the 47 prefectures in the program's own fixed order, which
// every per-prefecture table follows, and the eleven regions of the region menu, each with
// the prefecture whose companies the report compares. Lookups do no range check; a value
// made from a number that the lists show is checked by the functions that make it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "geography/every_value.h"

namespace tarivo {

// The prefectures, in the program's own order, not the national code order: it follows the
// regions, puts 山梨県 before 東京都 and 新潟県 between 神奈川県 and 長野県. The prefecture
// list shows them numbered 1..47 in this order.
enum class Prefecture : std::uint8_t {
  Hokkaido,   // 北海道
  Aomori,     // 青森県
  Akita,      // 秋田県
  Iwate,      // 岩手県
  Yamagata,   // 山形県
  Miyagi,     // 宮城県
  Fukushima,  // 福島県
  Gunma,      // 群馬県
  Tochigi,    // 栃木県
  Ibaraki,    // 茨城県
  Saitama,    // 埼玉県
  Chiba,      // 千葉県
  Yamanashi,  // 山梨県
  Tokyo,      // 東京都
  Kanagawa,   // 神奈川県
  Niigata,    // 新潟県
  Nagano,     // 長野県
  Toyama,     // 富山県
  Ishikawa,   // 石川県
  Fukui,      // 福井県
  Gifu,       // 岐阜県
  Shizuoka,   // 静岡県
  Aichi,      // 愛知県
  Mie,        // 三重県
  Shiga,      // 滋賀県
  Kyoto,      // 京都府
  Osaka,      // 大阪府
  Nara,       // 奈良県
  Wakayama,   // 和歌山県
  Hyogo,      // 兵庫県
  Tottori,    // 鳥取県
  Okayama,    // 岡山県
  Shimane,    // 島根県
  Hiroshima,  // 広島県
  Yamaguchi,  // 山口県
  Kagawa,     // 香川県
  Tokushima,  // 徳島県
  Ehime,      // 愛媛県
  Kochi,      // 高知県
  Fukuoka,    // 福岡県
  Saga,       // 佐賀県
  Nagasaki,   // 長崎県
  Oita,       // 大分県
  Kumamoto,   // 熊本県
  Miyazaki,   // 宮崎県
  Kagoshima,  // 鹿児島県
  Okinawa,    // 沖縄県
};
constexpr int PrefectureCount = 47;

// The regions of the region menu, in menu order; the menu shows them numbered 1..11.
enum class Region : std::uint8_t {
  Hokkaido,     // 北海道
  Tohoku,       // 東北
  Niigata,      // 新潟県
  KantoKoshin,  // 関東・甲信地域
  Hokuriku,     // 北陸
  Chubu,        // 中部
  Kansai,       // 関西
  Chugoku,      // 中国地方
  Shikoku,      // 四国
  Kyushu,       // 九州
  Okinawa,      // 沖縄県
};
constexpr int RegionCount = 11;

// The position 0..46 of a prefecture, which indexes every per-prefecture table.
constexpr int index(Prefecture prefecture) {
  return static_cast<int>(prefecture);
}

// The position 0..10 of a region in the menu.
constexpr int index(Region region) {
  return static_cast<int>(region);
}

// The number that the prefecture list and the region menu show: the position plus one.
constexpr int number(Prefecture prefecture) {
  return index(prefecture) + 1;
}
constexpr int number(Region region) {
  return index(region) + 1;
}

// The prefecture or region that a list shows with the number, or nothing for a number
// outside 1..47 or 1..11.
constexpr std::optional<Prefecture> prefectureFromNumber(long long number) {
  if (number < 1 || number > PrefectureCount) {
    return std::nullopt;
  }
  return static_cast<Prefecture>(number - 1);
}
constexpr std::optional<Region> regionFromNumber(long long number) {
  if (number < 1 || number > RegionCount) {
    return std::nullopt;
  }
  return static_cast<Region>(number - 1);
}

// True for a value that names one of the prefectures or regions.
constexpr bool isValid(Prefecture prefecture) {
  return index(prefecture) < PrefectureCount;
}
constexpr bool isValid(Region region) {
  return index(region) < RegionCount;
}

// Every prefecture and every region, in order.
constexpr std::array<Prefecture, PrefectureCount> allPrefectures() {
  return everyValue<Prefecture, PrefectureCount>();
}
constexpr std::array<Region, RegionCount> allRegions() {
  return everyValue<Region, RegionCount>();
}

// The prefecture's display name.
const char* prefectureName(Prefecture prefecture);

const char* regionName(Region region);
// The text that follows the region's name in the menu, naming the prefectures it covers.
const char* regionMembers(Region region);
// The prefecture whose companies the report compares for the region.
Prefecture representativePrefecture(Region region);

}  // namespace tarivo

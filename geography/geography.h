// The geography of the program: the 47 prefectures in the program's own fixed order, which
// every per-prefecture table follows, and the eleven regions of the region menu, each with
// the prefecture whose companies the report compares. Lookups do no range check.
#pragma once

namespace tarivo {

// Prefecture index 0..46; the prefecture list shows it as 1..47.
using Prefecture = int;
constexpr int PrefectureCount = 47;

// The prefectures by name. The order is the program's own, not the national code order: it
// follows the regions, puts 山梨県 before 東京都 and 新潟県 between 神奈川県 and 長野県.
constexpr Prefecture Hokkaido = 0;    // 北海道
constexpr Prefecture Aomori = 1;      // 青森県
constexpr Prefecture Akita = 2;       // 秋田県
constexpr Prefecture Iwate = 3;       // 岩手県
constexpr Prefecture Yamagata = 4;    // 山形県
constexpr Prefecture Miyagi = 5;      // 宮城県
constexpr Prefecture Fukushima = 6;   // 福島県
constexpr Prefecture Gunma = 7;       // 群馬県
constexpr Prefecture Tochigi = 8;     // 栃木県
constexpr Prefecture Ibaraki = 9;     // 茨城県
constexpr Prefecture Saitama = 10;    // 埼玉県
constexpr Prefecture Chiba = 11;      // 千葉県
constexpr Prefecture Yamanashi = 12;  // 山梨県
constexpr Prefecture Tokyo = 13;      // 東京都
constexpr Prefecture Kanagawa = 14;   // 神奈川県
constexpr Prefecture Niigata = 15;    // 新潟県
constexpr Prefecture Nagano = 16;     // 長野県
constexpr Prefecture Toyama = 17;     // 富山県
constexpr Prefecture Ishikawa = 18;   // 石川県
constexpr Prefecture Fukui = 19;      // 福井県
constexpr Prefecture Gifu = 20;       // 岐阜県
constexpr Prefecture Shizuoka = 21;   // 静岡県
constexpr Prefecture Aichi = 22;      // 愛知県
constexpr Prefecture Mie = 23;        // 三重県
constexpr Prefecture Shiga = 24;      // 滋賀県
constexpr Prefecture Kyoto = 25;      // 京都府
constexpr Prefecture Osaka = 26;      // 大阪府
constexpr Prefecture Nara = 27;       // 奈良県
constexpr Prefecture Wakayama = 28;   // 和歌山県
constexpr Prefecture Hyogo = 29;      // 兵庫県
constexpr Prefecture Tottori = 30;    // 鳥取県
constexpr Prefecture Okayama = 31;    // 岡山県
constexpr Prefecture Shimane = 32;    // 島根県
constexpr Prefecture Hiroshima = 33;  // 広島県
constexpr Prefecture Yamaguchi = 34;  // 山口県
constexpr Prefecture Kagawa = 35;     // 香川県
constexpr Prefecture Tokushima = 36;  // 徳島県
constexpr Prefecture Ehime = 37;      // 愛媛県
constexpr Prefecture Kochi = 38;      // 高知県
constexpr Prefecture Fukuoka = 39;    // 福岡県
constexpr Prefecture Saga = 40;       // 佐賀県
constexpr Prefecture Nagasaki = 41;   // 長崎県
constexpr Prefecture Oita = 42;       // 大分県
constexpr Prefecture Kumamoto = 43;   // 熊本県
constexpr Prefecture Miyazaki = 44;   // 宮崎県
constexpr Prefecture Kagoshima = 45;  // 鹿児島県
constexpr Prefecture Okinawa = 46;    // 沖縄県

// The prefecture's display name.
const char* prefectureName(Prefecture prefecture);

// Region index 0..10; the menu shows it as 1..11.
using Region = int;
constexpr int RegionCount = 11;

const char* regionName(Region region);
// The text that follows the region's name in the menu, naming the prefectures it covers.
const char* regionMembers(Region region);
// The prefecture whose companies the report compares for the region.
Prefecture representativePrefecture(Region region);

}  // namespace tarivo

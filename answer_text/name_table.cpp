/*
 * Holds the fixed name tables that the readers of answers search, and hands each out as a
 * read-only span over its whole array. The prefecture and region arrays are sized by
 * PrefectureCount and RegionCount, so an extra row fails to compile. The line and group arrays
 * take their size from their rows. Where a reader takes menu numbers, row order is meaningful:
 * readMenuName in names.cpp maps number n to row n-1.
 */
#include "answer_text/name_table.h"

namespace tarivo {
namespace {

using enum Prefecture;

// clang-format off
// Short, to keep the table's columns.
#define NAME(text) SPELLING(text)

// Rows follow the program's prefecture list rather than the national codes, so the last column
// runs out of sequence (Akita, 5, comes after Aomori, 2). prefectureOfCode therefore scans for a
// matching code instead of indexing by it. readPrefecture refuses numbers outright, so reordering
// rows changes no reading.
constexpr PrefectureNames Prefectures[PrefectureCount] = {
    {Hokkaido,  NAME("北海道"),   NAME("北海道"), NAME("ほっかいどう"), "hokkaido",   1},
    {Aomori,    NAME("青森県"),   NAME("青森"),   NAME("あおもり"), "aomori",     2},
    {Akita,     NAME("秋田県"),   NAME("秋田"),   NAME("あきた"), "akita",      5},
    {Iwate,     NAME("岩手県"),   NAME("岩手"),   NAME("いわて"), "iwate",      3},
    {Yamagata,  NAME("山形県"),   NAME("山形"),   NAME("やまがた"), "yamagata",   6},
    {Miyagi,    NAME("宮城県"),   NAME("宮城"),   NAME("みやぎ"), "miyagi",     4},
    {Fukushima, NAME("福島県"),   NAME("福島"),   NAME("ふくしま"), "fukushima",  7},
    {Gunma,     NAME("群馬県"),   NAME("群馬"),   NAME("ぐんま"), "gunma",     10},
    {Tochigi,   NAME("栃木県"),   NAME("栃木"),   NAME("とちぎ"), "tochigi",    9},
    {Ibaraki,   NAME("茨城県"),   NAME("茨城"),   NAME("いばらき"), "ibaraki",    8},
    {Saitama,   NAME("埼玉県"),   NAME("埼玉"),   NAME("さいたま"), "saitama",   11},
    {Chiba,     NAME("千葉県"),   NAME("千葉"),   NAME("ちば"), "chiba",     12},
    {Yamanashi, NAME("山梨県"),   NAME("山梨"),   NAME("やまなし"), "yamanashi", 19},
    {Tokyo,     NAME("東京都"),   NAME("東京"),   NAME("とうきょう"), "tokyo",     13},
    {Kanagawa,  NAME("神奈川県"), NAME("神奈川"), NAME("かながわ"), "kanagawa",  14},
    {Niigata,   NAME("新潟県"),   NAME("新潟"),   NAME("にいがた"), "niigata",   15},
    {Nagano,    NAME("長野県"),   NAME("長野"),   NAME("ながの"), "nagano",    20},
    {Toyama,    NAME("富山県"),   NAME("富山"),   NAME("とやま"), "toyama",    16},
    {Ishikawa,  NAME("石川県"),   NAME("石川"),   NAME("いしかわ"), "ishikawa",  17},
    {Fukui,     NAME("福井県"),   NAME("福井"),   NAME("ふくい"), "fukui",     18},
    {Gifu,      NAME("岐阜県"),   NAME("岐阜"),   NAME("ぎふ"), "gifu",      21},
    {Shizuoka,  NAME("静岡県"),   NAME("静岡"),   NAME("しずおか"), "shizuoka",  22},
    {Aichi,     NAME("愛知県"),   NAME("愛知"),   NAME("あいち"), "aichi",     23},
    {Mie,       NAME("三重県"),   NAME("三重"),   NAME("みえ"), "mie",       24},
    {Shiga,     NAME("滋賀県"),   NAME("滋賀"),   NAME("しが"), "shiga",     25},
    {Kyoto,     NAME("京都府"),   NAME("京都"),   NAME("きょうと"), "kyoto",     26},
    {Osaka,     NAME("大阪府"),   NAME("大阪"),   NAME("おおさか"), "osaka",     27},
    {Nara,      NAME("奈良県"),   NAME("奈良"),   NAME("なら"), "nara",      29},
    {Wakayama,  NAME("和歌山県"), NAME("和歌山"), NAME("わかやま"), "wakayama",  30},
    {Hyogo,     NAME("兵庫県"),   NAME("兵庫"),   NAME("ひょうご"), "hyogo",     28},
    {Tottori,   NAME("鳥取県"),   NAME("鳥取"),   NAME("とっとり"), "tottori",   31},
    {Okayama,   NAME("岡山県"),   NAME("岡山"),   NAME("おかやま"), "okayama",   33},
    {Shimane,   NAME("島根県"),   NAME("島根"),   NAME("しまね"), "shimane",   32},
    {Hiroshima, NAME("広島県"),   NAME("広島"),   NAME("ひろしま"), "hiroshima", 34},
    {Yamaguchi, NAME("山口県"),   NAME("山口"),   NAME("やまぐち"), "yamaguchi", 35},
    {Kagawa,    NAME("香川県"),   NAME("香川"),   NAME("かがわ"), "kagawa",    37},
    {Tokushima, NAME("徳島県"),   NAME("徳島"),   NAME("とくしま"), "tokushima", 36},
    {Ehime,     NAME("愛媛県"),   NAME("愛媛"),   NAME("えひめ"), "ehime",     38},
    {Kochi,     NAME("高知県"),   NAME("高知"),   NAME("こうち"), "kochi",     39},
    {Fukuoka,   NAME("福岡県"),   NAME("福岡"),   NAME("ふくおか"), "fukuoka",   40},
    {Saga,      NAME("佐賀県"),   NAME("佐賀"),   NAME("さが"), "saga",      41},
    {Nagasaki,  NAME("長崎県"),   NAME("長崎"),   NAME("ながさき"), "nagasaki",  42},
    {Oita,      NAME("大分県"),   NAME("大分"),   NAME("おおいた"), "oita",      44},
    {Kumamoto,  NAME("熊本県"),   NAME("熊本"),   NAME("くまもと"), "kumamoto",  43},
    {Miyazaki,  NAME("宮崎県"),   NAME("宮崎"),   NAME("みやざき"), "miyazaki",  45},
    {Kagoshima, NAME("鹿児島県"), NAME("鹿児島"), NAME("かごしま"), "kagoshima", 46},
    {Okinawa,   NAME("沖縄県"),   NAME("沖縄"),   NAME("おきなわ"), "okinawa",   47},
};

// A row's position is its menu number: readRegion takes 1 as Hokkaido and 11 as Okinawa, so moving
// a row renumbers it. Unfilled slots of names, readings and romanized are left empty or null, and
// the readers skip both. Suggestions show names[0], so each row's first name must be set.
constexpr RegionNames Regions[RegionCount] = {
    {Region::Hokkaido,    {NAME("北海道")},
                          {NAME("ほっかいどう")},                      {"hokkaido"}},
    {Region::Tohoku,      {NAME("東北")},
                          {NAME("とうほく")},                          {"tohoku"}},
    {Region::Niigata,     {NAME("新潟県"), NAME("新潟")},
                          {NAME("にいがた"), NAME("にいがたけん")},    {"niigata"}},
    {Region::KantoKoshin, {NAME("関東・甲信地域"), NAME("関東・甲信"), NAME("関東甲信"), NAME("関東"),
                           NAME("甲信")},
                          {NAME("かんとう"), NAME("かんとうこうしん"), NAME("こうしん")},
                          {"kanto", "kanto-koshin", "koshin"}},
    {Region::Hokuriku,    {NAME("北陸")},
                          {NAME("ほくりく")},                          {"hokuriku"}},
    {Region::Chubu,       {NAME("中部"), NAME("東海")},
                          {NAME("ちゅうぶ"), NAME("とうかい")},        {"chubu", "tokai"}},
    {Region::Kansai,      {NAME("関西"), NAME("近畿")},
                          {NAME("かんさい"), NAME("きんき")},          {"kansai", "kinki"}},
    {Region::Chugoku,     {NAME("中国地方"), NAME("中国")},
                          {NAME("ちゅうごく"), NAME("ちゅうごくちほう")}, {"chugoku"}},
    {Region::Shikoku,     {NAME("四国")},
                          {NAME("しこく")},                            {"shikoku"}},
    {Region::Kyushu,      {NAME("九州")},
                          {NAME("きゅうしゅう")},                      {"kyushu"}},
    {Region::Okinawa,     {NAME("沖縄県"), NAME("沖縄")},
                          {NAME("おきなわ"), NAME("おきなわけん")},    {"okinawa"}},
};

// Position again gives the number, 1 for Fixed to 3 for Phs, and printLineChoices prints the range
// as 1 up to this table's size. Phs has no readings. Its romanized phs is not listed again by
// printLineChoices, because its key matches that of the name PHS.
constexpr LineNames Lines[] = {
    {DestinationKind::Fixed,  {NAME("一般加入電話"), NAME("固定電話"), NAME("固定")},
                              {NAME("いっぱんかにゅうでんわ"), NAME("こていでんわ"), NAME("こてい")},
                              {"fixed", "landline"}},
    {DestinationKind::Mobile, {NAME("携帯電話"), NAME("携帯"), NAME("ケータイ")},
                              {NAME("けいたいでんわ"), NAME("けいたい")},
                              {"mobile", "cell", "cellphone"}},
    {DestinationKind::Phs,    {NAME("PHS")},  {},  {"phs"}},
};

using enum CompanyGroup;
// A row may stand for two groups. The ジェイフォン row covers both J-フォン groups, while the two rows
// after it each name one of them. For a single-group row, the second entry of groups stays an
// empty optional. Unfilled word slots stay empty.
constexpr GroupWords Groups[] = {
    {{Docomo},   {NAME("ドコモ"), NAME("NTTドコモ"), NAME("docomo"), NAME("NTT docomo")}},
    {{Cellular}, {NAME("セルラー"), NAME("cellular")}},
    {{Ido},      {NAME("IDO"), NAME("日本移動通信")}},
    {{Tuka},     {NAME("ツーカー"), NAME("ツーカーセルラー"), NAME("tuka")}},
    {{JphoneDigitalPhone, JphoneDigitalTuka},
                 {NAME("ジェイフォン"), NAME("J-フォン"), NAME("j-phone"), NAME("jphone")}},
    {{JphoneDigitalPhone}, {NAME("デジタルホン")}},
    {{JphoneDigitalTuka},  {NAME("デジタルツーカー")}},
};
// clang-format on

#undef NAME

}  // namespace

// The tables are constexpr arrays of static storage duration, so the returned spans stay valid for
// the whole run.
std::span<const PrefectureNames> prefectureNameTable() {
  return Prefectures;
}

// Its size, RegionCount, is the highest number readRegion accepts.
std::span<const RegionNames> regionNameTable() {
  return Regions;
}

// Its size bounds the numbers readLine accepts and the range that printLineChoices prints.
std::span<const LineNames> lineNameTable() {
  return Lines;
}

// Unlike the other three tables, this one carries no menu numbers, so readers of these words go by
// row content rather than by position.
std::span<const GroupWords> groupWordTable() {
  return Groups;
}

}  // namespace tarivo

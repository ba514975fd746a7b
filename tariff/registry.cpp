#include "tariff/registry.h"

#include <cstdint>

#include "tariff/engines/cellular.h"
#include "tariff/engines/docomo.h"
#include "tariff/engines/ido.h"
#include "tariff/engines/tuka_jphone/engine.h"

namespace tarivo {
namespace {

constexpr const char* GroupNames[GroupCount] = {
    "NTTドコモ",
    "セルラー",
    "IDO(日本移動通信)",
    "ツーカー(ツーカーセルラー)",
    "J-フォン(旧デジタルホン)",
    "J-フォン(旧デジタルツーカー)",
};

constexpr const char* NetworkKindNames[NetworkKindCount] = {
    "アナログ TACS",
    "800MHzデジタル(PDC)",
    "1.5GHzデジタル(PDC)",
    "cdmaOne",
};

struct Company {
  const char* name;
  CompanyGroup group;
  std::int16_t serviceArea[14];  // prefectures, ended by -1
  std::int16_t networkKinds[5];  // in listing order, ended by -1
};

// clang-format off
constexpr Company Companies[CompanyCount] = {
    /*  0 */ {"NTTドコモ北海道",      0, {0, -1},                                        {1, -1}},
    /*  1 */ {"NTTドコモ東北",        0, {1, 2, 3, 4, 5, 6, -1},                         {1, -1}},
    /*  2 */ {"NTTドコモ(中央)",      0, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, -1},       {1, 2, -1}},
    /*  3 */ {"NTTドコモ北陸",        0, {17, 18, 19, -1},                               {1, -1}},
    /*  4 */ {"NTTドコモ東海",        0, {20, 21, 22, 23, -1},                           {1, 2, -1}},
    /*  5 */ {"NTTドコモ関西",        0, {24, 25, 26, 27, 28, 29, -1},                   {1, 2, -1}},
    /*  6 */ {"NTTドコモ中国",        0, {30, 31, 32, 33, 34, -1},                       {1, -1}},
    /*  7 */ {"NTTドコモ四国",        0, {35, 36, 37, 38, -1},                           {1, -1}},
    /*  8 */ {"NTTドコモ九州",        0, {39, 40, 41, 42, 43, 44, 45, 46, -1},           {1, -1}},
    /*  9 */ {"北海道セルラー",       1, {0, -1},                                        {1, 0, 3, -1}},
    /* 10 */ {"東北セルラー",         1, {1, 2, 3, 4, 5, 6, 15, -1},                     {1, 0, 3, -1}},
    /* 11 */ {"北陸セルラー",         1, {17, 18, 19, -1},                               {1, 0, 3, -1}},
    /* 12 */ {"関西セルラー",         1, {24, 25, 26, 27, 28, 29, -1},                   {1, 0, 3, -1}},
    /* 13 */ {"中国セルラー",         1, {30, 31, 32, 33, 34, -1},                       {1, 0, 3, -1}},
    /* 14 */ {"四国セルラー",         1, {35, 36, 37, 38, -1},                           {1, 0, 3, -1}},
    /* 15 */ {"九州セルラー",         1, {39, 40, 41, 42, 43, 44, 45, -1},               {1, 0, 3, -1}},
    /* 16 */ {"沖縄セルラー",         1, {46, -1},                                       {1, 0, 3, -1}},
    /* 17 */ {"IDO(日本移動通信)",    2, {7, 8, 9, 10, 11, 12, 13, 14, 16, 20, 21, 22, 23, -1}, {1, 0, 3, -1}},
    /* 18 */ {"ツーカーセルラー東京", 3, {7, 8, 9, 10, 11, 12, 13, 14, 16, -1},           {2, -1}},
    /* 19 */ {"ツーカーセルラー東海", 3, {20, 21, 22, 23, -1},                           {2, -1}},
    /* 20 */ {"ツーカーホン関西",     3, {24, 25, 26, 27, 28, 29, -1},                   {2, -1}},
    /* 21 */ {"ジェイフォン東京",     4, {7, 8, 9, 10, 11, 12, 13, 14, 16, -1},           {2, -1}},
    /* 22 */ {"ジェイフォン東海",     4, {20, 21, 22, 23, -1},                           {2, -1}},
    /* 23 */ {"ジェイフォン関西",     4, {24, 25, 26, 27, 28, 29, -1},                   {2, -1}},
    /* 24 */ {"ジェイフォン北海道",   5, {0, -1},                                        {2, -1}},
    /* 25 */ {"ジェイフォン東北",     5, {1, 2, 3, 4, 5, 6, 15, -1},                     {2, -1}},
    /* 26 */ {"ジェイフォン北陸",     5, {17, 18, 19, -1},                               {2, -1}},
    /* 27 */ {"ジェイフォン中国",     5, {30, 31, 32, 33, 34, -1},                       {2, -1}},
    /* 28 */ {"ジェイフォン四国",     5, {35, 36, 37, 38, -1},                           {2, -1}},
    /* 29 */ {"ジェイフォン九州",     5, {39, 40, 41, 42, 43, 44, 45, 46, -1},           {2, -1}},
};

// The companies operating in each prefecture, in ascending order, ended by -1.
constexpr std::int16_t CompaniesInPrefecture[PrefectureCount][5] = {
    /*  0 北海道   */ {0, 9, 24, -1},
    /*  1 青森県   */ {1, 10, 25, -1},
    /*  2 秋田県   */ {1, 10, 25, -1},
    /*  3 岩手県   */ {1, 10, 25, -1},
    /*  4 山形県   */ {1, 10, 25, -1},
    /*  5 宮城県   */ {1, 10, 25, -1},
    /*  6 福島県   */ {1, 10, 25, -1},
    /*  7 群馬県   */ {2, 17, 18, 21, -1},
    /*  8 栃木県   */ {2, 17, 18, 21, -1},
    /*  9 茨城県   */ {2, 17, 18, 21, -1},
    /* 10 埼玉県   */ {2, 17, 18, 21, -1},
    /* 11 千葉県   */ {2, 17, 18, 21, -1},
    /* 12 山梨県   */ {2, 17, 18, 21, -1},
    /* 13 東京都   */ {2, 17, 18, 21, -1},
    /* 14 神奈川県 */ {2, 17, 18, 21, -1},
    /* 15 新潟県   */ {2, 10, 25, -1},
    /* 16 長野県   */ {2, 17, 18, 21, -1},
    /* 17 富山県   */ {3, 11, 26, -1},
    /* 18 石川県   */ {3, 11, 26, -1},
    /* 19 福井県   */ {3, 11, 26, -1},
    /* 20 岐阜県   */ {4, 17, 19, 22, -1},
    /* 21 静岡県   */ {4, 17, 19, 22, -1},
    /* 22 愛知県   */ {4, 17, 19, 22, -1},
    /* 23 三重県   */ {4, 17, 19, 22, -1},
    /* 24 滋賀県   */ {5, 12, 20, 23, -1},
    /* 25 京都府   */ {5, 12, 20, 23, -1},
    /* 26 大阪府   */ {5, 12, 20, 23, -1},
    /* 27 奈良県   */ {5, 12, 20, 23, -1},
    /* 28 和歌山県 */ {5, 12, 20, 23, -1},
    /* 29 兵庫県   */ {5, 12, 20, 23, -1},
    /* 30 鳥取県   */ {6, 13, 27, -1},
    /* 31 岡山県   */ {6, 13, 27, -1},
    /* 32 島根県   */ {6, 13, 27, -1},
    /* 33 広島県   */ {6, 13, 27, -1},
    /* 34 山口県   */ {6, 13, 27, -1},
    /* 35 香川県   */ {7, 14, 28, -1},
    /* 36 徳島県   */ {7, 14, 28, -1},
    /* 37 愛媛県   */ {7, 14, 28, -1},
    /* 38 高知県   */ {7, 14, 28, -1},
    /* 39 福岡県   */ {8, 15, 29, -1},
    /* 40 佐賀県   */ {8, 15, 29, -1},
    /* 41 長崎県   */ {8, 15, 29, -1},
    /* 42 大分県   */ {8, 15, 29, -1},
    /* 43 熊本県   */ {8, 15, 29, -1},
    /* 44 宮崎県   */ {8, 15, 29, -1},
    /* 45 鹿児島県 */ {8, 15, 29, -1},
    /* 46 沖縄県   */ {8, 16, 29, -1},
};
// clang-format on

}  // namespace

const char* groupName(CompanyGroup group) {
  return GroupNames[group];
}

const char* networkKindName(NetworkKind network) {
  return NetworkKindNames[network];
}

CompanyGroup groupOf(CompanyId company) {
  return Companies[company].group;
}

const char* companyName(CompanyId company) {
  return Companies[company].name;
}

IdList companiesInPrefecture(Prefecture prefecture) {
  return IdList(CompaniesInPrefecture[prefecture]);
}

IdList serviceArea(CompanyId company) {
  return IdList(Companies[company].serviceArea);
}

IdList networkKindsOf(CompanyId company) {
  return IdList(Companies[company].networkKinds);
}

DataDate newestDataDate() {
  DataDate newest = CommonDataDate;
  for (DataDate engine : {DocomoDataDate, CellularDataDate, IdoDataDate, TukaJphoneDataDate}) {
    if (engine > newest) {
      newest = engine;
    }
  }
  return newest;
}

}  // namespace tarivo

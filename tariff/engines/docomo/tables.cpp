#include "tariff/engines/docomo/tables.h"

namespace tarivo::docomo {
namespace {

using enum Prefecture;
using enum PriceSelector;

// clang-format off

// PHS calls of plans 2 to 4 of either radio system where NTTドコモ東海 carries the call.
constexpr PriceRecord TokaiPhsPrice = {Units, {10, 10, 10, 10}};

// ---- Adjacent prefectures -------------------------------------------------------------

constexpr PrefectureSet Adjacent[9] = {
    /* 0 NTTドコモ北海道 */ {Aomori},
    /* 1 NTTドコモ東北   */ {Hokkaido, Niigata, Ibaraki, Tochigi, Gunma},
    /* 2 NTTドコモ(中央) */ {Yamagata, Fukushima, Toyama, Gifu, Aichi, Shizuoka},
    /* 3 NTTドコモ北陸   */ {Gifu, Kyoto, Shiga, Niigata, Nagano},
    /* 4 NTTドコモ東海   */ {Kanagawa, Yamanashi, Nagano, Toyama, Ishikawa, Fukui, Kyoto, Shiga,
                             Nara, Wakayama},
    /* 5 NTTドコモ関西   */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima},
    /* 6 NTTドコモ中国   */ {},  // by the calling prefecture, below
    /* 7 NTTドコモ四国   */ {Wakayama, Osaka, Hyogo, Okayama, Hiroshima, Yamaguchi, Oita, Miyazaki},
    /* 8 NTTドコモ九州   */ {Yamaguchi, Ehime},
};

// NTTドコモ中国's adjacent prefectures, by the prefecture the call is made from.
struct CallingAdjacent {
  Prefecture calling;
  PrefectureSet adjacent;
};

constexpr CallingAdjacent ChugokuAdjacent[] = {
    {Tottori,   {Hyogo}},
    {Okayama,   {Hyogo, Tokushima, Ehime, Kagawa}},
    {Shimane,   {}},
    {Hiroshima, {Ehime, Kagawa}},
    {Yamaguchi, {Ehime, Oita, Fukuoka}},
};

// NTTドコモ中国's adjacent prefectures by calling prefecture; none for a prefecture that the
// list above does not name.
constexpr std::array<PrefectureSet, PrefectureCount> ChugokuAdjacentSets = [] {
  std::array<PrefectureSet, PrefectureCount> sets = {};
  for (const CallingAdjacent& entry : ChugokuAdjacent) {
    sets[index(entry.calling)] = entry.adjacent;
  }
  return sets;
}();

// ---- Seconds per unit -----------------------------------------------------------------

constexpr UnitTable Units800[9] = {
    // 0 NTTドコモ北海道
    {{
        {20, 26, 29, 40},  // fixed line, same prefecture
        {17.5f, 22.5f, 25.5f, 35},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {14.5f, 23.5f, 26.5f, 36.5f},  // NTTドコモ mobile, near
        {12.5f, 20.5f, 22.5f, 31.5f},  // other mobile
        {14, 19.5f, 19.5f, 19.5f},  // PHS
    }},
    // 1 NTTドコモ東北
    {{
        {19, 30.5f, 34.5f, 47.5f},  // fixed line, same prefecture
        {16.5f, 26.5f, 30, 41.5f},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {16.5f, 26.5f, 30, 41.5f},  // NTTドコモ mobile, near
        {14.5f, 23.5f, 26.5f, 36.5f},  // other mobile
        {13, 21, 21, 21},  // PHS
    }},
    // 2 NTTドコモ(中央)
    {{
        {22.5f, 30.5f, 34.5f, 47.5f},  // fixed line, same prefecture
        {20, 26.5f, 30, 41.5f},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {16.5f, 26.5f, 30, 41.5f},  // NTTドコモ mobile, near
        {14.5f, 23.5f, 26.5f, 36.5f},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }},
    // 3 NTTドコモ北陸
    {{
        {23, 32.5f, 36.5f, 50},  // fixed line, same prefecture
        {21, 29, 32.5f, 45},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.6f, 45},  // NTTドコモ mobile, near
        {16, 26, 29, 40},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }},
    // 4 NTTドコモ東海
    {{
        {22.5f, 30.5f, 34.5f, 47.5f},  // fixed line, same prefecture
        {20, 26.5f, 30, 41.5f},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {16.5f, 26.5f, 30, 41.5f},  // NTTドコモ mobile, near
        {14.5f, 23.5f, 26.5f, 36.5f},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }},
    // 5 NTTドコモ関西
    {{
        {23.5f, 32.5f, 36.5f, 50},  // fixed line, same prefecture
        {21.5f, 29, 32.5f, 45},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.5f, 45},  // NTTドコモ mobile, near
        {16, 26, 29, 40},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }},
    // 6 NTTドコモ中国
    {{
        {22.5f, 30.5f, 34.5f, 47.5f},  // fixed line, same prefecture
        {20, 26.5f, 30, 41.5f},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {17, 27.5f, 31, 42.5f},  // NTTドコモ mobile, near
        {15.5f, 26, 28, 39},  // other mobile
        {16.5f, 20, 20, 20},  // PHS
    }},
    // 7 NTTドコモ四国
    {{
        {22.5f, 32.5f, 36.5f, 50},  // fixed line, same prefecture
        {20, 29, 32.5f, 45},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {17.5f, 28.5f, 32, 44},  // NTTドコモ mobile, near
        {15.5f, 26, 28, 39},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }},
    // 8 NTTドコモ九州
    {{
        {23.5f, 32.5f, 36.5f, 50},  // fixed line, same prefecture
        {21.5f, 29, 32.5f, 45},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.5f, 45},  // NTTドコモ mobile, near
        {16, 26, 29, 40},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }},
};

constexpr UnitTable Units1500Central = {{
    {26, 43.5f, 47.5f, 65},  // fixed line, same prefecture
    {20, 33.5f, 36.5f, 50},  // fixed line, near
    {16, 20, 22.5f, 31.5f},  // fixed line, far
    {25, 41.5f, 45.5f, 62.5f},  // NTTドコモ mobile, near
    {20, 37, 37, 51.5f},  // other mobile
    {16.5f, 21, 21, 21},  // PHS
}};
constexpr UnitTable Units1500Tokai = {{
    {26, 43.5f, 47.5f, 65},  // fixed line, same prefecture
    {20, 33.5f, 36.5f, 50},  // fixed line, near
    {16, 20, 22.5f, 31.5f},  // fixed line, far
    {25, 41.5f, 45.5f, 62.5f},  // NTTドコモ mobile, near
    {20, 37, 37, 51.5f},  // other mobile
    {16.5f, 21, 21, 21},  // PHS
}};
constexpr UnitTable Units1500Kansai = {{
    {26, 43.5f, 47.5f, 58},  // fixed line, same prefecture
    {21.5f, 33.5f, 36.5f, 50},  // fixed line, near
    {16, 20, 22.5f, 31.5f},  // fixed line, far
    {25, 41.5f, 45.5f, 62.5f},  // NTTドコモ mobile, near
    {20, 37, 37, 51.5f},  // other mobile
    {16.5f, 21, 21, 21},  // PHS
}};

// おはなしプラスBIG, L and M (plans 2 to 4) where NTTドコモ東海 carries the call, by plan - 2.
constexpr UnitTable TokaiTalkPlusUnits[3] = {
    // 2 おはなしプラスBIG
    {{
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, same prefecture
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, near
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, far
        {26.5f, 26.5f, 26.5f, 26.5f},  // NTTドコモ mobile, near
        {26.5f, 26.5f, 26.5f, 26.5f},  // other mobile
        {15, 19, 19, 19},              // PHS
    }},
    // 3 おはなしプラスL
    {{
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, same prefecture
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, near
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, far
        {26.5f, 26.5f, 26.5f, 26.5f},  // NTTドコモ mobile, near
        {26.5f, 26.5f, 26.5f, 26.5f},  // other mobile
        {12, 16, 16, 16},              // PHS
    }},
    // 4 おはなしプラスM
    {{
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, same prefecture
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, near
        {26.5f, 26.5f, 26.5f, 26.5f},  // fixed line, far
        {26.5f, 26.5f, 26.5f, 26.5f},  // NTTドコモ mobile, near
        {26.5f, 26.5f, 26.5f, 26.5f},  // other mobile
        {11, 14, 14, 14},              // PHS
    }},
};

// おはなしプラスBIG, L and M where NTTドコモ四国 carries the call.
constexpr UnitTable ShikokuTalkPlusUnits = {{
    {27, 27, 27, 27},        // fixed line, same prefecture
    {27, 27, 27, 27},        // fixed line, near
    {27, 27, 27, 27},        // fixed line, far
    {27, 27, 27, 27},        // NTTドコモ mobile, near
    {27, 27, 27, 27},        // other mobile
    {16.5f, 21, 21, 21},     // PHS
}};

// ---- Yen per minute for 長得プラン: first minute, second minute, each further minute -----

constexpr MinuteTable Minutes800[9] = {
    // 0 NTTドコモ北海道
    {{
        {{30, 24, 19, 14}, {26, 19, 19, 14}, {21, 19, 14, 9}},  // fixed line, same prefecture
        {{34, 28, 22, 16}, {30, 22, 20, 15}, {25, 20, 15, 10}},  // fixed line, near
        {{37, 31, 24, 18}, {34, 25, 24, 18}, {30, 25, 18, 12}},  // fixed line, far
        {{48, 30, 29, 19}, {39, 25, 19, 15}, {24, 15, 15, 10}},  // NTTドコモ mobile, near
        {{50, 30, 30, 20}, {45, 25, 22, 17}, {28, 17, 15, 10}},  // other mobile
        {{42, 33, 33, 33}, {40, 30, 30, 30}, {35, 24, 24, 24}},  // PHS
    }},
    // 1 NTTドコモ東北
    {{
        {{36, 22, 20, 14}, {31, 19, 17, 12}, {22, 14, 12, 9}},  // fixed line, same prefecture
        {{40, 25, 20, 15}, {35, 20, 19, 14}, {25, 16, 14, 10}},  // fixed line, near
        {{53, 33, 29, 21}, {44, 27, 24, 18}, {35, 22, 19, 14}},  // fixed line, far
        {{39, 24, 20, 15}, {34, 20, 19, 14}, {29, 18, 15, 10}},  // NTTドコモ mobile, near
        {{39, 24, 20, 15}, {34, 20, 19, 14}, {34, 20, 19, 14}},  // other mobile
        {{46, 29, 29, 29}, {42, 25, 25, 25}, {37, 23, 23, 23}},  // PHS
    }},
    // 2 NTTドコモ(中央)
    {{
        {{30, 22, 20, 14}, {26, 19, 17, 12}, {18, 14, 12, 9}},  // fixed line, same prefecture
        {{33, 25, 20, 15}, {29, 20, 20, 14}, {20, 16, 14, 10}},  // fixed line, near
        {{40, 34, 30, 22}, {34, 29, 26, 19}, {28, 20, 18, 13}},  // fixed line, far
        {{40, 25, 20, 15}, {35, 20, 20, 14}, {25, 16, 14, 10}},  // NTTドコモ mobile, near
        {{40, 25, 20, 15}, {35, 20, 20, 15}, {30, 19, 16, 12}},  // other mobile
        {{36, 29, 29, 29}, {33, 25, 25, 25}, {29, 23, 23, 23}},  // PHS
    }},
    // 3 NTTドコモ北陸
    {{
        {{30, 20, 17, 12}, {28, 18, 15, 10}, {19, 10, 10, 8}},  // fixed line, same prefecture
        {{30, 25, 20, 15}, {30, 20, 17, 12}, {20, 13, 11, 8}},  // fixed line, near
        {{40, 30, 28, 20}, {35, 30, 28, 20}, {30, 20, 18, 13}},  // fixed line, far
        {{40, 25, 20, 15}, {30, 20, 17, 12}, {20, 13, 11, 8}},  // NTTドコモ mobile, near
        {{40, 25, 20, 15}, {35, 20, 19, 14}, {25, 16, 13, 10}},  // other mobile
        {{40, 29, 29, 29}, {35, 25, 25, 25}, {30, 23, 23, 23}},  // PHS
    }},
    // 4 NTTドコモ東海
    {{
        {{30, 22, 20, 14}, {26, 19, 16, 12}, {18, 13, 12, 9}},  // fixed line, same prefecture
        {{32, 25, 20, 15}, {28, 20, 20, 14}, {21, 16, 14, 10}},  // fixed line, near
        {{40, 33, 30, 21}, {35, 29, 25, 18}, {26, 20, 18, 13}},  // fixed line, far
        {{39, 25, 20, 15}, {35, 20, 20, 14}, {25, 16, 14, 10}},  // NTTドコモ mobile, near
        {{40, 25, 20, 15}, {35, 20, 20, 15}, {31, 19, 16, 12}},  // other mobile
        {{36, 29, 29, 29}, {33, 25, 25, 25}, {27, 22, 22, 22}},  // PHS
    }},
    // 5 NTTドコモ関西
    {{
        {{24, 13, 13, 13}, {22, 13, 13, 8}, {20, 13, 13, 8}},  // fixed line, same prefecture
        {{26, 18, 17, 14}, {24, 18, 17, 9}, {22, 18, 13, 9}},  // fixed line, near
        {{34, 25, 21, 17}, {32, 25, 21, 17}, {30, 20, 21, 17}},  // fixed line, far
        {{28, 14, 13, 14}, {28, 14, 13, 9}, {23, 14, 13, 9}},  // NTTドコモ mobile, near
        {{28, 19, 19, 14}, {28, 19, 19, 9}, {28, 19, 14, 9}},  // other mobile
        {{33, 24, 24, 24}, {33, 24, 24, 24}, {33, 24, 24, 24}},  // PHS
    }},
    // 6 NTTドコモ中国
    {{
        {{32, 23, 20, 15}, {26, 20, 17, 13}, {20, 14, 13, 9}},  // fixed line, same prefecture
        {{35, 25, 22, 16}, {30, 20, 19, 14}, {22, 17, 15, 10}},  // fixed line, near
        {{43, 31, 28, 22}, {37, 30, 27, 20}, {28, 22, 20, 14}},  // fixed line, far
        {{40, 25, 22, 16}, {34, 15, 19, 14}, {24, 14, 13, 10}},  // NTTドコモ mobile, near
        {{40, 25, 22, 16}, {35, 20, 19, 14}, {29, 15, 15, 10}},  // other mobile
        {{41, 30, 30, 30}, {36, 28, 28, 28}, {29, 23, 23, 23}},  // PHS
    }},
    // 7 NTTドコモ四国
    {{
        {{25, 20, 16, 12}, {25, 20, 14, 10}, {20, 15, 11, 10}},  // fixed line, same prefecture
        {{25, 20, 16, 12}, {25, 20, 14, 10}, {20, 15, 11, 10}},  // fixed line, near
        {{35, 25, 25, 18}, {35, 25, 22, 16}, {30, 20, 19, 14}},  // fixed line, far
        {{30, 20, 20, 15}, {30, 20, 15, 15}, {25, 15, 15, 10}},  // NTTドコモ mobile, near
        {{35, 25, 25, 20}, {35, 25, 25, 15}, {30, 20, 20, 15}},  // other mobile
        {{35, 30, 30, 30}, {35, 25, 25, 25}, {30, 20, 20, 20}},  // PHS
    }},
    // 8 NTTドコモ九州
    {{
        {{31, 23, 18, 14}, {28, 18, 18, 14}, {18, 10, 10, 9}},  // fixed line, same prefecture
        {{31, 23, 18, 14}, {28, 18, 18, 14}, {23, 18, 14, 9}},  // fixed line, near
        {{42, 31, 31, 22}, {39, 31, 27, 18}, {29, 22, 18, 14}},  // fixed line, far
        {{38, 24, 19, 15}, {34, 19, 19, 15}, {24, 15, 15, 10}},  // NTTドコモ mobile, near
        {{38, 24, 19, 15}, {33, 19, 19, 15}, {33, 19, 19, 15}},  // other mobile
        {{37, 29, 29, 29}, {34, 25, 25, 25}, {30, 23, 23, 23}},  // PHS
    }},
};

constexpr MinuteTable Minutes1500Central = {{
    {{25, 15, 15, 10}, {20, 10, 10, 10}, {15, 10, 10, 10}},  // fixed line, same prefecture
    {{30, 20, 15, 10}, {20, 10, 10, 9}, {20, 10, 10, 7}},  // fixed line, near
    {{40, 30, 28, 20}, {34, 25, 23, 17}, {28, 22, 19, 14}},  // fixed line, far
    {{30, 20, 15, 10}, {20, 10, 10, 9}, {15, 10, 10, 7}},  // NTTドコモ mobile, near
    {{30, 20, 15, 10}, {20, 10, 10, 10}, {20, 10, 10, 10}},  // other mobile
    {{36, 29, 29, 29}, {33, 25, 25, 25}, {29, 23, 23, 23}},  // PHS
}};
constexpr MinuteTable Minutes1500Tokai = {{
    {{25, 15, 15, 10}, {20, 10, 10, 9}, {15, 10, 9, 7}},  // fixed line, same prefecture
    {{30, 20, 15, 10}, {20, 10, 10, 10}, {20, 10, 10, 9}},  // fixed line, near
    {{40, 30, 28, 20}, {35, 25, 23, 18}, {26, 21, 17, 13}},  // fixed line, far
    {{30, 18, 15, 10}, {20, 10, 10, 9}, {15, 10, 9, 7}},  // NTTドコモ mobile, near
    {{30, 20, 15, 10}, {20, 10, 10, 10}, {20, 10, 10, 9}},  // other mobile
    {{36, 29, 29, 29}, {33, 25, 25, 25}, {27, 22, 22, 22}},  // PHS
}};
constexpr MinuteTable Minutes1500Kansai = {{
    {{20, 13, 13, 10}, {19, 10, 10, 8}, {18, 10, 10, 8}},  // fixed line, same prefecture
    {{24, 15, 15, 10}, {23, 15, 15, 9}, {21, 15, 13, 9}},  // fixed line, near
    {{34, 25, 21, 17}, {32, 25, 20, 15}, {30, 20, 20, 15}},  // fixed line, far
    {{20, 14, 13, 10}, {20, 10, 10, 10}, {20, 10, 10, 10}},  // NTTドコモ mobile, near
    {{25, 15, 15, 10}, {25, 15, 10, 10}, {25, 15, 10, 10}},  // other mobile
    {{33, 24, 24, 24}, {33, 24, 24, 24}, {33, 24, 24, 24}},  // PHS
}};

// clang-format on

}  // namespace

const PriceRecord& tokaiPhsPrice() {
  return TokaiPhsPrice;
}

PrefectureSet adjacentPrefectures(CompanyId serving, Prefecture calling) {
  return serving == CompanyId::DocomoChugoku ? ChugokuAdjacentSets[index(calling)]
                                             : Adjacent[index(serving)];
}

const UnitTable& unitTable(NetworkKind network, CompanyId serving) {
  if (network == NetworkKind::Pdc800MHz) {
    return Units800[index(serving)];
  }
  return serving == CompanyId::DocomoTokai    ? Units1500Tokai
         : serving == CompanyId::DocomoKansai ? Units1500Kansai
                                              : Units1500Central;
}

const MinuteTable& minuteTable(NetworkKind network, CompanyId serving) {
  if (network == NetworkKind::Pdc800MHz) {
    return Minutes800[index(serving)];
  }
  return serving == CompanyId::DocomoTokai    ? Minutes1500Tokai
         : serving == CompanyId::DocomoKansai ? Minutes1500Kansai
                                              : Minutes1500Central;
}

const UnitTable& tokaiTalkPlusUnits(int plan) {
  return TokaiTalkPlusUnits[plan - FirstTalkPlus];
}

const UnitTable& shikokuTalkPlusUnits() {
  return ShikokuTalkPlusUnits;
}

}  // namespace tarivo::docomo

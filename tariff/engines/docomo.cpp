#include "tariff/engines/docomo.h"

#include <cstdint>

#include "tariff/areas.h"
#include "tariff/registry.h"
#include "tariff/unit_charges.h"

namespace tarivo {
namespace {

constexpr CompanyId Hokkaido = 0;
constexpr CompanyId Tokai = 4;
constexpr CompanyId Kansai = 5;
constexpr CompanyId Chugoku = 6;
constexpr CompanyId Shikoku = 7;
constexpr CompanyId Kyushu = 8;

// clang-format off

// ---- Plans ----------------------------------------------------------------------------

constexpr const char* Plans800[] = {
    "プランA", "プランB", "おはなしプラスBIG", "おはなしプラスL", "おはなしプラスM", "長得プラン", nullptr,
};

// NTTドコモ九州 offers no 長得プラン.
constexpr const char* KyushuPlans800[] = {
    "ベーシックプラン(プランA)", "パーソナルプラン(プランB)", "おはなしプラスBIG", "おはなしプラスL",
    "おはなしプラスM", nullptr,
};

constexpr const char* Plans1500[] = {
    "プランA", "プランC", "プランD", "おはなしプラスS", "長得プラン", nullptr,
};

// Monthly basic charge / included call charges, by company and plan.
constexpr PlanFee Fees800[9][6] = {
    /* 0 NTTドコモ北海道 */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5500, 2600}, {3900, 1100}, {4500, 0}},
    /* 1 NTTドコモ東北 */ {{4500, 0}, {3500, 200}, {9000, 6000}, {5600, 2700}, {3900, 1100}, {4500, 0}},
    /* 2 NTTドコモ(中央) */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5900, 3000}, {4100, 1300}, {4500, 0}},
    /* 3 NTTドコモ北陸 */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5900, 3000}, {4100, 1300}, {4500, 0}},
    /* 4 NTTドコモ東海 */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5300, 2400}, {3600, 800}, {4500, 0}},
    /* 5 NTTドコモ関西 */ {{4500, 0}, {3500, 200}, {8800, 5800}, {5200, 2300}, {3900, 1100}, {4500, 0}},
    /* 6 NTTドコモ中国 */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5900, 3000}, {3900, 1100}, {4500, 0}},
    /* 7 NTTドコモ四国 */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5900, 3000}, {3800, 1000}, {4500, 0}},
    /* 8 NTTドコモ九州 */ {{4500, 0}, {3500, 200}, {9100, 6100}, {5500, 2600}, {3900, 1100}, {4500, 0}},
};

constexpr PlanFee Fees1500[5] = {{3400, 0}, {2700, 0}, {2500, 0}, {2900, 1300}, {3400, 0}};

// ---- Prices of one unit ---------------------------------------------------------------

// Selector 1: the minute-step tariff, which reads no yen here.
constexpr std::int16_t MinuteStep = 1;

constexpr PriceRecord Prices800[6] = {
    {0, {10, 10, 10, 10}},  // プランA
    {0, {14, 14, 14, 14}},  // プランB
    {0, {11, 11, 11, 11}},  // おはなしプラスBIG
    {0, {13, 13, 13, 13}},  // おはなしプラスL
    {0, {15, 15, 15, 15}},  // おはなしプラスM
    {MinuteStep, {-2, -2, -2, -2}},  // 長得プラン
};

constexpr PriceRecord Prices1500[5] = {
    {0, {10, 10, 10, 10}},  // プランA
    {0, {15, 10, 10, 10}},  // プランC
    {0, {15, 15, 15, 15}},  // プランD
    {0, {20, 20, 20, 20}},  // おはなしプラスS
    {MinuteStep, {-2, -2, -2, -2}},  // 長得プラン
};

// PHS calls of the おはなしプラス-type plans served by NTTドコモ東海.
constexpr PriceRecord TokaiPhsPrice = {0, {10, 10, 10, 10}};

// ---- Adjacent prefectures -------------------------------------------------------------

constexpr std::int16_t Adjacent[9][11] = {
    /* 0 NTTドコモ北海道 */ {1, -1},                                     // 青森県
    /* 1 NTTドコモ東北   */ {0, 15, 9, 8, 7, -1},                        // 北海道, 新潟県, 茨城県, 栃木県, 群馬県
    /* 2 NTTドコモ(中央) */ {4, 6, 17, 20, 22, 21, -1},                  // 山形県, 福島県, 富山県, 岐阜県, 愛知県, 静岡県
    /* 3 NTTドコモ北陸   */ {20, 25, 24, 15, 16, -1},                    // 岐阜県, 京都府, 滋賀県, 新潟県, 長野県
    /* 4 NTTドコモ東海   */ {14, 12, 16, 17, 18, 19, 25, 24, 27, 28, -1},  // 神奈川県, 山梨県, 長野県, 富山県, 石川県, 福井県, 京都府, 滋賀県, 奈良県, 和歌山県
    /* 5 NTTドコモ関西   */ {23, 20, 19, 30, 31, 35, 36, -1},            // 三重県, 岐阜県, 福井県, 鳥取県, 岡山県, 香川県, 徳島県
    /* 6 NTTドコモ中国   */ {-1},                                        // by calling prefecture, below
    /* 7 NTTドコモ四国   */ {28, 26, 29, 31, 33, 34, 42, 44, -1},        // 和歌山県, 大阪府, 兵庫県, 岡山県, 広島県, 山口県, 大分県, 宮崎県
    /* 8 NTTドコモ九州   */ {34, 37, -1},                                // 山口県, 愛媛県
};

// NTTドコモ中国's adjacent prefectures depend on the prefecture the call is made from.
struct CallingAdjacent {
  std::int16_t calling;
  std::int16_t adjacent[5];
};

constexpr CallingAdjacent ChugokuAdjacent[] = {
    {30, {29, -1}},              // 鳥取県: 兵庫県
    {31, {29, 36, 37, 35, -1}},  // 岡山県: 兵庫県, 徳島県, 愛媛県, 香川県
    {32, {-1}},                  // 島根県: none
    {33, {37, 35, -1}},          // 広島県: 愛媛県, 香川県
    {34, {37, 42, 39, -1}},      // 山口県: 愛媛県, 大分県, 福岡県
    {-1, {-1}},
};

// ---- Seconds per unit -----------------------------------------------------------------

constexpr DocomoUnitTable Units800[9] = {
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

constexpr DocomoUnitTable Units1500Central = {{
        {26, 43.5f, 47.5f, 65},  // fixed line, same prefecture
        {20, 33.5f, 36.5f, 50},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {25, 41.5f, 45.5f, 62.5f},  // NTTドコモ mobile, near
        {20, 37, 37, 51.5f},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }};
constexpr DocomoUnitTable Units1500Tokai = {{
        {26, 43.5f, 47.5f, 65},  // fixed line, same prefecture
        {20, 33.5f, 36.5f, 50},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {25, 41.5f, 45.5f, 62.5f},  // NTTドコモ mobile, near
        {20, 37, 37, 51.5f},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }};
constexpr DocomoUnitTable Units1500Kansai = {{
        {26, 43.5f, 47.5f, 58},  // fixed line, same prefecture
        {21.5f, 33.5f, 36.5f, 50},  // fixed line, near
        {16, 20, 22.5f, 31.5f},  // fixed line, far
        {25, 41.5f, 45.5f, 62.5f},  // NTTドコモ mobile, near
        {20, 37, 37, 51.5f},  // other mobile
        {16.5f, 21, 21, 21},  // PHS
    }};

// おはなしプラスBIG, L and M served by NTTドコモ東海 (index plan - 2) and by NTTドコモ四国.
constexpr DocomoUnitTable TokaiTalkPlusUnits[3] = {
    {{{26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f},
      {26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f}, {15, 19, 19, 19}}},
    {{{26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f},
      {26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f}, {12, 16, 16, 16}}},
    {{{26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f},
      {26.5f, 26.5f, 26.5f, 26.5f}, {26.5f, 26.5f, 26.5f, 26.5f}, {11, 14, 14, 14}}},
};

constexpr DocomoUnitTable ShikokuTalkPlusUnits = {
    {{27, 27, 27, 27}, {27, 27, 27, 27}, {27, 27, 27, 27},
     {27, 27, 27, 27}, {27, 27, 27, 27}, {16.5f, 21, 21, 21}}};

// ---- Yen per minute for 長得プラン: first minute, second minute, each further minute -----

constexpr DocomoMinuteTable Minutes800[9] = {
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

constexpr DocomoMinuteTable Minutes1500Central = {{
        {{25, 15, 15, 10}, {20, 10, 10, 10}, {15, 10, 10, 10}},  // fixed line, same prefecture
        {{30, 20, 15, 10}, {20, 10, 10, 9}, {20, 10, 10, 7}},  // fixed line, near
        {{40, 30, 28, 20}, {34, 25, 23, 17}, {28, 22, 19, 14}},  // fixed line, far
        {{30, 20, 15, 10}, {20, 10, 10, 9}, {15, 10, 10, 7}},  // NTTドコモ mobile, near
        {{30, 20, 15, 10}, {20, 10, 10, 10}, {20, 10, 10, 10}},  // other mobile
        {{36, 29, 29, 29}, {33, 25, 25, 25}, {29, 23, 23, 23}},  // PHS
    }};
constexpr DocomoMinuteTable Minutes1500Tokai = {{
        {{25, 15, 15, 10}, {20, 10, 10, 9}, {15, 10, 9, 7}},  // fixed line, same prefecture
        {{30, 20, 15, 10}, {20, 10, 10, 10}, {20, 10, 10, 9}},  // fixed line, near
        {{40, 30, 28, 20}, {35, 25, 23, 18}, {26, 21, 17, 13}},  // fixed line, far
        {{30, 18, 15, 10}, {20, 10, 10, 9}, {15, 10, 9, 7}},  // NTTドコモ mobile, near
        {{30, 20, 15, 10}, {20, 10, 10, 10}, {20, 10, 10, 9}},  // other mobile
        {{36, 29, 29, 29}, {33, 25, 25, 25}, {27, 22, 22, 22}},  // PHS
    }};
constexpr DocomoMinuteTable Minutes1500Kansai = {{
        {{20, 13, 13, 10}, {19, 10, 10, 8}, {18, 10, 10, 8}},  // fixed line, same prefecture
        {{24, 15, 15, 10}, {23, 15, 15, 9}, {21, 15, 13, 9}},  // fixed line, near
        {{34, 25, 21, 17}, {32, 25, 20, 15}, {30, 20, 20, 15}},  // fixed line, far
        {{20, 14, 13, 10}, {20, 10, 10, 10}, {20, 10, 10, 10}},  // NTTドコモ mobile, near
        {{25, 15, 15, 10}, {25, 15, 10, 10}, {25, 15, 10, 10}},  // other mobile
        {{33, 24, 24, 24}, {33, 24, 24, 24}, {33, 24, 24, 24}},  // PHS
    }};

// clang-format on

bool hasTalkPlusUnits(int plan) {
  return plan >= 2 && plan <= 4;
}

IdList adjacentPrefectures(CompanyId serving, Prefecture calling) {
  if (serving == Chugoku) {
    for (const CallingAdjacent* entry = ChugokuAdjacent; entry->calling >= 0; ++entry) {
      if (entry->calling == calling) {
        return IdList(entry->adjacent);
      }
    }
  }
  return IdList(Adjacent[serving]);
}

using DocomoRoutine = void (*)(CallDuration duration, ChargeRow& row,
                               const DocomoMinuteRow& minutes, const UnitTimeRow& units,
                               const PriceRecord& price);

void unitRoutine(CallDuration duration, ChargeRow& row, const DocomoMinuteRow&,
                 const UnitTimeRow& units, const PriceRecord& price) {
  computeUnitCharges(duration, row, units, price);
}

void minuteStepRoutine(CallDuration duration, ChargeRow& row, const DocomoMinuteRow& minutes,
                       const UnitTimeRow&, const PriceRecord&) {
  computeMinuteStepCharges(duration, row, minutes);
}

}  // namespace

const DocomoUnitTable& docomoUnitTable(NetworkKind network, CompanyId serving) {
  if (network == Network800MHz) {
    return Units800[serving];
  }
  return serving == Tokai ? Units1500Tokai : serving == Kansai ? Units1500Kansai : Units1500Central;
}

const DocomoMinuteTable& docomoMinuteTable(NetworkKind network, CompanyId serving) {
  if (network == Network800MHz) {
    return Minutes800[serving];
  }
  return serving == Tokai    ? Minutes1500Tokai
         : serving == Kansai ? Minutes1500Kansai
                             : Minutes1500Central;
}

PlanNameList docomoPlanNames(CompanyId company, NetworkKind network) {
  if (network == Network800MHz) {
    return company == Kyushu ? KyushuPlans800 : Plans800;
  }
  if (network == Network1500MHz && networkKindsOf(company).contains(Network1500MHz)) {
    return Plans1500;
  }
  return nullptr;
}

std::optional<PlanFee> docomoPlanFee(CompanyId company, NetworkKind network, int plan) {
  if (network == Network800MHz) {
    return Fees800[company][plan];
  }
  if (network == Network1500MHz && networkKindsOf(company).contains(Network1500MHz)) {
    return Fees1500[plan];
  }
  return std::nullopt;
}

void computeDocomoCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                         Prefecture called, CompanyId, NetworkKind network, int plan, CompanyId) {
  const CompanyId serving = groupCompanyInPrefecture(0, calling);
  if (!networkKindsOf(serving).contains(network)) {
    result.status = StatusOutOfArea;
    return;
  }
  const bool near = classifyArea(serving, called, adjacentPrefectures(serving, calling)) > 0;
  result.flags = 0;

  const PriceRecord* price = network == Network800MHz ? &Prices800[plan] : &Prices1500[plan];
  const DocomoUnitTable* units = &docomoUnitTable(network, serving);
  const DocomoMinuteTable* minutes = &docomoMinuteTable(network, serving);
  if (network == Network800MHz && hasTalkPlusUnits(plan)) {
    if (serving == Shikoku) {
      units = &ShikokuTalkPlusUnits;
    } else if (serving == Tokai) {
      units = &TokaiTalkPlusUnits[plan - 2];
    }
  }
  const DocomoRoutine routine = price->selector == MinuteStep ? minuteStepRoutine : unitRoutine;
  const auto fill = [&](ChargeRow& row, int rateRow, const PriceRecord& rowPrice) {
    routine(duration, row, (*minutes)[rateRow], (*units)[rateRow], rowPrice);
  };

  const PriceRecord& phsPrice = serving == Tokai && hasTalkPlusUnits(plan) ? TokaiPhsPrice : *price;
  fill(result.phsRow, 5, phsPrice);

  if (called == calling && serving == Hokkaido) {
    // Inside 北海道 short-distance calls are priced apart from the rest.
    fill(result.shortDistanceRow, 0, *price);
    fill(result.fixedRow, 1, *price);
    result.flags |= FlagFixedSplit;
  } else if (called == calling) {
    fill(result.fixedRow, 0, *price);
  } else {
    fill(result.fixedRow, near ? 1 : 2, *price);
  }

  if (near) {
    result.sameGroupMobile = 0;
    fill(result.sameGroupMobileRow, 3, *price);
  } else {
    result.sameGroupMobile = -1;
  }
  fill(result.otherMobileRow, 4, *price);
}

void computeDocomoRoamingCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                                Prefecture called, CompanyId partner, const DocomoRoaming& roaming,
                                bool notInAllowance) {
  computeDocomoCharge(result, duration, calling, called, partner, Network800MHz, roaming.docomoPlan,
                      -1);
  result.dailyBasicCharge = roaming.dailyBasicCharge;
  if (notInAllowance) {
    result.flags |= FlagNotInAllowance;
  }
}

void computeMinuteStepCharges(CallDuration duration, ChargeRow& row,
                              const DocomoMinuteRow& minutes) {
  const std::int32_t seconds = duration.whole + duration.half;
  for (int band = 0; band < TimeBandCount; ++band) {
    std::int32_t charge = minutes.first[band];
    if (seconds > 60) {
      charge += minutes.second[band];
    }
    if (seconds > 120) {
      charge += std::int32_t{minutes.further[band]} * ((seconds - 121) / 60 + 1);
    }
    row[band] = charge;
  }
}

}  // namespace tarivo

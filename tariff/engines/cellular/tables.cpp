#include "tariff/engines/cellular/tables.h"

#include <cstdint>

#include "tariff/identifiers.h"

namespace tarivo::cellular {
namespace {

constexpr std::int16_t End = -1;

// clang-format off

// ---- Plans ----------------------------------------------------------------------------

constexpr const char* FourPlans[] = {
    /* 0 */ "標準プラン",
    /* 1 */ "ちょっとコール",
    /* 2 */ "コミコミコールS",
    /* 3 */ "コミコミコールL",
    nullptr,
};
// Analog plans of 北海道セルラー and 四国セルラー.
constexpr const char* AnalogPlansWithTasukaru[] = {
    /* 0 */ "標準プラン",
    /* 1 */ "ちょっとコール",
    /* 2 */ "コミコミコールS",
    /* 3 */ "コミコミコールL",
    /* 4 */ "たすかるプラン",
    nullptr,
};
// 800MHz plans of 沖縄セルラー.
constexpr const char* OkinawaPlans800[] = {
    /* 0 */ "標準プラン",
    /* 1 */ "ちょっとコール",
    /* 2 */ "コミコミコールS",
    /* 3 */ "コミコミコールL",
    /* 4 */ "B.B.プラン",
    nullptr,
};
constexpr const char* CdmaOnePlans[] = {
    /* 0 */ "標準プラン",
    /* 1 */ "ちょっとコール",
    /* 2 */ "コミコミコールS",
    /* 3 */ "コミコミコールL",
    /* 4 */ "コミコミコールジャンボ",
    nullptr,
};

// Monthly basic charge / included call charges by radio system (analog, 800MHz, cdmaOne),
// company and plan 0 to 7; NoPlan after the last plan.
constexpr PlanFee NoPlan = {-1, -1};
constexpr PlanFee Fees[3][8][8] = {
    {  // アナログ TACS
        /*  9 北海道セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {2500, 0}, NoPlan, NoPlan, NoPlan},
        /* 10 東北セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5800, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 11 北陸セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 12 関西セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5700, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 13 中国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 14 四国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {2500, 0}, NoPlan, NoPlan, NoPlan},
        /* 15 九州セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 16 沖縄セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
    },
    {  // 800MHz
        /*  9 北海道セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 10 東北セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5800, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 11 北陸セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 12 関西セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5700, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 13 中国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 14 四国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 15 九州セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, NoPlan, NoPlan, NoPlan, NoPlan},
        /* 16 沖縄セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {2200, 0}, NoPlan, NoPlan, NoPlan},
    },
    {  // cdmaOne
        /*  9 北海道セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {6000, 3000}, {9000, 4000}, NoPlan, NoPlan, NoPlan},
        /* 10 東北セルラー */ {{4600, 0}, {3500, 0}, {4000, 1400}, {6000, 3000}, {9000, 4000}, NoPlan, NoPlan, NoPlan},
        /* 11 北陸セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {5800, 3000}, {8800, 4000}, NoPlan, NoPlan, NoPlan},
        /* 12 関西セルラー */ {{4600, 0}, {3500, 0}, {4000, 1400}, {5900, 3000}, {8900, 4000}, NoPlan, NoPlan, NoPlan},
        /* 13 中国セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {5900, 3000}, {9000, 4000}, NoPlan, NoPlan, NoPlan},
        /* 14 四国セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {6000, 3000}, {9000, 4000}, NoPlan, NoPlan, NoPlan},
        /* 15 九州セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {6000, 3000}, {9000, 4000}, NoPlan, NoPlan, NoPlan},
        /* 16 沖縄セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {5800, 3000}, {8800, 4000}, NoPlan, NoPlan, NoPlan},
    },
};

// The tariff index of each plan index, by radio system (analog, 800MHz, cdmaOne). Plan
// indices 5 and 6 stand in no plan list; 6 prices IDO subscribers roaming here.
constexpr std::int16_t TariffIndex[3][7] = {
    //             plan 0  1  2  3  4  5   6
    /* analog  */ {0, 1, 2, 3, 4, 0, 6},
    /* 800MHz  */ {0, 1, 2, 3, 7, 0, 6},
    /* cdmaOne */ {0, 1, 2, 3, 5, End, End},
};

constexpr PriceRecord Prices[8] = {
    /* 0 標準プラン             */ {SelectorUnits, {10, 10, 10, 10}},
    /* 1 ちょっとコール         */ {SelectorUnits, {14, 10, 10, 10}},
    /* 2 コミコミコールS        */ {SelectorPerMinute, {40, 40, 40, 40}},
    /* 3 コミコミコールL        */ {SelectorPerMinute, {30, 30, 30, 30}},
    /* 4 たすかるプラン         */ {SelectorUnits, {25, 25, 25, 25}},
    /* 5 コミコミコールジャンボ */ {SelectorPerMinute, {20, 20, 20, 20}},
    /* 6 IDO subscribers roaming here */ {SelectorUnits, {25, 25, 25, 25}},
    /* 7 B.B.プラン             */ {SelectorUnits, {24, 24, 24, 24}},
};

// ---- Seconds per unit, by serving company ---------------------------------------------

constexpr UnitTable Units[8] = {
    // 9 北海道セルラー
    {{
        {16, 26, 29, 40},  // fixed line, near
        {13, 20, 22.5f, 31.5f},  // fixed line, far
        {15, 24, 26.5f, 36.5f},  // セルラー mobile, near
        {14, 23.5f, 25.5f, 35},  // other mobile
        {12.5f, 19.5f, 19.5f, 19.5f},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 10 東北セルラー
    {{
        {19, 30.5f, 34.5f, 47.5f},  // fixed line, near
        {16.5f, 26.5f, 30, 41.5f},  // fixed line, far
        {16.5f, 27, 30, 41.5f},  // セルラー mobile, near
        {16, 26.5f, 29, 40},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 11 北陸セルラー
    {{
        {20, 32.5f, 36.5f, 50},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.5f, 45},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 12 関西セルラー
    {{
        {20, 32.5f, 36.5f, 50},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.5f, 45},  // セルラー mobile, near
        {16, 26.5f, 29, 40},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 13 中国セルラー
    {{
        {19, 30.5f, 34.5f, 47.5f},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {17, 27.5f, 31, 42.5f},  // セルラー mobile, near
        {16, 26.5f, 29, 40},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 14 四国セルラー
    {{
        {20, 32.5f, 36.5f, 50},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {17.5f, 29, 32, 44},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 15 九州セルラー
    {{
        {20.5f, 32.5f, 36.5f, 50},  // fixed line, near
        {13, 20, 22.5f, 31.5f},  // fixed line, far
        {18.5f, 29, 32.5f, 45},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13.5f, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 16 沖縄セルラー
    {{
        {20.5f, 32.5f, 36.5f, 50},  // fixed line, near
        {18, 29, 32.5f, 45},  // fixed line, far
        {18.5f, 29, 32.5f, 45},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13.5f, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
};

// ---- Adjacent prefectures -------------------------------------------------------------

constexpr std::int16_t Adjacent[8][9] = {
    /*  9 北海道セルラー */ {Aomori, End},
    /* 10 東北セルラー   */ {Hokkaido, Ibaraki, Tochigi, Gunma, Nagano, Toyama, End},
    /* 11 北陸セルラー   */ {Gifu, Kyoto, Shiga, Niigata, Nagano, End},
    /* 12 関西セルラー   */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima, End},
    /* 13 中国セルラー   */ {Hyogo, Kagawa, Ehime, Tokushima, Fukuoka, Oita, End},
    /* 14 四国セルラー   */ {Wakayama, Osaka, Hyogo, Okayama, Hiroshima, Yamaguchi, Oita, Miyazaki,
                             End},
    /* 15 九州セルラー   */ {Yamaguchi, Ehime, Okinawa, End},
    /* 16 沖縄セルラー   */ {Kagoshima, End},
};

constexpr std::array<PrefectureSet, 8> AdjacentSets = prefectureSets(Adjacent);

// ---- Roaming on NTTドコモ, by tariff index 0 to 3 ---------------------------------------

constexpr DocomoRoaming DocomoRoamingByTariff[4] = {
    //                        NTTドコモ plan, daily basic charge, not in the allowance
    /* 0 標準プラン      */ {0 /* プランA */, 270, false},
    /* 1 ちょっとコール  */ {1 /* プランB */, 210, false},
    /* 2 コミコミコールS */ {1 /* プランB */, 210, true},
    /* 3 コミコミコールL */ {0 /* プランA */, 270, true},
};

// clang-format on

// The slot of a radio system in the tables above.
int networkSlot(NetworkKind network) {
  return network == NetworkCdmaOne ? 2 : network;
}

bool offersPlans(NetworkKind network) {
  return network == NetworkAnalog || network == Network800MHz || network == NetworkCdmaOne;
}

}  // namespace

PlanNameList planList(CompanyId company, NetworkKind network) {
  switch (network) {
    case NetworkAnalog:
      return company == HokkaidoCellular || company == ShikokuCellular ? AnalogPlansWithTasukaru
                                                                       : FourPlans;
    case Network800MHz:
      return company == OkinawaCellular ? OkinawaPlans800 : FourPlans;
    case NetworkCdmaOne:
      return CdmaOnePlans;
    default:
      return nullptr;
  }
}

const PlanFee& planFee(CompanyId company, NetworkKind network, int plan) {
  return Fees[networkSlot(network)][company - HokkaidoCellular][plan];
}

int tariffIndex(NetworkKind network, int plan) {
  return offersPlans(network) ? TariffIndex[networkSlot(network)][plan] : plan;
}

const PriceRecord& unitPrice(int tariff) {
  return Prices[tariff];
}

const UnitTable& unitTable(CompanyId serving) {
  return Units[serving - HokkaidoCellular];
}

PrefectureSet adjacentPrefectures(CompanyId serving) {
  return AdjacentSets[serving - HokkaidoCellular];
}

const DocomoRoaming* docomoRoaming(int tariff) {
  return tariff >= 0 && tariff < 4 ? &DocomoRoamingByTariff[tariff] : nullptr;
}

}  // namespace tarivo::cellular

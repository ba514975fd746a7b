#include "tariff/engines/ido/tables.h"

#include <cstdint>

#include "tariff/identifiers.h"

namespace tarivo::ido {
namespace {

constexpr std::int16_t End = -1;

// clang-format off

// ---- Plans ----------------------------------------------------------------------------

constexpr const char* Plans800[] = {
    /* 0 */ "おてごろプラン(標準)",
    /* 1 */ "おきがるプラン(セレクトI)",
    /* 2 */ "おふたいむプラン(セレクトII)",
    /* 3 */ "イーザ",
    /* 4 */ "コミコミプランL",
    /* 5 */ "コミコミプランS",
    nullptr,
};
constexpr const char* AnalogPlans[] = {
    /* 0 */ "おてごろプラン(標準)",
    /* 1 */ "おきがるプラン(セレクトI)",
    /* 2 */ "おふたいむプラン(セレクトII)",
    /* 3 */ "イーザ",
    nullptr,
};
constexpr const char* CdmaOnePlans[] = {
    /* 0 */ "コミコミOneファースト",
    /* 1 */ "コミコミOneビジネス",
    /* 2 */ "コミコミOneスタンダード",
    /* 3 */ "コミコミOneエコノミー",
    nullptr,
};

// Monthly basic charge / included call charges; analog and 800MHz share one list.
constexpr PlanFee Fees[6] = {
    /* 0 おてごろプラン(標準)         */ {4600, 0},
    /* 1 おきがるプラン(セレクトI)    */ {3500, 0},
    /* 2 おふたいむプラン(セレクトII) */ {3600, 0},
    /* 3 イーザ                       */ {2000, 0},
    /* 4 コミコミプランL              */ {5700, 2700},
    /* 5 コミコミプランS              */ {3900, 1200},
};
constexpr PlanFee CdmaOneFees[4] = {
    /* 0 コミコミOneファースト   */ {32000, 27000},
    /* 1 コミコミOneビジネス     */ {12500, 8400},
    /* 2 コミコミOneスタンダード */ {7500, 4500},
    /* 3 コミコミOneエコノミー   */ {4500, 1600},
};

// ---- Prices ---------------------------------------------------------------------------

// Analog and 800MHz. A flat-unit record holds {yen, seconds} of one unit.
constexpr PriceRecord Prices[9] = {
    /* 0 おてごろプラン(標準)         */ {SelectorUnits, {10, 10, 10, 10}},
    /* 1 おきがるプラン(セレクトI)    */ {SelectorUnits, {15, 15, 15, 15}},
    /* 2 おふたいむプラン(セレクトII) */ {SelectorUnits, {16, 10, 10, 10}},
    /* 3 イーザ: 100 yen per 30 s     */ {SelectorFlatUnit, {100, 30, -1, -1}},
    /* 4 コミコミプランL: 10 yen / 20 s */ {SelectorFlatUnit, {10, 20, -1, -1}},
    /* 5 コミコミプランS: 10 yen / 15 s */ {SelectorFlatUnit, {10, 15, -1, -1}},
    /* 6 セルラー たすかるプラン      */ {SelectorUnits, {25, 25, 25, 25}},
    /* 7 セルラー B.B.プラン          */ {SelectorUnits, {24, 24, 24, 24}},
    /* 8 セルラー ちょっとコール      */ {SelectorUnits, {14, 10, 10, 10}},
};

constexpr PriceRecord CdmaOnePrices[4] = {
    /* 0 コミコミOneファースト: 10 yen / 40 s   */ {SelectorFlatUnit, {10, 40, -1, -1}},
    /* 1 コミコミOneビジネス: 10 yen / 30 s     */ {SelectorFlatUnit, {10, 30, -1, -1}},
    /* 2 コミコミOneスタンダード: 10 yen / 20 s */ {SelectorFlatUnit, {10, 20, -1, -1}},
    /* 3 コミコミOneエコノミー: 10 yen / 15 s   */ {SelectorFlatUnit, {10, 15, -1, -1}},
};

// ---- Seconds per unit -----------------------------------------------------------------

// おきがるプラン(セレクトI), plan 1 on analog and 800MHz.
constexpr UnitTable SelectOneUnits = {{
    {18, 33, 33, 45.5f},       // fixed line, same prefecture
    {16, 28.5f, 28.5f, 39},    // fixed line, near
    {12, 25, 25, 34},          // fixed line, far
    {16, 30, 30, 40},          // any mobile
    {12, 22.5f, 22.5f, 22.5f}, // PHS
}};

// Every other plan.
constexpr UnitTable Units = {{
    {18, 28.5f, 31, 42.5f},    // fixed line, same prefecture
    {16, 25, 27.5f, 37.5f},    // fixed line, near
    {12, 20, 20, 27.5f},       // fixed line, far
    {16, 26.5f, 29, 40},       // any mobile
    {12, 22.5f, 22.5f, 22.5f}, // PHS
}};

constexpr std::int16_t Adjacent[10] = {
    Fukushima, Niigata, Toyama, Ishikawa, Fukui, Shiga, Kyoto, Nara, Wakayama, End,
};

constexpr PrefectureSet AdjacentSet = PrefectureSet(IdList(Adjacent));

// ---- Roaming on NTTドコモ, by 800MHz plan ---------------------------------------------

constexpr DocomoRoaming DocomoRoamingByPlan[6] = {
    //                                     NTTドコモ plan, daily basic charge, not in the allowance
    /* 0 おてごろプラン(標準)         */ {0 /* プランA */, 270, false},
    /* 1 おきがるプラン(セレクトI)    */ {1 /* プランB */, 210, false},
    /* 2 おふたいむプラン(セレクトII) */ {1 /* プランB */, 210, false},
    /* 3 イーザ                       */ {1 /* プランB */, 210, false},
    /* 4 コミコミプランL              */ {0 /* プランA */, 270, true},
    /* 5 コミコミプランS              */ {1 /* プランB */, 210, true},
};

// clang-format on

constexpr int SelectOnePlan = 1;

}  // namespace

PlanNameList planList(NetworkKind network) {
  switch (network) {
    case Network800MHz:
      return Plans800;
    case NetworkAnalog:
      return AnalogPlans;
    case NetworkCdmaOne:
      return CdmaOnePlans;
    default:
      return nullptr;
  }
}

const PlanFee& planFee(NetworkKind network, int plan) {
  return network == NetworkCdmaOne ? CdmaOneFees[plan] : Fees[plan];
}

const PriceRecord& unitPrice(NetworkKind network, int plan) {
  return network == NetworkCdmaOne ? CdmaOnePrices[plan] : Prices[plan];
}

const UnitTable& unitTable(NetworkKind network, int plan) {
  return plan == SelectOnePlan && network != NetworkCdmaOne ? SelectOneUnits : Units;
}

PrefectureSet adjacentPrefectures() {
  return AdjacentSet;
}

const DocomoRoaming* docomoRoaming(int plan) {
  return plan >= 0 && plan < 6 ? &DocomoRoamingByPlan[plan] : nullptr;
}

}  // namespace tarivo::ido

#include "tariff/engines/ido/tables.h"

#include <iterator>

#include "tariff/engines/docomo/tables.h"

namespace tarivo::ido {
namespace {

using enum Prefecture;
using enum PriceSelector;

// clang-format off

// ---- Prices ---------------------------------------------------------------------------

// Analog and 800MHz. A flat unit is {yen, seconds}.
constexpr PlanPrice Prices[9] = {
    /* 0 おてごろプラン(標準)         */ PriceRecord{Units, {10, 10, 10, 10}},
    /* 1 おきがるプラン(セレクトI)    */ PriceRecord{Units, {15, 15, 15, 15}},
    /* 2 おふたいむプラン(セレクトII) */ PriceRecord{Units, {16, 10, 10, 10}},
    /* 3 イーザ: 100 yen per 30 s     */ FlatUnitPrice{100, 30},
    /* 4 コミコミプランL: 10 yen / 20 s */ FlatUnitPrice{10, 20},
    /* 5 コミコミプランS: 10 yen / 15 s */ FlatUnitPrice{10, 15},
    /* 6 CellularTasukaruPlan         */ PriceRecord{Units, {25, 25, 25, 25}},
    /* 7 CellularBBPlan               */ PriceRecord{Units, {24, 24, 24, 24}},
    /* 8 CellularChottoCallPlan       */ PriceRecord{Units, {14, 10, 10, 10}},
};

constexpr PlanPrice CdmaOnePrices[4] = {
    /* 0 コミコミOneファースト: 10 yen / 40 s   */ FlatUnitPrice{10, 40},
    /* 1 コミコミOneビジネス: 10 yen / 30 s     */ FlatUnitPrice{10, 30},
    /* 2 コミコミOneスタンダード: 10 yen / 20 s */ FlatUnitPrice{10, 20},
    /* 3 コミコミOneエコノミー: 10 yen / 15 s   */ FlatUnitPrice{10, 15},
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
constexpr UnitTable OtherPlanUnits = {{
    {18, 28.5f, 31, 42.5f},    // fixed line, same prefecture
    {16, 25, 27.5f, 37.5f},    // fixed line, near
    {12, 20, 20, 27.5f},       // fixed line, far
    {16, 26.5f, 29, 40},       // any mobile
    {12, 22.5f, 22.5f, 22.5f}, // PHS
}};

constexpr PrefectureSet Adjacent = {
    Fukushima, Niigata, Toyama, Ishikawa, Fukui, Shiga, Kyoto, Nara, Wakayama,
};

// ---- Roaming on NTTドコモ, by 800MHz plan ---------------------------------------------

constexpr std::optional<DocomoRoaming> DocomoRoamingByPlan[6] = {
    //                                     NTTドコモ plan, daily basic charge, not in the allowance
    /* 0 おてごろプラン(標準)         */ DocomoRoaming{docomo::PlanA, 270, false},
    /* 1 おきがるプラン(セレクトI)    */ DocomoRoaming{docomo::PlanB, 210, false},
    /* 2 おふたいむプラン(セレクトII) */ DocomoRoaming{docomo::PlanB, 210, false},
    /* 3 イーザ                       */ DocomoRoaming{docomo::PlanB, 210, false},
    /* 4 コミコミプランL              */ DocomoRoaming{docomo::PlanA, 270, true},
    /* 5 コミコミプランS              */ DocomoRoaming{docomo::PlanB, 210, true},
};

// clang-format on

constexpr int SelectOnePlan = 1;

}  // namespace

const PlanPrice& unitPrice(NetworkKind network, int plan) {
  return network == NetworkKind::CdmaOne ? CdmaOnePrices[plan] : Prices[plan];
}

const UnitTable& unitTable(NetworkKind network, int plan) {
  return plan == SelectOnePlan && network != NetworkKind::CdmaOne ? SelectOneUnits : OtherPlanUnits;
}

PrefectureSet adjacentPrefectures() {
  return Adjacent;
}

const std::optional<DocomoRoaming>& docomoRoaming(int plan) {
  static constexpr std::optional<DocomoRoaming> None;
  if (plan < 0 || plan >= static_cast<int>(std::size(DocomoRoamingByPlan))) {
    return None;
  }
  return DocomoRoamingByPlan[plan];
}

}  // namespace tarivo::ido

// The tariff tables of IDO (company 17): the plan lists and monthly charges per radio
// system (tariff/engines/ido/plans.h), the price of one unit per plan, the two unit tables,
// the adjacent prefectures, and how each plan roams on NTTドコモ. Constant data reached
// through lookups that check no index.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/engines/ido/plans.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::ido {

// The rows of a unit table, by the kind of call they price.
enum class UnitRow : std::uint8_t {
  SamePrefecture,  // fixed lines within the calling prefecture
  Near,            // fixed lines in the own area or next to it
  Far,             // other fixed lines
  Mobile,          // any mobile
  Phs,             // PHS
};
constexpr int UnitRowCount = 5;

constexpr int index(UnitRow row) {
  return static_cast<int>(row);
}

// Seconds per unit for the five kinds of call above.
using UnitTable = std::array<UnitTimeRow, UnitRowCount>;

// The plans that stand in no plan list, on analog and 800MHz: the tariffs of セルラー
// subscribers whose calls IDO's network carries, with which the セルラー engine hands them
// over.
constexpr int CellularTasukaruPlan = 6;    // as たすかるプラン: 25 yen a unit
constexpr int CellularBBPlan = 7;          // as B.B.プラン: 24 yen a unit
constexpr int CellularChottoCallPlan = 8;  // as ちょっとコール: 14/10/10/10 yen a unit

// How a plan prices its calls: the yen of one unit per band, which the unit table's unit
// times measure, or a flat unit, the same in every band and for every kind of call.
using PlanPrice = std::variant<PriceRecord, FlatUnitPrice>;

// The price of a plan, including the plans above on 800MHz and analog.
const PlanPrice& unitPrice(NetworkKind network, int plan);

// The unit table of a plan.
const UnitTable& unitTable(NetworkKind network, int plan);

PrefectureSet adjacentPrefectures();

// How a listed 800MHz plan is priced on an NTTドコモ partner's network; nothing for any
// other plan index.
const std::optional<DocomoRoaming>& docomoRoaming(int plan);

}  // namespace tarivo::ido

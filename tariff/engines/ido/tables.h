// The tariff tables of IDO (company 17): the plan lists and monthly charges per radio
// system, the price of one unit per plan, the two unit tables, the adjacent prefectures, and
// how each plan roams on NTTドコモ. Constant data reached through lookups that check no
// index.
#pragma once

#include <array>

#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/id_list.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::ido {

// The rows of a unit table, by the kind of call they price.
constexpr int RowSamePrefecture = 0;  // fixed lines within the calling prefecture
constexpr int RowNear = 1;            // fixed lines in the own area or next to it
constexpr int RowFar = 2;             // other fixed lines
constexpr int RowMobile = 3;          // any mobile
constexpr int RowPhs = 4;             // PHS

// Seconds per unit for the five kinds of call above.
using UnitTable = std::array<UnitTimeRow, 5>;

// The plans on 800MHz, analog or cdmaOne; null for 1.5GHz.
PlanNameList planList(NetworkKind network);

// The monthly charges of a listed plan on 800MHz, analog or cdmaOne.
const PlanFee& planFee(NetworkKind network, int plan);

// The price of one unit of a plan. On 800MHz and analog, plans 6 to 8, which stand in no
// plan list, price セルラー subscribers roaming on IDO. SelectorFlatUnit marks the
// flat-unit plans.
const PriceRecord& unitPrice(NetworkKind network, int plan);

// The unit table of a plan.
const UnitTable& unitTable(NetworkKind network, int plan);

PrefectureSet adjacentPrefectures();

// How an 800MHz plan is priced on an NTTドコモ partner's network.
const DocomoRoaming* docomoRoaming(int plan);

}  // namespace tarivo::ido

// The tariff tables of the セルラー group (companies 9 to 16): the plan lists and monthly
// charges per radio system, the tariff index of each plan and the price of one unit per
// tariff index, the unit table and adjacent prefectures of each company, and how each
// tariff roams on NTTドコモ. Constant data reached through lookups that check no index.
#pragma once

#include <array>

#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/id_list.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::cellular {

// The rows of a unit table, by the kind of call they price.
constexpr int RowNear = 0;             // fixed lines in the own area or next to it
constexpr int RowFar = 1;              // other fixed lines
constexpr int RowSameGroupMobile = 2;  // セルラー mobiles in the own area or next to it
constexpr int RowOtherMobile = 3;      // other mobiles, and セルラー mobiles farther away
constexpr int RowPhs = 4;              // PHS
constexpr int RowOwnNetworkPhs = 5;    // own-network PHS; a negative first value: no such rate

// Seconds per unit for the six kinds of call above.
using UnitTable = std::array<UnitTimeRow, 6>;

// The plans of a company on analog, 800MHz or cdmaOne; null for 1.5GHz.
PlanNameList planList(CompanyId company, NetworkKind network);

// The monthly charges of a listed plan on analog, 800MHz or cdmaOne.
const PlanFee& planFee(CompanyId company, NetworkKind network, int plan);

// The tariff index (0..7) that prices the plan on the radio system; on another radio system
// the plan index itself. Plan index 6, which stands in no plan list, is the tariff of IDO
// subscribers roaming on a セルラー network.
int tariffIndex(NetworkKind network, int plan);

// The price of one unit of a tariff; SelectorPerMinute marks the per-minute tariffs.
const PriceRecord& unitPrice(int tariff);

// The unit table and the adjacent prefectures of a serving company.
const UnitTable& unitTable(CompanyId serving);
PrefectureSet adjacentPrefectures(CompanyId serving);

// How a tariff is priced on an NTTドコモ partner's 800MHz network, or null for a tariff
// that never roams there.
const DocomoRoaming* docomoRoaming(int tariff);

}  // namespace tarivo::cellular

// The tariff tables of the セルラー group (北海道セルラー to 沖縄セルラー): each company's plans
// per radio system and their tariffs (tariff/engines/cellular/plans.h); the price of one unit
// of each tariff; the unit table and adjacent prefectures of each company; and how each
// tariff roams on NTTドコモ. Constant data reached through lookups that check no index.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/fixed_list.h"
#include "tariff/engines/cellular/plans.h"
#include "tariff/engines/cellular_ido_roaming.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::cellular {

// The rows of a unit table, by the kind of call they price.
enum class UnitRow : std::uint8_t {
  Near,             // fixed lines in the own area or next to it
  Far,              // other fixed lines
  SameGroupMobile,  // セルラー mobiles in the own area or next to it
  OtherMobile,      // other mobiles, and セルラー mobiles farther away
  Phs,              // PHS
  OwnNetworkPhs,    // own-network PHS
};
constexpr int UnitRowCount = 6;

constexpr int index(UnitRow row) {
  return static_cast<int>(row);
}

// Seconds per unit for the six kinds of call above; a company may have no rate for
// セルラー mobiles or for own-network PHS (no 1999 table has one for own-network PHS).
using UnitTable = std::array<std::optional<UnitTimeRow>, UnitRowCount>;

// The plan index that stands in no plan list: on analog and 800MHz, the tariff of IDO
// subscribers whose calls a セルラー network carries (IDO hands them over with it).
constexpr int IdoSubscriberPlan = 6;

// The tariff that prices a plan: that of a listed plan, or of IdoSubscriberPlan on analog
// and 800MHz; nothing for any other plan index or radio system.
const std::optional<Tariff>& tariffOf(const Plan& plan);

// The price of one unit of a tariff; PriceSelector::PerMinute marks the per-minute tariffs.
const PriceRecord& unitPrice(Tariff tariff);

// The unit table and the adjacent prefectures of a serving company.
const UnitTable& unitTable(CompanyId serving);
PrefectureSet adjacentPrefectures(CompanyId serving);

// How a tariff is priced on an NTTドコモ partner's 800MHz network, or nothing for a tariff
// that never roams there.
const std::optional<DocomoRoaming>& docomoRoaming(Tariff tariff);

}  // namespace tarivo::cellular

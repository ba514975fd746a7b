// The tariff tables of the NTTドコモ group (companies NTTドコモ北海道 to NTTドコモ九州): the
// plans of each company (tariff/engines/docomo/plans.h); the adjacent prefectures of each
// company; and the unit and minute-step tables of each company by the kind of call
// (RateRow). Constant data reached through lookups that check no index.
#pragma once

#include <array>

#include "base/fixed_list.h"
#include "tariff/calculators.h"
#include "tariff/engines/docomo/plans.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::docomo {

// Seconds per unit for the six kinds of call.
using UnitTable = std::array<UnitTimeRow, RateRowCount>;

// The minute-step prices of 長得プラン for the six kinds of call.
using MinuteTable = std::array<MinuteStepPrices, RateRowCount>;

// The price of a PHS unit on plans 2 to 4 of either radio system where NTTドコモ東海 carries
// the call.
const PriceRecord& tokaiPhsPrice();

// The adjacent prefectures of a serving company; NTTドコモ中国's depend on the calling
// prefecture.
PrefectureSet adjacentPrefectures(CompanyId serving, Prefecture calling);

// The unit and minute-step tables of a serving company on 800MHz, or on 1.5GHz for the
// companies that offer it.
const UnitTable& unitTable(NetworkKind network, CompanyId serving);
const MinuteTable& minuteTable(NetworkKind network, CompanyId serving);

// The 800MHz unit tables of the おはなしプラス plans (BIG, L and M: plans 2 to 4) where
// NTTドコモ東海 or NTTドコモ四国 carries the call.
const UnitTable& tokaiTalkPlusUnits(int plan);
const UnitTable& shikokuTalkPlusUnits();

}  // namespace tarivo::docomo

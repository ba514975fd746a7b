// The tariff tables of the NTTドコモ group (companies 0 to 8): the plan lists and monthly
// charges on 800MHz and 1.5GHz, the price of one unit per plan, the adjacent prefectures of
// each company, and the unit and minute-step tables of each company, by the kind of call
// (the rows of tariff/identifiers.h). Constant data reached through lookups that check no
// index.
#pragma once

#include <array>

#include "tariff/calculators.h"
#include "tariff/id_list.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::docomo {

// Seconds per unit for the six kinds of call.
using UnitTable = std::array<UnitTimeRow, 6>;

// The minute-step prices of 長得プラン for the six kinds of call.
using MinuteTable = std::array<MinuteStepPrices, 6>;

// The plans of a company on 800MHz, or of the companies that offer 1.5GHz on it; null for
// any other radio system.
PlanNameList planList(CompanyId company, NetworkKind network);

// The monthly charges of a listed plan.
const PlanFee& planFee(CompanyId company, NetworkKind network, int plan);

// The price of one unit of a plan on 800MHz or 1.5GHz; SelectorMinuteSteps marks the
// minute-step plan.
const PriceRecord& unitPrice(NetworkKind network, int plan);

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

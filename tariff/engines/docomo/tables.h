// The tariff tables of the NTTドコモ group (companies NTTドコモ北海道 to NTTドコモ九州): each
// company's plans on 800MHz and the plans on 1.5GHz, one record per plan with its name,
// monthly charges and the price of one unit; the adjacent prefectures of each company; and
// the unit and minute-step tables of each company by the kind of call (RateRow). Constant
// data reached through lookups that check no index.
#pragma once

#include <array>

#include "tariff/calculators.h"
#include "tariff/fixed_list.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::docomo {

// One plan as a company lists it: its name, its monthly charges and the price of one unit.
// PriceSelector::MinuteSteps marks 長得プラン, which the minute-step tables price.
struct PlanRecord {
  const char* name;
  PlanFee fee;
  PriceRecord price;
};

// A company's plans on one radio system, in plan-index order.
using PlanRecords = FixedList<PlanRecord, 6>;
static_assert(PlanRecords::capacity() <= MostPlansOfARadioSystem);

// The plans that other tables name by their place in the lists: プランA (NTTドコモ九州's
// ベーシックプラン(プランA)) and プランB (パーソナルプラン(プランB)), which price the
// calls of セルラー and IDO subscribers roaming on NTTドコモ's 800MHz network; and plans 2
// to 4, which NTTドコモ東海 and NTTドコモ四国 price apart (おはなしプラスBIG, L and M on
// 800MHz; プランD, おはなしプラスS and 長得プラン on 1.5GHz).
constexpr int PlanA = 0;
constexpr int PlanB = 1;
constexpr int FirstTalkPlus = 2;
constexpr int LastTalkPlus = 4;

// Seconds per unit for the six kinds of call.
using UnitTable = std::array<UnitTimeRow, RateRowCount>;

// The minute-step prices of 長得プラン for the six kinds of call.
using MinuteTable = std::array<MinuteStepPrices, RateRowCount>;

// The plans of a company on 800MHz, or of a company that offers 1.5GHz on it.
const PlanRecords& plans(CompanyId company, NetworkKind network);

// The plan names of a company on 800MHz, or on 1.5GHz for a company that offers it; nothing
// for any other radio system.
std::optional<PlanNameList> planList(CompanyId company, NetworkKind network);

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

// The plans of the NTTドコモ group as its companies list them: each company's plans on
// 800MHz and the plans on 1.5GHz, one record per plan with its name, monthly charges and the
// price of one unit, and the plan names of each list. Constant data, held in a header so
// that the plan lists can be walked when the program is built, as the checks of the lists'
// capacities do.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/fixed_list.h"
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

// clang-format off

// ---- Prices of one unit ----------------------------------------------------------------

inline constexpr PriceRecord PlanAPrice = {PriceSelector::Units, {10, 10, 10, 10}};
inline constexpr PriceRecord PlanBPrice = {PriceSelector::Units, {14, 14, 14, 14}};
inline constexpr PriceRecord TalkPlusBigPrice = {PriceSelector::Units, {11, 11, 11, 11}};
inline constexpr PriceRecord TalkPlusLPrice = {PriceSelector::Units, {13, 13, 13, 13}};
inline constexpr PriceRecord TalkPlusMPrice = {PriceSelector::Units, {15, 15, 15, 15}};
inline constexpr PriceRecord PlanCPrice = {PriceSelector::Units, {15, 10, 10, 10}};
inline constexpr PriceRecord PlanDPrice = {PriceSelector::Units, {15, 15, 15, 15}};
inline constexpr PriceRecord TalkPlusSPrice = {PriceSelector::Units, {20, 20, 20, 20}};
// 長得プラン on either radio system: the minute-step tables price it; no yen read here.
inline constexpr PriceRecord MinuteStepsPrice = {PriceSelector::MinuteSteps, {-2, -2, -2, -2}};

// ---- Plans: name, monthly basic charge / included call charges, price -----------------

inline constexpr PlanRecords Plans800[9] = {
    // 0 NTTドコモ北海道
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5500, 2600}, TalkPlusLPrice},
     {"おはなしプラスM",   {3900, 1100}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 1 NTTドコモ東北
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9000, 6000}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5600, 2700}, TalkPlusLPrice},
     {"おはなしプラスM",   {3900, 1100}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 2 NTTドコモ(中央)
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5900, 3000}, TalkPlusLPrice},
     {"おはなしプラスM",   {4100, 1300}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 3 NTTドコモ北陸
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5900, 3000}, TalkPlusLPrice},
     {"おはなしプラスM",   {4100, 1300}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 4 NTTドコモ東海
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5300, 2400}, TalkPlusLPrice},
     {"おはなしプラスM",   {3600, 800},  TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 5 NTTドコモ関西
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {8800, 5800}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5200, 2300}, TalkPlusLPrice},
     {"おはなしプラスM",   {3900, 1100}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 6 NTTドコモ中国
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5900, 3000}, TalkPlusLPrice},
     {"おはなしプラスM",   {3900, 1100}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 7 NTTドコモ四国
    {{"プランA",           {4500, 0},    PlanAPrice},
     {"プランB",           {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG", {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",   {5900, 3000}, TalkPlusLPrice},
     {"おはなしプラスM",   {3800, 1000}, TalkPlusMPrice},
     {"長得プラン",        {4500, 0},    MinuteStepsPrice}},
    // 8 NTTドコモ九州: its first two plans are named apart, and it offers no 長得プラン.
    {{"ベーシックプラン(プランA)", {4500, 0},    PlanAPrice},
     {"パーソナルプラン(プランB)", {3500, 200},  PlanBPrice},
     {"おはなしプラスBIG",         {9100, 6100}, TalkPlusBigPrice},
     {"おはなしプラスL",           {5500, 2600}, TalkPlusLPrice},
     {"おはなしプラスM",           {3900, 1100}, TalkPlusMPrice}},
};

// The same for the three companies that offer 1.5GHz.
inline constexpr PlanRecords Plans1500 = {
    {"プランA",         {3400, 0},    PlanAPrice},
    {"プランC",         {2700, 0},    PlanCPrice},
    {"プランD",         {2500, 0},    PlanDPrice},
    {"おはなしプラスS", {2900, 1300}, TalkPlusSPrice},
    {"長得プラン",      {3400, 0},    MinuteStepsPrice},
};

// clang-format on

// The plan names of each list above.
using NameList = PlanNameArray<PlanRecords::capacity()>;

inline constexpr std::array<NameList, 9> PlanNames800 = [] {
  std::array<NameList, 9> names = {};
  for (std::size_t company = 0; company < names.size(); ++company) {
    names[company] = namesOf(Plans800[company]);
  }
  return names;
}();
inline constexpr NameList PlanNames1500 = namesOf(Plans1500);

// The plans of a company on 800MHz, or of a company that offers 1.5GHz on it.
constexpr const PlanRecords& plans(CompanyId company, NetworkKind network) {
  return network == NetworkKind::Pdc800MHz ? Plans800[index(company)] : Plans1500;
}

// The plan names of a company on 800MHz, or on 1.5GHz for a company that offers it; nothing
// for any other radio system.
constexpr std::optional<PlanNameList> planList(CompanyId company, NetworkKind network) {
  if (network == NetworkKind::Pdc800MHz) {
    return PlanNames800[index(company)].list();
  }
  if (network == NetworkKind::Pdc1500MHz) {
    return PlanNames1500.list();
  }
  return std::nullopt;
}

}  // namespace tarivo::docomo

// The plans of the セルラー group as its companies list them (北海道セルラー to 沖縄セルラー):
// each company's plans per radio system, one record per plan with its name, monthly charges
// and tariff, and the plan names of each list. Constant data, held in a header so that the
// plan lists can be walked when the program is built, as the checks of the lists'
// capacities do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/fixed_list.h"
#include "tariff/types.h"

namespace tarivo::cellular {

// The セルラー companies, which the tables below list in order.
inline constexpr CompanyRange CellularCompanies = {CompanyId::HokkaidoCellular,
                                                   CompanyId::OkinawaCellular};

// The tariffs that price the plans: the plans of one name share one, whatever the company
// and radio system.
enum class Tariff : std::uint8_t {
  Standard,           // 標準プラン
  ChottoCall,         // ちょっとコール
  KomikomiCallS,      // コミコミコールS
  KomikomiCallL,      // コミコミコールL
  Tasukaru,           // たすかるプラン
  KomikomiCallJumbo,  // コミコミコールジャンボ
  IdoSubscribers,     // IDO subscribers whose calls a セルラー network carries
  BB,                 // B.B.プラン
};
constexpr int TariffCount = 8;

constexpr int index(Tariff tariff) {
  return static_cast<int>(tariff);
}

// One plan as a company lists it: its name, its monthly charges and its tariff.
struct PlanRecord {
  const char* name;
  PlanFee fee;
  Tariff tariff;
};

// A company's plans on one radio system, in plan-index order.
using PlanRecords = FixedList<PlanRecord, 5>;
static_assert(PlanRecords::capacity() <= MostPlansOfARadioSystem);

// ---- Plans: name, monthly basic charge / included call charges, tariff ----------------

// A company's lists of one kind, one per radio system that the セルラー companies offer.
template <typename List>
struct ByRadioSystem {
  List analog;
  List pdc800;
  List cdmaOne;

  // True for the radio systems that have a list: all but 1.5GHz.
  static constexpr bool holds(NetworkKind network) {
    return network == NetworkKind::AnalogTacs || network == NetworkKind::Pdc800MHz ||
           network == NetworkKind::CdmaOne;
  }

  // The list of the radio system, or null for 1.5GHz.
  constexpr const List* of(NetworkKind network) const {
    switch (network) {
      case NetworkKind::AnalogTacs:
        return &analog;
      case NetworkKind::Pdc800MHz:
        return &pdc800;
      case NetworkKind::CdmaOne:
        return &cdmaOne;
      default:
        return nullptr;
    }
  }
};

using CompanyPlans = ByRadioSystem<PlanRecords>;

// The lists name their tariffs by their enumerators, which stay in a namespace of their own.
namespace listed {
using enum Tariff;

// clang-format off
inline constexpr CompanyPlans Plans[8] = {
    // 9 北海道セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL},
                {"たすかるプラン",  {2500, 0},    Tasukaru}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {3900, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {6000, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {9000, 4000}, KomikomiCallJumbo}}},
    // 10 東北セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3900, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3900, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {4000, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {6000, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {9000, 4000}, KomikomiCallJumbo}}},
    // 11 北陸セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5600, 3000}, KomikomiCallL}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5600, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {3900, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {5800, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {8800, 4000}, KomikomiCallJumbo}}},
    // 12 関西セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3900, 1400}, KomikomiCallS},
                {"コミコミコールL", {5700, 3000}, KomikomiCallL}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3900, 1400}, KomikomiCallS},
                {"コミコミコールL", {5700, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {4000, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {5900, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {8900, 4000}, KomikomiCallJumbo}}},
    // 13 中国セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5600, 3000}, KomikomiCallL}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5600, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {3900, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {5900, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {9000, 4000}, KomikomiCallJumbo}}},
    // 14 四国セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL},
                {"たすかるプラン",  {2500, 0},    Tasukaru}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {3900, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {6000, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {9000, 4000}, KomikomiCallJumbo}}},
    // 15 九州セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5800, 3000}, KomikomiCallL}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {3900, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {6000, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {9000, 4000}, KomikomiCallJumbo}}},
    // 16 沖縄セルラー
    {.analog = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5600, 3000}, KomikomiCallL}},
     .pdc800 = {{"標準プラン",      {4400, 0},    Standard},
                {"ちょっとコール",  {3400, 0},    ChottoCall},
                {"コミコミコールS", {3800, 1400}, KomikomiCallS},
                {"コミコミコールL", {5600, 3000}, KomikomiCallL},
                {"B.B.プラン",      {2200, 0},    BB}},
     .cdmaOne = {{"標準プラン",             {4600, 0},    Standard},
                 {"ちょっとコール",         {3500, 0},    ChottoCall},
                 {"コミコミコールS",        {3900, 1400}, KomikomiCallS},
                 {"コミコミコールL",        {5800, 3000}, KomikomiCallL},
                 {"コミコミコールジャンボ", {8800, 4000}, KomikomiCallJumbo}}},
};
// clang-format on

}  // namespace listed

// The plan names of each list above.
using NameList = PlanNameArray<PlanRecords::capacity()>;

inline constexpr std::array<ByRadioSystem<NameList>, 8> PlanNames = [] {
  std::array<ByRadioSystem<NameList>, 8> names = {};
  for (std::size_t company = 0; company < names.size(); ++company) {
    names[company] = {namesOf(listed::Plans[company].analog),
                      namesOf(listed::Plans[company].pdc800),
                      namesOf(listed::Plans[company].cdmaOne)};
  }
  return names;
}();

// The plans of a company on analog, 800MHz or cdmaOne.
constexpr const PlanRecords& plans(CompanyId company, NetworkKind network) {
  return *listed::Plans[CellularCompanies.position(company)].of(network);
}

// The plan names of a company on analog, 800MHz or cdmaOne; nothing for 1.5GHz.
constexpr std::optional<PlanNameList> planList(CompanyId company, NetworkKind network) {
  // Asked before the list is looked up: a sanitized build cannot compare the address of a
  // list with null when it counts the plans at compile time.
  if (!CompanyPlans::holds(network)) {
    return std::nullopt;
  }
  return PlanNames[CellularCompanies.position(company)].of(network)->list();
}

}  // namespace tarivo::cellular

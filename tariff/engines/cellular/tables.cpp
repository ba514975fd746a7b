#include "tariff/engines/cellular/tables.h"

#include "tariff/engines/docomo/tables.h"

namespace tarivo::cellular {
namespace {

using enum Prefecture;
using enum PriceSelector;
using enum Tariff;

// clang-format off

// ---- Prices of one unit, by tariff ------------------------------------------------------

constexpr PriceRecord Prices[TariffCount] = {
    /* Standard          標準プラン             */ {Units, {10, 10, 10, 10}},
    /* ChottoCall        ちょっとコール         */ {Units, {14, 10, 10, 10}},
    /* KomikomiCallS     コミコミコールS        */ {PerMinute, {40, 40, 40, 40}},
    /* KomikomiCallL     コミコミコールL        */ {PerMinute, {30, 30, 30, 30}},
    /* Tasukaru          たすかるプラン         */ {Units, {25, 25, 25, 25}},
    /* KomikomiCallJumbo コミコミコールジャンボ */ {PerMinute, {20, 20, 20, 20}},
    /* IdoSubscribers                           */ {Units, {25, 25, 25, 25}},
    /* BB                B.B.プラン             */ {Units, {24, 24, 24, 24}},
};

// ---- Seconds per unit, by serving company ---------------------------------------------

// A unit row that a table has, and one that it has not.
using Row = UnitTimeRow;
constexpr std::optional<UnitTimeRow> None = std::nullopt;

constexpr UnitTable UnitTables[8] = {
    // 9 北海道セルラー
    {{
        Row{16, 26, 29, 40},  // fixed line, near
        Row{13, 20, 22.5f, 31.5f},  // fixed line, far
        Row{15, 24, 26.5f, 36.5f},  // セルラー mobile, near
        Row{14, 23.5f, 25.5f, 35},  // other mobile
        Row{12.5f, 19.5f, 19.5f, 19.5f},  // PHS
        None,  // own-network PHS
    }},
    // 10 東北セルラー
    {{
        Row{19, 30.5f, 34.5f, 47.5f},  // fixed line, near
        Row{16.5f, 26.5f, 30, 41.5f},  // fixed line, far
        Row{16.5f, 27, 30, 41.5f},  // セルラー mobile, near
        Row{16, 26.5f, 29, 40},  // other mobile
        Row{13, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
    // 11 北陸セルラー
    {{
        Row{20, 32.5f, 36.5f, 50},  // fixed line, near
        Row{12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        Row{18, 29, 32.5f, 45},  // セルラー mobile, near
        Row{17, 28.5f, 31, 42.5f},  // other mobile
        Row{13, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
    // 12 関西セルラー
    {{
        Row{20, 32.5f, 36.5f, 50},  // fixed line, near
        Row{12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        Row{18, 29, 32.5f, 45},  // セルラー mobile, near
        Row{16, 26.5f, 29, 40},  // other mobile
        Row{13, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
    // 13 中国セルラー
    {{
        Row{19, 30.5f, 34.5f, 47.5f},  // fixed line, near
        Row{12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        Row{17, 27.5f, 31, 42.5f},  // セルラー mobile, near
        Row{16, 26.5f, 29, 40},  // other mobile
        Row{13, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
    // 14 四国セルラー
    {{
        Row{20, 32.5f, 36.5f, 50},  // fixed line, near
        Row{12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        Row{17.5f, 29, 32, 44},  // セルラー mobile, near
        Row{17, 28.5f, 31, 42.5f},  // other mobile
        Row{13, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
    // 15 九州セルラー
    {{
        Row{20.5f, 32.5f, 36.5f, 50},  // fixed line, near
        Row{13, 20, 22.5f, 31.5f},  // fixed line, far
        Row{18.5f, 29, 32.5f, 45},  // セルラー mobile, near
        Row{17, 28.5f, 31, 42.5f},  // other mobile
        Row{13.5f, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
    // 16 沖縄セルラー
    {{
        Row{20.5f, 32.5f, 36.5f, 50},  // fixed line, near
        Row{18, 29, 32.5f, 45},  // fixed line, far
        Row{18.5f, 29, 32.5f, 45},  // セルラー mobile, near
        Row{17, 28.5f, 31, 42.5f},  // other mobile
        Row{13.5f, 21, 21, 21},  // PHS
        None,  // own-network PHS
    }},
};

// The engine reads every row but those of セルラー mobiles and own-network PHS without looking.
constexpr bool readRowsPresent() {
  for (const UnitTable& table : UnitTables) {
    for (const UnitRow row : {UnitRow::Near, UnitRow::Far, UnitRow::OtherMobile, UnitRow::Phs}) {
      if (!table[index(row)]) {
        return false;
      }
    }
  }
  return true;
}
static_assert(readRowsPresent());

// ---- Adjacent prefectures -------------------------------------------------------------

constexpr PrefectureSet Adjacent[8] = {
    /*  9 北海道セルラー */ {Aomori},
    /* 10 東北セルラー   */ {Hokkaido, Ibaraki, Tochigi, Gunma, Nagano, Toyama},
    /* 11 北陸セルラー   */ {Gifu, Kyoto, Shiga, Niigata, Nagano},
    /* 12 関西セルラー   */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima},
    /* 13 中国セルラー   */ {Hyogo, Kagawa, Ehime, Tokushima, Fukuoka, Oita},
    /* 14 四国セルラー   */ {Wakayama, Osaka, Hyogo, Okayama, Hiroshima, Yamaguchi, Oita, Miyazaki},
    /* 15 九州セルラー   */ {Yamaguchi, Ehime, Okinawa},
    /* 16 沖縄セルラー   */ {Kagoshima},
};

// ---- Roaming on NTTドコモ, by tariff --------------------------------------------------

constexpr std::optional<DocomoRoaming> DocomoRoamingByTariff[TariffCount] = {
    //                                   NTTドコモ plan, daily basic charge, not in the allowance
    /* Standard          標準プラン             */ DocomoRoaming{docomo::PlanA, 270, false},
    /* ChottoCall        ちょっとコール         */ DocomoRoaming{docomo::PlanB, 210, false},
    /* KomikomiCallS     コミコミコールS        */ DocomoRoaming{docomo::PlanB, 210, true},
    /* KomikomiCallL     コミコミコールL        */ DocomoRoaming{docomo::PlanA, 270, true},
    /* Tasukaru          たすかるプラン         */ std::nullopt,
    /* KomikomiCallJumbo コミコミコールジャンボ */ std::nullopt,
    /* IdoSubscribers                           */ std::nullopt,
    /* BB                B.B.プラン             */ std::nullopt,
};

// clang-format on

// The tariff of each plan index of each company and radio system: that of the listed plan,
// or IdoSubscribers for IdoSubscriberPlan on analog and 800MHz. Worked out when the program
// is built, so that the engine finds a plan's tariff in one lookup.
constexpr int PlanIndexCount = IdoSubscriberPlan + 1;
using TariffsByPlan = std::array<std::optional<Tariff>, PlanIndexCount>;

constexpr TariffsByPlan tariffsOf(const PlanRecords& plans, bool withIdoSubscribers) {
  TariffsByPlan tariffs = {};
  for (std::size_t plan = 0; plan < plans.size(); ++plan) {
    tariffs[plan] = plans[plan].tariff;
  }
  if (withIdoSubscribers) {
    tariffs[IdoSubscriberPlan] = IdoSubscribers;
  }
  return tariffs;
}

constexpr std::array<ByRadioSystem<TariffsByPlan>, 8> Tariffs = [] {
  std::array<ByRadioSystem<TariffsByPlan>, 8> tariffs = {};
  for (std::size_t company = 0; company < tariffs.size(); ++company) {
    tariffs[company] = {tariffsOf(listed::Plans[company].analog, true),
                        tariffsOf(listed::Plans[company].pdc800, true),
                        tariffsOf(listed::Plans[company].cdmaOne, false)};
  }
  return tariffs;
}();

}  // namespace

const std::optional<Tariff>& tariffOf(const Plan& plan) {
  static constexpr std::optional<Tariff> None;
  const TariffsByPlan* byPlan = Tariffs[CellularCompanies.position(plan.company)].of(plan.network);
  if (byPlan == nullptr || plan.index < 0 || plan.index >= PlanIndexCount) {
    return None;
  }
  return (*byPlan)[plan.index];
}

const PriceRecord& unitPrice(Tariff tariff) {
  return Prices[index(tariff)];
}

const UnitTable& unitTable(CompanyId serving) {
  return UnitTables[CellularCompanies.position(serving)];
}

PrefectureSet adjacentPrefectures(CompanyId serving) {
  return Adjacent[CellularCompanies.position(serving)];
}

const std::optional<DocomoRoaming>& docomoRoaming(Tariff tariff) {
  return DocomoRoamingByTariff[index(tariff)];
}

}  // namespace tarivo::cellular

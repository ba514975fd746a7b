#include "tariff/engines/ido.h"

#include <array>
#include <cstdint>

#include "tariff/areas.h"
#include "tariff/engines/cellular_ido_handover.h"
#include "tariff/engines/docomo.h"
#include "tariff/registry.h"
#include "tariff/unit_charges.h"

namespace tarivo {
namespace {

constexpr CompanyId Ido = 17;

// clang-format off

// ---- Plans ----------------------------------------------------------------------------

constexpr const char* Plans800[] = {
    "おてごろプラン(標準)", "おきがるプラン(セレクトI)", "おふたいむプラン(セレクトII)", "イーザ",
    "コミコミプランL", "コミコミプランS", nullptr,
};
constexpr const char* AnalogPlans[] = {
    "おてごろプラン(標準)", "おきがるプラン(セレクトI)", "おふたいむプラン(セレクトII)", "イーザ",
    nullptr,
};
constexpr const char* CdmaOnePlans[] = {
    "コミコミOneファースト", "コミコミOneビジネス", "コミコミOneスタンダード", "コミコミOneエコノミー",
    nullptr,
};

// Monthly basic charge / included call charges; analog and 800MHz share one list.
constexpr PlanFee Fees[6] = {{4600, 0}, {3500, 0}, {3600, 0}, {2000, 0}, {5700, 2700}, {3900, 1200}};
constexpr PlanFee CdmaOneFees[4] = {{32000, 27000}, {12500, 8400}, {7500, 4500}, {4500, 1600}};

// ---- Prices ---------------------------------------------------------------------------

// Selector 3: one flat price {yen, seconds} per started unit.
constexpr std::int16_t FlatUnit = 3;

// Analog and 800MHz. Indices 6 to 8 price セルラー subscribers roaming on IDO.
constexpr PriceRecord Prices[9] = {
    {0, {10, 10, 10, 10}},        // 0 おてごろプラン(標準)
    {0, {15, 15, 15, 15}},        // 1 おきがるプラン(セレクトI)
    {0, {16, 10, 10, 10}},        // 2 おふたいむプラン(セレクトII)
    {FlatUnit, {100, 30, -1, -1}},  // 3 イーザ: 100 yen per 30 s
    {FlatUnit, {10, 20, -1, -1}},   // 4 コミコミプランL: 10 yen per 20 s
    {FlatUnit, {10, 15, -1, -1}},   // 5 コミコミプランS: 10 yen per 15 s
    {0, {25, 25, 25, 25}},        // 6 セルラー たすかるプラン
    {0, {24, 24, 24, 24}},        // 7 セルラー B.B.プラン
    {0, {14, 10, 10, 10}},        // 8 セルラー ちょっとコール
};

constexpr PriceRecord CdmaOnePrices[4] = {
    {FlatUnit, {10, 40, -1, -1}},  // コミコミOneファースト
    {FlatUnit, {10, 30, -1, -1}},  // コミコミOneビジネス
    {FlatUnit, {10, 20, -1, -1}},  // コミコミOneスタンダード
    {FlatUnit, {10, 15, -1, -1}},  // コミコミOneエコノミー
};

// ---- Seconds per unit: fixed line in the calling prefecture, near and far, any mobile, PHS

using IdoUnitTable = std::array<UnitTimeRow, 5>;

constexpr IdoUnitTable SelectOneUnits = {{
    {18, 33, 33, 45.5f},
    {16, 28.5f, 28.5f, 39},
    {12, 25, 25, 34},
    {16, 30, 30, 40},
    {12, 22.5f, 22.5f, 22.5f},
}};

constexpr IdoUnitTable Units = {{
    {18, 28.5f, 31, 42.5f},
    {16, 25, 27.5f, 37.5f},
    {12, 20, 20, 27.5f},
    {16, 26.5f, 29, 40},
    {12, 22.5f, 22.5f, 22.5f},
}};

// 福島県, 新潟県, 富山県, 石川県, 福井県, 滋賀県, 京都府, 奈良県, 和歌山県
constexpr std::int16_t Adjacent[10] = {6, 15, 17, 18, 19, 24, 25, 27, 28, -1};

// ---- Roaming on NTTドコモ, by IDO plan (800MHz) ------------------------------------------

constexpr DocomoRoaming DocomoRoamingPlan[6] = {
    {0, 270},  // おてごろプラン(標準): プランA
    {1, 210},  // おきがるプラン(セレクトI): プランB
    {1, 210},  // おふたいむプラン(セレクトII): プランB
    {1, 210},  // イーザ: プランB
    {0, 270},  // コミコミプランL: プランA
    {1, 210},  // コミコミプランS: プランB
};

// clang-format on

constexpr int SelectOnePlan = 1;

}  // namespace

PlanNameList idoPlanNames(CompanyId, NetworkKind network) {
  switch (network) {
    case Network800MHz:
      return Plans800;
    case NetworkAnalog:
      return AnalogPlans;
    case NetworkCdmaOne:
      return CdmaOnePlans;
    default:
      return nullptr;
  }
}

std::optional<PlanFee> idoPlanFee(CompanyId, NetworkKind network, int plan) {
  switch (network) {
    case Network800MHz:
    case NetworkAnalog:
      return Fees[plan];
    case NetworkCdmaOne:
      return CdmaOneFees[plan];
    default:
      return std::nullopt;
  }
}

void computeIdoCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                      Prefecture called, CompanyId, NetworkKind network, int plan,
                      CompanyId partner) {
  result.flags = 0;
  if (!companiesInPrefecture(calling).contains(Ido)) {
    const CompanyGroup partnerGroup = partner >= 0 ? groupOf(partner) : -1;
    if (partnerGroup == 0) {
      if (network != Network800MHz) {
        result.status = StatusNotServed;
        return;
      }
      computeDocomoRoamingCharge(result, duration, calling, called, partner,
                                 DocomoRoamingPlan[plan], plan == 4 || plan == 5);
      return;
    }
    if (partnerGroup != 1) {
      result.status = StatusNotServed;
      return;
    }
    if (handOverIdoToCellular(result, duration, calling, called, partner, network, plan)) {
      return;
    }
    // Priced with IDO's own tariff, the area measured against IDO's own area.
  }
  if (!networkKindsOf(Ido).contains(network)) {
    result.status = StatusNotServed;
    return;
  }
  const bool near = classifyArea(Ido, called, IdList(Adjacent)) > 0;
  const PriceRecord& price = network == NetworkCdmaOne ? CdmaOnePrices[plan] : Prices[plan];
  const IdoUnitTable& units =
      plan == SelectOnePlan && network != NetworkCdmaOne ? SelectOneUnits : Units;
  const auto fill = [&](ChargeRow& row, int unitRow) {
    if (price.selector == FlatUnit) {
      computeFlatUnitCharges(duration, row, price);
    } else {
      computeUnitCharges(duration, row, units[unitRow], price);
    }
  };

  fill(result.phsRow, 4);
  fill(result.fixedRow, called == calling ? 0 : near ? 1 : 2);
  result.sameGroupMobile = -1;
  fill(result.otherMobileRow, 3);
}

void computeFlatUnitCharges(CallDuration duration, ChargeRow& row, const PriceRecord& price) {
  const std::int32_t seconds = duration.whole + duration.half;
  const std::int32_t yen = price.yen[0];
  const std::int32_t unit = price.yen[1];
  const std::int32_t charge = seconds <= unit ? yen : yen + yen * ((seconds - unit - 1) / unit + 1);
  row.fill(charge);
}

}  // namespace tarivo

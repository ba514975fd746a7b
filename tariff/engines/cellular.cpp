#include "tariff/engines/cellular.h"

#include <cstdint>

#include "tariff/areas.h"
#include "tariff/engines/cellular_ido_handover.h"
#include "tariff/engines/docomo.h"
#include "tariff/registry.h"
#include "tariff/unit_charges.h"

namespace tarivo {
namespace {

constexpr CompanyId FirstCellular = 9;
constexpr CompanyId HokkaidoCellular = 9;
constexpr CompanyId ShikokuCellular = 14;
constexpr CompanyId OkinawaCellular = 16;
constexpr CompanyId Ido = 17;

// clang-format off

// ---- Plans ----------------------------------------------------------------------------

constexpr const char* FourPlans[] = {
    "標準プラン", "ちょっとコール", "コミコミコールS", "コミコミコールL", nullptr,
};
constexpr const char* AnalogPlansWithTasukaru[] = {
    "標準プラン", "ちょっとコール", "コミコミコールS", "コミコミコールL", "たすかるプラン", nullptr,
};
constexpr const char* OkinawaPlans800[] = {
    "標準プラン", "ちょっとコール", "コミコミコールS", "コミコミコールL", "B.B.プラン", nullptr,
};
constexpr const char* CdmaOnePlans[] = {
    "標準プラン", "ちょっとコール", "コミコミコールS", "コミコミコールL", "コミコミコールジャンボ", nullptr,
};

// Monthly basic charge / included call charges by radio system (analog, 800MHz, cdmaOne),
// company and plan; {-1, -1} after the last plan.
constexpr PlanFee Fees[3][8][8] = {
    {  // アナログ TACS
        /* 9 北海道セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {2500, 0}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 10 東北セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5800, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 11 北陸セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 12 関西セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5700, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 13 中国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 14 四国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {2500, 0}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 15 九州セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 16 沖縄セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    },
    {  // 800MHz
        /* 9 北海道セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 10 東北セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5800, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 11 北陸セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 12 関西セルラー */ {{4400, 0}, {3400, 0}, {3900, 1400}, {5700, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 13 中国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 14 四国セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 15 九州セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5800, 3000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 16 沖縄セルラー */ {{4400, 0}, {3400, 0}, {3800, 1400}, {5600, 3000}, {2200, 0}, {-1, -1}, {-1, -1}, {-1, -1}},
    },
    {  // cdmaOne
        /* 9 北海道セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {6000, 3000}, {9000, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 10 東北セルラー */ {{4600, 0}, {3500, 0}, {4000, 1400}, {6000, 3000}, {9000, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 11 北陸セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {5800, 3000}, {8800, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 12 関西セルラー */ {{4600, 0}, {3500, 0}, {4000, 1400}, {5900, 3000}, {8900, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 13 中国セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {5900, 3000}, {9000, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 14 四国セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {6000, 3000}, {9000, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 15 九州セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {6000, 3000}, {9000, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
        /* 16 沖縄セルラー */ {{4600, 0}, {3500, 0}, {3900, 1400}, {5800, 3000}, {8800, 4000}, {-1, -1}, {-1, -1}, {-1, -1}},
    },
};

// The tariff index of each plan index, by radio system (analog, 800MHz, cdmaOne). Plan
// indices 5 and 6 stand in no plan list; 6 prices IDO subscribers roaming here.
constexpr std::int16_t TariffIndex[3][7] = {
    {0, 1, 2, 3, 4, 0, 6},
    {0, 1, 2, 3, 7, 0, 6},
    {0, 1, 2, 3, 5, -1, -1},
};

// Selector 2: the per-minute tariff.
constexpr std::int16_t PerMinute = 2;

constexpr PriceRecord Prices[8] = {
    {0, {10, 10, 10, 10}},          // 0 標準プラン
    {0, {14, 10, 10, 10}},          // 1 ちょっとコール
    {PerMinute, {40, 40, 40, 40}},  // 2 コミコミコールS
    {PerMinute, {30, 30, 30, 30}},  // 3 コミコミコールL
    {0, {25, 25, 25, 25}},          // 4 たすかるプラン
    {PerMinute, {20, 20, 20, 20}},  // 5 コミコミコールジャンボ
    {0, {25, 25, 25, 25}},          // 6 IDO subscribers roaming here
    {0, {24, 24, 24, 24}},          // 7 B.B.プラン
};

// ---- Seconds per unit, by serving company ---------------------------------------------

constexpr CellularUnitTable Units[8] = {
    // 9 北海道セルラー
    {{
        {16, 26, 29, 40},  // fixed line, near
        {13, 20, 22.5f, 31.5f},  // fixed line, far
        {15, 24, 26.5f, 36.5f},  // セルラー mobile, near
        {14, 23.5f, 25.5f, 35},  // other mobile
        {12.5f, 19.5f, 19.5f, 19.5f},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 10 東北セルラー
    {{
        {19, 30.5f, 34.5f, 47.5f},  // fixed line, near
        {16.5f, 26.5f, 30, 41.5f},  // fixed line, far
        {16.5f, 27, 30, 41.5f},  // セルラー mobile, near
        {16, 26.5f, 29, 40},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 11 北陸セルラー
    {{
        {20, 32.5f, 36.5f, 50},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.5f, 45},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 12 関西セルラー
    {{
        {20, 32.5f, 36.5f, 50},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {18, 29, 32.5f, 45},  // セルラー mobile, near
        {16, 26.5f, 29, 40},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 13 中国セルラー
    {{
        {19, 30.5f, 34.5f, 47.5f},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {17, 27.5f, 31, 42.5f},  // セルラー mobile, near
        {16, 26.5f, 29, 40},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 14 四国セルラー
    {{
        {20, 32.5f, 36.5f, 50},  // fixed line, near
        {12.5f, 20, 22.5f, 31.5f},  // fixed line, far
        {17.5f, 29, 32, 44},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 15 九州セルラー
    {{
        {20.5f, 32.5f, 36.5f, 50},  // fixed line, near
        {13, 20, 22.5f, 31.5f},  // fixed line, far
        {18.5f, 29, 32.5f, 45},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13.5f, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
    // 16 沖縄セルラー
    {{
        {20.5f, 32.5f, 36.5f, 50},  // fixed line, near
        {18, 29, 32.5f, 45},  // fixed line, far
        {18.5f, 29, 32.5f, 45},  // セルラー mobile, near
        {17, 28.5f, 31, 42.5f},  // other mobile
        {13.5f, 21, 21, 21},  // PHS
        {-1, -1, -1, -1},  // own-network PHS: none
    }},
};

// ---- Adjacent prefectures -------------------------------------------------------------

constexpr std::int16_t Adjacent[8][9] = {
    /*  9 北海道セルラー */ {1, -1},                                     // 青森県
    /* 10 東北セルラー   */ {0, 9, 8, 7, 16, 17, -1},                    // 北海道, 茨城県, 栃木県, 群馬県, 長野県, 富山県
    /* 11 北陸セルラー   */ {20, 25, 24, 15, 16, -1},                    // 岐阜県, 京都府, 滋賀県, 新潟県, 長野県
    /* 12 関西セルラー   */ {23, 20, 19, 30, 31, 35, 36, -1},            // 三重県, 岐阜県, 福井県, 鳥取県, 岡山県, 香川県, 徳島県
    /* 13 中国セルラー   */ {29, 35, 37, 36, 39, 42, -1},                // 兵庫県, 香川県, 愛媛県, 徳島県, 福岡県, 大分県
    /* 14 四国セルラー   */ {28, 26, 29, 31, 33, 34, 42, 44, -1},        // 和歌山県, 大阪府, 兵庫県, 岡山県, 広島県, 山口県, 大分県, 宮崎県
    /* 15 九州セルラー   */ {34, 37, 46, -1},                            // 山口県, 愛媛県, 沖縄県
    /* 16 沖縄セルラー   */ {45, -1},                                    // 鹿児島県
};

// ---- Roaming on NTTドコモ, by tariff index 0 to 3 ---------------------------------------

constexpr DocomoRoaming DocomoRoamingByTariff[4] = {
    {0, 270},  // 標準プラン: プランA
    {1, 210},  // ちょっとコール: プランB
    {1, 210},  // コミコミコールS: プランB
    {0, 270},  // コミコミコールL: プランA
};

// clang-format on

int networkSlot(NetworkKind network) {
  return network == NetworkCdmaOne ? 2 : network;
}

bool offersPlans(NetworkKind network) {
  return network == NetworkAnalog || network == Network800MHz || network == NetworkCdmaOne;
}

}  // namespace

PlanNameList cellularPlanNames(CompanyId company, NetworkKind network) {
  switch (network) {
    case NetworkAnalog:
      return company == HokkaidoCellular || company == ShikokuCellular ? AnalogPlansWithTasukaru
                                                                       : FourPlans;
    case Network800MHz:
      return company == OkinawaCellular ? OkinawaPlans800 : FourPlans;
    case NetworkCdmaOne:
      return CdmaOnePlans;
    default:
      return nullptr;
  }
}

std::optional<PlanFee> cellularPlanFee(CompanyId company, NetworkKind network, int plan) {
  if (!offersPlans(network)) {
    return std::nullopt;
  }
  return Fees[networkSlot(network)][company - FirstCellular][plan];
}

const CellularUnitTable& cellularUnitTable(CompanyId serving) {
  return Units[serving - FirstCellular];
}

int cellularTariffIndex(NetworkKind network, int plan) {
  return offersPlans(network) ? TariffIndex[networkSlot(network)][plan] : plan;
}

void computeCellularCharge(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, CompanyId company, NetworkKind network, int plan,
                           CompanyId partner) {
  const int tariff = cellularTariffIndex(network, plan);
  CompanyId serving = groupCompanyInPrefecture(1, calling);
  if (serving < 0) {
    if (partner >= 0 && groupOf(partner) == 0) {
      if (company == OkinawaCellular || network != Network800MHz) {
        result.status = StatusNotServed;
        return;
      }
      computeDocomoRoamingCharge(result, duration, calling, called, partner,
                                 DocomoRoamingByTariff[tariff], tariff == 2 || tariff == 3);
      return;
    }
    if (partner != Ido) {
      result.status = StatusNotServed;
      return;
    }
    if (handOverCellularToIdo(result, duration, calling, called, network, tariff)) {
      return;
    }
    // Priced with the subscriber's own tables, the area measured against its own company.
    serving = company;
  }
  if (!networkKindsOf(serving).contains(network)) {
    result.status = StatusNotServed;
    return;
  }
  const int area = classifyArea(serving, called, IdList(Adjacent[serving - FirstCellular]));
  const CellularUnitTable& units = cellularUnitTable(serving);
  const PriceRecord& price = Prices[tariff];
  const auto calculate = price.selector == PerMinute ? computeMinuteCharges : computeUnitCharges;
  const auto fill = [&](ChargeRow& row, int unitRow) {
    calculate(duration, row, units[unitRow], price);
  };

  fill(result.phsRow, 4);
  if (units[5][0] >= 0.0f) {
    fill(result.ownNetworkPhsRow, 5);
    result.flags |= FlagPhsSplit;
  }
  fill(result.fixedRow, area > 0 ? 0 : 1);
  if (units[2][0] >= 0.0f && area > 0) {
    result.sameGroupMobile = 1;
    fill(result.sameGroupMobileRow, 2);
  } else {
    result.sameGroupMobile = -1;
  }
  fill(result.otherMobileRow, 3);
}

void computeMinuteCharges(CallDuration duration, ChargeRow& row, const UnitTimeRow&,
                          const PriceRecord& price) {
  const std::int32_t seconds = duration.whole + duration.half;
  const std::int32_t perMinute = price.yen[0];
  std::int32_t charge = 10;
  if (seconds > 60) {
    charge = perMinute + perMinute * ((seconds - 61) / 60 + 1);
  } else if (seconds > 10) {
    charge = perMinute;
  }
  row.fill(charge);
}

}  // namespace tarivo

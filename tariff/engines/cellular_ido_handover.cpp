#include "tariff/engines/cellular_ido_handover.h"

#include <cstdint>

#include "tariff/engines/cellular.h"
#include "tariff/engines/ido.h"

namespace tarivo {
namespace {

constexpr CompanyId Ido = 17;

// The IDO plan that prices a セルラー subscriber's call, by Cellular tariff index; -1 for none.
// IDO plans 6, 7 and 8 stand in no IDO plan list.
constexpr std::int16_t IdoRoamingPlan[8] = {
    0,   // 標準プラン: おてごろプラン(標準)
    8,   // ちょっとコール: 14/10/10/10 yen per unit
    -1,  // コミコミコールS
    -1,  // コミコミコールL
    6,   // たすかるプラン: 25 yen per unit
    -1,  // コミコミコールジャンボ
    -1,  // (IDO subscribers roaming on セルラー)
    7,   // B.B.プラン: 24 yen per unit
};

// The Cellular plan that prices an IDO subscriber's call, by IDO plan index; -1 for none.
// Cellular plan 6 stands in no plan list.
constexpr std::int16_t CellularRoamingPlan[6] = {
    0,   // おてごろプラン(標準): 標準プラン
    1,   // おきがるプラン(セレクトI): ちょっとコール
    1,   // おふたいむプラン(セレクトII): ちょっとコール
    6,   // イーザ: 25 yen per unit
    -1,  // コミコミプランL
    -1,  // コミコミプランS
};

}  // namespace

bool handOverCellularToIdo(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, NetworkKind network, int cellularTariff) {
  const int idoPlan = IdoRoamingPlan[cellularTariff];
  if (idoPlan < 0) {
    return false;
  }
  const NetworkKind idoNetwork = network == NetworkCdmaOne ? Network800MHz : network;
  computeIdoCharge(result, duration, calling, called, Ido, idoNetwork, idoPlan, -1);
  return true;
}

bool handOverIdoToCellular(ChargeResult& result, CallDuration duration, Prefecture calling,
                           Prefecture called, CompanyId partner, NetworkKind network, int idoPlan) {
  if (network == NetworkCdmaOne) {
    return false;
  }
  const int cellularPlan = CellularRoamingPlan[idoPlan];
  if (cellularPlan < 0) {
    return false;
  }
  computeCellularCharge(result, duration, calling, called, partner, network, cellularPlan, -1);
  return true;
}

}  // namespace tarivo

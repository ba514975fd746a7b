// The data stamps of the tariff library's five modules, whose decimal digits read YYYYMMDD,
// and the newest of them, which the banner and the version line show.
#pragma once

#include "tariff/types.h"

namespace tarivo {

constexpr DataDate CommonDataDate = 19990808;      // the registry, areas and roaming
constexpr DataDate DocomoDataDate = 19991206;      // the NTTドコモ engine
constexpr DataDate CellularDataDate = 19990807;    // the セルラー engine
constexpr DataDate IdoDataDate = 19990807;         // the IDO engine
constexpr DataDate TukaJphoneDataDate = 19991206;  // the ツーカー and J-フォン engine

// The common module's stamp compared in turn with those of the NTTドコモ, セルラー, IDO and
// ツーカー/J-フォン modules, the larger kept each time.
constexpr DataDate newestDataDate() {
  DataDate newest = CommonDataDate;
  for (DataDate engine : {DocomoDataDate, CellularDataDate, IdoDataDate, TukaJphoneDataDate}) {
    if (engine > newest) {
      newest = engine;
    }
  }
  return newest;
}

}  // namespace tarivo

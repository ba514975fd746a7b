// The charge engine of each company group. The report reaches the engines through
// tariff/charge.h; the table is in a header so that the plan lists can be walked when the
// program is built too (tariff/plan_counts.h).
#pragma once

#include "tariff/charge_engine.h"
#include "tariff/engines/cellular/engine.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/engines/ido/engine.h"
#include "tariff/engines/tuka_jphone/engine.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// The engine of each company group.
inline constexpr ChargeEngine Engines[GroupCount] = {
    DocomoEngine,      // NTTドコモ
    CellularEngine,    // セルラー
    IdoEngine,         // IDO
    TukaJphoneEngine,  // ツーカー
    TukaJphoneEngine,  // J-フォン(旧デジタルホン)
    TukaJphoneEngine,  // J-フォン(旧デジタルツーカー)
};

// The engine that prices the plans of the company.
constexpr const ChargeEngine& engineOf(CompanyId company) {
  return Engines[index(groupOf(company))];
}

}  // namespace tarivo

// The tariff tables of the Tu-Ka and J-Phone companies (CompanyId 18 to 29): each
// company's plans with their monthly charges, the tariff of every plan as it applies in
// the area of each company that may carry the call (the serving company), the rate rows
// by kind of call, and each serving company's adjacent prefectures. Constant data that
// live for the whole run, reached through lookups that check no index: callers pass
// companies 18..29 and only the row and table indexes that the tables themselves hold.
#pragma once

#include <array>
#include <cstdint>

#include "tariff/id_list.h"
#include "tariff/identifiers.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::tuka_jphone {

// One column per serving company, ツーカーセルラー東京 to ジェイフォン九州.
constexpr int CompanyColumnCount = JphoneKyushu - TukaTokyo + 1;

constexpr int PlanSlotCount = 12;  // at most eleven plans and the end marker
constexpr int TariffRowCount = 69;
constexpr int RateTableCount = 32;
constexpr int AdjacentSlotCount = 11;  // at most ten prefectures and the end marker

// The rate table of a tariff that reads no rate row; all its rows are absent.
constexpr int DefaultRateTable = -1;

// A plan's tariff as it applies in the area of one serving company.
struct TariffRecord {
  std::int16_t tableFormat;    // the TableFormat in which the charges are printed
  ChargeRoutineIndex routine;  // the charge routine, 0..10
  std::int16_t rateTable;      // 0..31, or DefaultRateTable
  // P0..P3: per-band prices in yen or unit lengths in whole seconds, as the routine reads
  // them; -1 where it reads nothing.
  std::array<std::int16_t, TimeBandCount> parameters;

  friend constexpr bool operator==(const TariffRecord&, const TariffRecord&) = default;
};

// Stands where the serving company belongs to a group whose subscribers never reach the plan.
constexpr TariffRecord NoTariff = {-1, -1, -1, {-1, -1, -1, -1}};

// The records of one tariff by serving company, in column serving company - TukaTokyo.
using TariffRow = std::array<TariffRecord, CompanyColumnCount>;

// Four values, one per time band: unit lengths in seconds (then the row serves as a
// UnitTimeRow) or prices in yen, as the routine reads them. -1.0 in all four marks an
// absent row.
using RateRow = UnitTimeRow;
using RateTable = std::array<RateRow, RateRowCount>;

constexpr bool isPresent(const RateRow& row) {
  return row[0] >= 0.0f;
}

// The plans of a company's only radio system, as three parallel lists: the k-th slot of
// each belongs to plan k. After the last plan come a null name, row -1 and fee {-1, -1}.
struct CompanyPlanBlock {
  std::array<const char*, PlanSlotCount> planNames;
  std::array<std::int16_t, PlanSlotCount> tariffRows;
  std::array<PlanFee, PlanSlotCount> fees;
};

// The plan block of a company TukaTokyo..JphoneKyushu.
const CompanyPlanBlock& companyPlanBlock(CompanyId company);

// The record of a serving company TukaTokyo..JphoneKyushu in a tariff row 0..68.
const TariffRecord& tariffRecord(int tariffRow, CompanyId serving);

// The rate table of an index 0..31; DefaultRateTable gives the table of absent rows.
const RateTable& rateTable(int index);

// The prefectures next to the area of a serving company TukaTokyo..JphoneKyushu.
PrefectureSet adjacentPrefectures(CompanyId serving);

}  // namespace tarivo::tuka_jphone

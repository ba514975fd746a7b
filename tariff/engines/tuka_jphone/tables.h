// The tariff tables of the Tu-Ka and J-Phone companies (ツーカーセルラー東京 to ジェイフォン九州):
// each company's plans and the tariffs they name (tariff/engines/tuka_jphone/plans.h); the
// records of every tariff as it applies in the area of each company that may carry the
// call (the serving company); the rate tables by kind of call; and each serving company's
// adjacent prefectures. Constant data that live for the whole run, reached through lookups
// that check no index: callers pass the companies above and the tariffs and rate tables
// that the tables themselves name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/fixed_list.h"
#include "tariff/engines/tuka_jphone/plans.h"
#include "tariff/prefecture_set.h"
#include "tariff/time_bands.h"
#include "tariff/types.h"

namespace tarivo::tuka_jphone {

// The ways of turning a call length into the four charges of one row (tariff/engines/
// tuka_jphone/routines.h). P0..P3 are the parameters of the tariff record.
enum class ChargeRoutine : std::uint8_t {
  UnitsFromRates,            // rate row: unit seconds; P: yen per unit
  PricesFromRates,           // rate row: yen per unit; P: unit seconds
  FlatRate,                  // P0 yen per started P1 seconds
  PerHalfMinute,             // Pb yen per started 30 s
  PerMinute,                 // Pb yen per started minute
  PerMinuteTenYenShort,      // as PerMinute, up to 10 s 10 yen
  StretchedFirstBand,        // as UnitsFromRates, band 0's unit / 0.7
  Stepped,                   // しゃべらナイトプラン's steps
  FortyYenMinute,            // 40 yen a minute; PHS as UnitsFromRates
  ThirtyYenMinute,           // 30 yen a minute; PHS as UnitsFromRates
  PerHalfMinuteTenYenShort,  // as PerHalfMinute, up to 10 s 10 yen
};
constexpr int ChargeRoutineCount = 11;

constexpr int index(ChargeRoutine routine) {
  return static_cast<int>(routine);
}

// Whether a routine reads the rate row of a call to a line of `kind`: the rates routines
// read it for every kind of line, the minute routines that price PHS from the rates only for
// PHS, the others never.
constexpr bool readsRateRow(ChargeRoutine routine, DestinationKind kind) {
  switch (routine) {
    case ChargeRoutine::UnitsFromRates:
    case ChargeRoutine::PricesFromRates:
    case ChargeRoutine::StretchedFirstBand:
      return true;
    case ChargeRoutine::FortyYenMinute:
    case ChargeRoutine::ThirtyYenMinute:
      return kind == DestinationKind::Phs;
    default:
      return false;
  }
}

// The rate tables, named by the companies and plans whose tariffs read them.
// clang-format off
enum class RateTableId : std::uint8_t {
  TukaTokyo,                    // 0
  TukaTokai,                    // 1
  TukaKansai,                   // 2
  JphoneTokyo,                  // 3
  JphoneTokai,                  // 4
  JphoneKansai,                 // 5
  JphoneHokkaido,               // 6
  JphoneTohoku,                 // 7
  JphoneHokuriku,               // 8
  JphoneChugoku,                // 9
  JphoneShikoku,                // 10: also ジェイフォン四国's ついtel話 plans, everywhere
  JphoneKyushu,                 // 11
  JphoneHokkaidoLowCall,        // 12
  Unused13,                     // 13: read by no tariff
  JphoneHokurikuLowCall,        // 14
  JphoneChugokuLowCall,         // 15
  Unused16,                     // 16: read by no tariff
  JphoneKyushuLowCall,          // 17
  HiLow,                        // 18: ジェイフォン東京 and ジェイフォン東海, ハイロー
  JphoneHokkaidoSuperLowCall,   // 19
  JphoneTohokuSuperLowCall,     // 20
  JphoneHokurikuSuperLowCall,   // 21
  JphoneChugokuMattelwa,        // 22: スーパーローコールプラン「まっtel話」
  JphoneShikokuMattelwa,        // 23: スーパーローコールプラン「まっtel話」
  JphoneKansaiBusiness,         // 24: ビジネスプラン
  JphoneKansaiLPlan,            // 25: エル・プラン
  JphoneHokurikuSuperHighCall,  // 26: スーパーハイコールプラン
  JphoneChugokuAll20,           // 27: スーパーハイコールプラン「オール20」
  Unlisted41,                   // 28: read by the tariff Unlisted41 alone
  JphoneChugokuTsuitelwa40,     // 29: ついtel話40
  JphoneChugokuTsuitelwa100,    // 30: ついtel話100
  JphoneChugokuTsuitelwa250,    // 31: ついtel話250
};
// clang-format on
constexpr int RateTableCount = 32;

constexpr int index(RateTableId table) {
  return static_cast<int>(table);
}

// A tariff as it applies in the area of one serving company.
struct TariffRecord {
  TableFormat tableFormat;  // the format in which the charges are printed
  ChargeRoutine routine;
  // The rate table that the routine and the choice of rows read; nothing for a tariff that
  // reads no rate row, all of whose rows are absent.
  std::optional<RateTableId> rateTable;
  // P0..P3: per-band prices in yen or unit lengths in whole seconds, as the routine reads
  // them; -1 (NotRead in the tables) where it reads nothing, which no code compares. The
  // routines read them by name, through the records below, never by position.
  std::array<std::int16_t, TimeBandCount> parameters;

  friend constexpr bool operator==(const TariffRecord&, const TariffRecord&) = default;
};

// Amounts of yen and lengths in whole seconds, which the parameters and the rate rows hold
// for one routine or another: kept apart by their types, so that one is never read as the
// other.
struct Yen {
  std::int16_t amount;
};
struct WholeSeconds {
  std::int16_t count;
};

// What the parameters of a record are, routine by routine.
// The price of a unit in each band, in yen (UnitsFromRates, StretchedFirstBand, the
// per-minute and per-half-minute routines, and PHS in FortyYenMinute and ThirtyYenMinute):
// the record's own values, as the calculators take them, read in place (a copy into Yen
// cost the bill 0.3% more instructions).
struct BandPrices {
  const std::array<std::int16_t, TimeBandCount>& yenPerUnit;
};
// The length of a unit in each band (PricesFromRates).
struct BandUnits {
  std::array<WholeSeconds, TimeBandCount> unit;
};
// One price for every started unit of one length, in every band (FlatRate).
struct FlatRateParameters {
  Yen perUnit;
  WholeSeconds unit;
};

constexpr BandPrices bandPrices(const TariffRecord& record) {
  return {record.parameters};
}
constexpr BandUnits bandUnits(const TariffRecord& record) {
  const auto& p = record.parameters;
  return {{WholeSeconds{p[0]}, WholeSeconds{p[1]}, WholeSeconds{p[2]}, WholeSeconds{p[3]}}};
}
constexpr FlatRateParameters flatRateParameters(const TariffRecord& record) {
  return {Yen{record.parameters[0]}, WholeSeconds{record.parameters[1]}};
}

// The records of one tariff by serving company, in the order of TukaJphoneCompanies;
// nothing where the serving company belongs to a group whose subscribers never reach the
// tariff.
using TariffRow = std::array<std::optional<TariffRecord>, CompanyColumnCount>;

// Four values, one per time band: unit lengths in seconds (then they serve as a
// UnitTimeRow) or prices in yen, as the routine reads them (through unitLengths and
// unitPrices, which say which).
using RateValues = UnitTimeRow;

// A rate row read as the lengths of a unit in seconds (UnitsFromRates, StretchedFirstBand),
// or as whole yen per unit (PricesFromRates).
constexpr UnitTimeRow unitLengths(const RateValues& rates) {
  return rates;
}
constexpr std::array<Yen, TimeBandCount> unitPrices(const RateValues& rates) {
  std::array<Yen, TimeBandCount> prices{};
  for (std::size_t band = 0; band < prices.size(); ++band) {
    prices[band] = Yen{static_cast<std::int16_t>(rates[band])};
  }
  return prices;
}
// Six rows by the kind of call they price; a table may have no row for calls within the
// calling prefecture or for mobiles of the serving company's group, and the tables that no
// tariff reads have no rows at all.
using RateTable = std::array<std::optional<RateValues>, RateRowCount>;

// The record of a serving company in a tariff's row.
const std::optional<TariffRecord>& tariffRecord(Tariff tariff, CompanyId serving);

// The rate table that a record names; nothing gives a table without rows.
const RateTable& rateTable(std::optional<RateTableId> table);

// The prefectures next to the area of a serving company.
PrefectureSet adjacentPrefectures(CompanyId serving);

}  // namespace tarivo::tuka_jphone

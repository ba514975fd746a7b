// The tariff tables of the Tu-Ka and J-Phone companies (ツーカーセルラー東京 to ジェイフォン九州):
// each company's plans, one record per plan with its name, monthly charges and tariff; the
// records of every tariff as it applies in the area of each company that may carry the
// call (the serving company); the rate tables by kind of call; and each serving company's
// adjacent prefectures. Constant data that live for the whole run, reached through lookups
// that check no index: callers pass the companies above and the tariffs and rate tables
// that the tables themselves name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tariff/fixed_list.h"
#include "tariff/prefecture_set.h"
#include "tariff/time_bands.h"
#include "tariff/types.h"

namespace tarivo::tuka_jphone {

// The companies of the three groups, which the tariff records list in order: one column
// per serving company.
constexpr CompanyRange TukaJphoneCompanies = {CompanyId::TukaTokyo, CompanyId::JphoneKyushu};
constexpr int CompanyColumnCount = TukaJphoneCompanies.size();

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

// The tariffs of the plans, named by the plans that name them; each is a row of records,
// one per serving company.
// clang-format off
enum class Tariff : std::uint8_t {
  Standard,                     // 0: the standard plans of every company
  LowCall,                      // 1: the low-call plans of every company
  SuperLowCall,                 // 2: named by no plan; the records of row 52
  TukaTokyoExecutive,           // 3: エグゼクティブプラン
  TukaTokyoShaberoo,            // 4: しゃべロープラン
  TukaTokyoShaberooBig,         // 5: しゃべロービッグプラン
  TukaTokyoShaberaNight,        // 6: しゃべらナイトプラン
  TukaTokaiNightHolidayMiddle,  // 7: ナイト&ホリデー ミドル (フリートークタイプ)
  TukaTokaiLight,               // 8: ライト (フリートークタイプ)
  TukaTokaiMiddle,              // 9: ミドル (フリートークタイプ)
  TukaTokaiSuper,               // 10: スーパー (フリートークタイプ)
  TukaTokaiSuperBusiness,       // 11: スーパービジネスプラン
  TukaKansaiFreeTalkS,          // 12: フリートークS
  TukaKansaiFreeTalkL,          // 13: フリートークL
  TukaKansaiFreeTalkSuper,      // 14: フリートークスーパー
  TukaKansaiMottoOtegaru,       // 15: もっとおてがるプラン
  JphoneTokyoTalkPackLight,     // 16: トークパックライト
  JphoneTokyoTalkPackValue,     // 17: トークパックバリュー
  JphoneTokyoTalkPackGold,      // 18: トークパックゴールド
  JphoneTokaiTalkPack45,        // 19: トークパック45
  JphoneTokaiTalkPack110,       // 20: トークパック110
  JphoneTokaiTalkPack270,       // 21: トークパック270
  JphoneTokaiHiLow,             // 22: ハイロー
  JphoneKansaiBusiness,         // 23: ビジネスプラン
  JphoneKansaiKoshaberi,        // 24: こしゃべりプラン
  JphoneKansaiLPlan,            // 25: エル・プラン
  JphoneHokkaidoMottoMotto1,    // 26: しゃべろーパック「もっともっと1」
  JphoneHokkaidoMottoMotto2,    // 27: しゃべろーパック「もっともっと2」
  JphoneHokkaidoMottoMotto3,    // 28: しゃべろーパック「もっともっと3」 and 「4」
  JphoneTohokuMarugoTalkL,      // 29: まるごトークL
  JphoneTohokuMarugoTalkH,      // 30: まるごトークH
  JphoneTohokuMarugoTalkSuper,  // 31: まるごトークスーパー
  JphoneHokurikuSuperHighCall,  // 32: スーパーハイコールプラン
  JphoneHokurikuFreePackL,      // 33: フリーパックL
  JphoneHokurikuFreePackH,      // 34: フリーパックH
  JphoneChugokuAll20,           // 35: スーパーハイコールプラン「オール20」
  JphoneChugokuTsuitelwa40,     // 36: ついtel話40
  JphoneChugokuTsuitelwa100,    // 37: ついtel話100
  JphoneShikokuTsuitelwa40,     // 38: ついtel話40
  JphoneShikokuTsuitelwa100,    // 39: ついtel話100
  JphoneKyushuTsuitel40,        // 40: ついtel40
  Unlisted41,                   // 41: named by no plan
  TukaTokaiTsukai,              // 42: ツーカイプラン
  JphoneTokyoLPlan,             // 43: エル・プラン
  JphoneKansaiTalkPackS,        // 44: トークパックS
  JphoneKansaiTalkPackL,        // 45: トークパックL
  Unlisted46,                   // 46: named by no plan, carried by no company
  TukaTokyoShaberooHot,         // 47: しゃベローホットプラン
  TukaTokaiNightHolidayLight,   // 48: ナイト&ホリデー ライト (フリートークタイプ)
  JphoneTokyoBusinessPackValue, // 49: ビジネスパックバリュー
  JphoneTokyoBusinessPackGold,  // 50: ビジネスパックゴールド
  JphoneTokaiTalkPack540,       // 51: トークパック540
  JphoneHokkaidoSuperLowCall,   // 52: スーパーローコールプラン
  JphoneTohokuShikkarimono,     // 53: スーパーローコール「しっかり者プラン」
  JphoneHokurikuSuperLowCall,   // 54: スーパーローコールプラン
  JphoneChugokuTsuitelwa250,    // 55: ついtel話250
  JphoneChugokuMattelwa,        // 56: スーパーローコールプラン「まっtel話」
  JphoneShikokuMattelwa,        // 57: スーパーローコールプラン「まっtel話」
  JphoneKyushuTsuitel100,       // 58: ついtel100
  JphoneKyushuTsuitelAfter5,    // 59: ついtelアフター5
  JphoneKyushuSuperBusiness,    // 60: スーパービジネスプラン
  JphoneKyushuFPlan,            // 61: エフプラン
  JphoneTohokuSuperHighCall,    // 62: スーパーハイコールプラン
  JphoneTokaiOffTimePack,       // 63: オフタイムパック
  JphoneTokaiDayTimePack,       // 64: デイタイムパック
  JphoneTokyoBusinessPackLight, // 65: ビジネスパックライト
  TukaTokyoFirst,               // 66: ファーストプラン
  TukaTokyoShaberooWide,        // 67: しゃべローワイドプラン
  TukaTokaiFreeTalkPetit,       // 68: フリートークプチ
};
// clang-format on
constexpr int TariffCount = 69;

constexpr int index(Tariff tariff) {
  return static_cast<int>(tariff);
}

// A tariff as it applies in the area of one serving company.
struct TariffRecord {
  TableFormat tableFormat;  // the format in which the charges are printed
  ChargeRoutine routine;
  // The rate table that the routine and the choice of rows read; nothing for a tariff that
  // reads no rate row, all of whose rows are absent.
  std::optional<RateTableId> rateTable;
  // P0..P3: per-band prices in yen or unit lengths in whole seconds, as the routine reads
  // them; -1 (NotRead in the tables) where it reads nothing, which no code compares.
  std::array<std::int16_t, TimeBandCount> parameters;

  friend constexpr bool operator==(const TariffRecord&, const TariffRecord&) = default;
};

// The records of one tariff by serving company, in the order of TukaJphoneCompanies;
// nothing where the serving company belongs to a group whose subscribers never reach the
// tariff.
using TariffRow = std::array<std::optional<TariffRecord>, CompanyColumnCount>;

// Four values, one per time band: unit lengths in seconds (then they serve as a
// UnitTimeRow) or prices in yen, as the routine reads them.
using RateValues = UnitTimeRow;
// Six rows by the kind of call they price; a table may have no row for calls within the
// calling prefecture or for mobiles of the serving company's group, and the tables that no
// tariff reads have no rows at all.
using RateTable = std::array<std::optional<RateValues>, RateRowCount>;

// One plan as a company lists it: its name, its monthly charges and its tariff.
struct PlanRecord {
  const char* name;
  PlanFee fee;
  Tariff tariff;
};

// A company's plans on its only radio system (1.5GHz), in plan-index order.
using PlanRecords = FixedList<PlanRecord, 11>;
static_assert(PlanRecords::capacity() <= MostPlansOfARadioSystem);

// The plans and the plan names of a company.
const PlanRecords& plans(CompanyId company);
PlanNameList planList(CompanyId company);

// The record of a serving company in a tariff's row.
const std::optional<TariffRecord>& tariffRecord(Tariff tariff, CompanyId serving);

// The rate table that a record names; nothing gives a table without rows.
const RateTable& rateTable(std::optional<RateTableId> table);

// The prefectures next to the area of a serving company.
PrefectureSet adjacentPrefectures(CompanyId serving);

}  // namespace tarivo::tuka_jphone

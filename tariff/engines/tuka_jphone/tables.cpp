#include "tariff/engines/tuka_jphone/tables.h"

#include <cstddef>

namespace tarivo::tuka_jphone {
namespace {

using enum Prefecture;
using enum TableFormat;
using enum ChargeRoutine;
using enum Tariff;
using Rates = RateTableId;
using Parameters = std::array<std::int16_t, TimeBandCount>;

// The record of a tariff that reads no rate row, and the absence of a tariff where a
// serving company never carries it.
constexpr std::optional<RateTableId> NoRates = std::nullopt;
constexpr std::optional<TariffRecord> NoTariff = std::nullopt;
// A parameter that the record's routine does not read; the tariff tables hold -1 there.
constexpr std::int16_t NotRead = -1;

// The companies of each group, as the columns of a tariff row.
constexpr CompanyRange TukaCompanies = {CompanyId::TukaTokyo, CompanyId::TukaKansai};
constexpr CompanyRange DigitalPhoneCompanies = {CompanyId::JphoneTokyo, CompanyId::JphoneKansai};
constexpr CompanyRange DigitalTukaCompanies = {CompanyId::JphoneHokkaido, CompanyId::JphoneKyushu};

// A row that holds the record in the columns of the serving companies of the ranges and
// nothing in the others.
constexpr TariffRow onCompanies(std::initializer_list<CompanyRange> carriers,
                                const TariffRecord& record) {
  TariffRow row = {};
  for (int column = 0; column < CompanyColumnCount; ++column) {
    const auto serving = static_cast<CompanyId>(index(TukaJphoneCompanies.first) + column);
    for (const CompanyRange& range : carriers) {
      if (range.contains(serving)) {
        row[column] = record;
      }
    }
  }
  return row;
}

// A ツーカー plan: carried by the ツーカー companies and, roaming, by the companies of
// J-フォン(旧デジタルツーカー); never by a company of J-フォン(旧デジタルホン).
constexpr TariffRow tukaPlan(const TariffRecord& record) {
  return onCompanies({TukaCompanies, DigitalTukaCompanies}, record);
}

// A J-フォン(旧デジタルホン) plan: carried by its own companies and, roaming, by the companies
// of J-フォン(旧デジタルツーカー); never by a ツーカー company.
constexpr TariffRow jphoneDigitalPhonePlan(const TariffRecord& record) {
  return onCompanies({DigitalPhoneCompanies, DigitalTukaCompanies}, record);
}

// A tariff that any of the twelve companies may carry, as for the plans of
// J-フォン(旧デジタルツーカー), whose subscribers roam on both other groups.
constexpr TariffRow everyCompany(const TariffRecord& record) {
  return onCompanies({TukaJphoneCompanies}, record);
}

// A rate row that a table has, and one that it has not.
using Row = RateValues;
constexpr std::optional<RateValues> Absent = std::nullopt;
// The rate table of a tariff that reads no rate row.
constexpr RateTable NoRateRows = {Absent, Absent, Absent, Absent, Absent, Absent};

// clang-format off
// Rows that more than one tariff holds.
// Each serving company's own super-low-call tariff: named by no plan, it is what
// ジェイフォン北海道's スーパーローコールプラン costs in the area of each company.
constexpr TariffRow EachCompanysSuperLowCall = {{
        /* ツーカーセルラー東京 */ {{Plain, UnitsFromRates, Rates::TukaTokyo, {30, 30, 30, 30}}},
        /* ツーカーセルラー東海 */ {{Plain, UnitsFromRates, Rates::TukaTokai, {30, 30, 30, 30}}},
        /* ツーカーホン関西 */ {{BusinessTime, PerHalfMinute, NoRates, {60, 20, 20, 20}}},
        /* ジェイフォン東京 */ {{Plain, UnitsFromRates, Rates::HiLow, {80, 80, 80, 80}}},
        /* ジェイフォン東海 */ {{Plain, UnitsFromRates, Rates::HiLow, {80, 80, 80, 80}}},
        /* ジェイフォン関西 */ {{Plain, UnitsFromRates, Rates::JphoneKansai, {40, 40, 40, 40}}},
        /* ジェイフォン北海道 */ {{Plain, UnitsFromRates, Rates::JphoneHokkaidoSuperLowCall, {10, 10, 10, 10}}},
        /* ジェイフォン東北 */ {{Plain, PricesFromRates, Rates::JphoneTohokuSuperLowCall, {30, 30, 60, 60}}},
        /* ジェイフォン北陸 */ {{Plain, PricesFromRates, Rates::JphoneHokurikuSuperLowCall, {30, 30, 30, 30}}},
        /* ジェイフォン中国 */ {{Day17Night19, UnitsFromRates, Rates::JphoneChugokuMattelwa, {10, 10, 10, 10}}},
        /* ジェイフォン四国 */ {{Day17Night19, UnitsFromRates, Rates::JphoneShikokuMattelwa, {30, 30, 30, 30}}},
        /* ジェイフォン九州 */ {{Plain, FlatRate, NoRates, {10, 6, NotRead, NotRead}}},
    }};
// ツーカーホン関西's もっとおてがるプラン, also ツーカーセルラー東海's ツーカイプラン.
constexpr TariffRow MottoOtegaruRow = {{
        /* ツーカーセルラー東京 */ {{Plain, UnitsFromRates, Rates::TukaTokyo, {40, 40, 40, 40}}},
        /* ツーカーセルラー東海 */ {{Plain, UnitsFromRates, Rates::TukaTokai, {40, 40, 40, 40}}},
        /* ツーカーホン関西 */ {{Plain, UnitsFromRates, Rates::TukaKansai, {40, 40, 40, 40}}},
        /* ジェイフォン東京 */ NoTariff,
        /* ジェイフォン東海 */ NoTariff,
        /* ジェイフォン関西 */ NoTariff,
        /* ジェイフォン北海道 */ {{Plain, UnitsFromRates, Rates::JphoneHokkaido, {30, 30, 30, 30}}},
        /* ジェイフォン東北 */ {{Plain, UnitsFromRates, Rates::JphoneTohoku, {30, 30, 30, 30}}},
        /* ジェイフォン北陸 */ {{Plain, UnitsFromRates, Rates::JphoneHokuriku, {30, 30, 30, 30}}},
        /* ジェイフォン中国 */ {{Plain, UnitsFromRates, Rates::JphoneChugoku, {30, 30, 30, 30}}},
        /* ジェイフォン四国 */ {{Plain, UnitsFromRates, Rates::JphoneShikoku, {30, 30, 30, 30}}},
        /* ジェイフォン九州 */ {{Plain, UnitsFromRates, Rates::JphoneKyushu, {30, 30, 30, 30}}},
    }};
// ジェイフォン東海's ハイロー, also ジェイフォン関西's こしゃべりプラン.
constexpr TariffRow HiLowRow = {{
        /* ツーカーセルラー東京 */ NoTariff,
        /* ツーカーセルラー東海 */ NoTariff,
        /* ツーカーホン関西 */ NoTariff,
        /* ジェイフォン東京 */ {{Plain, UnitsFromRates, Rates::HiLow, {80, 80, 80, 80}}},
        /* ジェイフォン東海 */ {{Plain, UnitsFromRates, Rates::HiLow, {80, 80, 80, 80}}},
        /* ジェイフォン関西 */ {{Plain, UnitsFromRates, Rates::JphoneKansai, {40, 40, 40, 40}}},
        /* ジェイフォン北海道 */ {{Plain, UnitsFromRates, Rates::JphoneHokkaido, {30, 30, 30, 30}}},
        /* ジェイフォン東北 */ {{Plain, UnitsFromRates, Rates::JphoneTohoku, {30, 30, 30, 30}}},
        /* ジェイフォン北陸 */ {{Plain, UnitsFromRates, Rates::JphoneHokuriku, {30, 30, 30, 30}}},
        /* ジェイフォン中国 */ {{Plain, UnitsFromRates, Rates::JphoneChugoku, {30, 30, 30, 30}}},
        /* ジェイフォン四国 */ {{Plain, UnitsFromRates, Rates::JphoneShikoku, {30, 30, 30, 30}}},
        /* ジェイフォン九州 */ {{Plain, UnitsFromRates, Rates::JphoneKyushu, {30, 30, 30, 30}}},
    }};
// 20 yen a started minute, 10 yen up to 10 s, wherever a J-フォン(旧デジタルホン) plan is
// carried: トークパック270 and トークパックL.
constexpr TariffRow TwentyYenAMinuteDigitalPhone = jphoneDigitalPhonePlan({Plain, PerMinuteTenYenShort, NoRates, {20, 20, 20, 20}});
// 40 yen a started minute everywhere, 10 yen up to 10 s: もっともっと1, まるごトークL and
// ついtel40.
constexpr TariffRow FortyYenAMinute = everyCompany({Plain, PerMinuteTenYenShort, NoRates, {40, 40, 40, 40}});
// 30 yen a started minute everywhere, 10 yen up to 10 s: もっともっと2, まるごトークH and
// ついtel100.
constexpr TariffRow ThirtyYenAMinute = everyCompany({Plain, PerMinuteTenYenShort, NoRates, {30, 30, 30, 30}});
// 25 yen a started minute everywhere, 10 yen up to 10 s: まるごトークスーパー and フリーパックH.
constexpr TariffRow TwentyFiveYenAMinute = everyCompany({Plain, PerMinuteTenYenShort, NoRates, {25, 25, 25, 25}});

// The tariff of every plan in the area of each serving company: one row per tariff, headed
// by the plans that name it. A row whose record is the same wherever the plan can be
// carried is written once, through the helper that says where that is (see above); other
// rows list their records company by company, with NoTariff where the company's group
// never carries the plan; a row that holds the records of another names them. Records:
// {table format, routine, rate table, {P0, P1, P2, P3}}.
constexpr TariffRow TariffRows[TariffCount] = {
    // Standard: the standard plans: ビジネスプラン of ツーカーセルラー東京, 標準プラン of
    //     ツーカーセルラー東海 and ツーカーホン関西, スタンダードプラン of the
    //     J-フォン(旧デジタルホン) companies, ハイコールプラン of the J-フォン(旧デジタルツーカー)
    //     companies
    /*  0 */ {{
        /* ツーカーセルラー東京 */ {{Plain, UnitsFromRates, Rates::TukaTokyo, {10, 10, 10, 10}}},
        /* ツーカーセルラー東海 */ {{Plain, UnitsFromRates, Rates::TukaTokai, {10, 10, 10, 10}}},
        /* ツーカーホン関西 */ {{Plain, UnitsFromRates, Rates::TukaKansai, {10, 10, 10, 10}}},
        /* ジェイフォン東京 */ {{Plain, UnitsFromRates, Rates::JphoneTokyo, {10, 10, 10, 10}}},
        /* ジェイフォン東海 */ {{Plain, UnitsFromRates, Rates::JphoneTokai, {10, 10, 10, 10}}},
        /* ジェイフォン関西 */ {{Plain, UnitsFromRates, Rates::JphoneKansai, {10, 10, 10, 10}}},
        /* ジェイフォン北海道 */ {{Plain, UnitsFromRates, Rates::JphoneHokkaido, {10, 10, 10, 10}}},
        /* ジェイフォン東北 */ {{Plain, UnitsFromRates, Rates::JphoneTohoku, {10, 10, 10, 10}}},
        /* ジェイフォン北陸 */ {{Plain, UnitsFromRates, Rates::JphoneHokuriku, {10, 10, 10, 10}}},
        /* ジェイフォン中国 */ {{Plain, UnitsFromRates, Rates::JphoneChugoku, {10, 10, 10, 10}}},
        /* ジェイフォン四国 */ {{Plain, UnitsFromRates, Rates::JphoneShikoku, {10, 10, 10, 10}}},
        /* ジェイフォン九州 */ {{Plain, UnitsFromRates, Rates::JphoneKyushu, {10, 10, 10, 10}}},
    }},
    // LowCall: the low-call plans: ファミリープラン of ツーカーセルラー東京, おてがるプラン of
    //     ツーカーセルラー東海 and ツーカーホン関西, ローコールプラン of the J-フォン companies,
    //     and リミットプラン of the J-フォン(旧デジタルツーカー) companies
    /*  1 */ {{
        /* ツーカーセルラー東京 */ {{Plain, UnitsFromRates, Rates::TukaTokyo, {14, 14, 14, 14}}},
        /* ツーカーセルラー東海 */ {{Plain, UnitsFromRates, Rates::TukaTokai, {14, 14, 14, 14}}},
        /* ツーカーホン関西 */ {{Plain, UnitsFromRates, Rates::TukaKansai, {14, 10, 10, 10}}},
        /* ジェイフォン東京 */ {{Plain, UnitsFromRates, Rates::JphoneTokyo, {14, 14, 14, 14}}},
        /* ジェイフォン東海 */ {{Plain, UnitsFromRates, Rates::JphoneTokai, {14, 14, 14, 14}}},
        /* ジェイフォン関西 */ {{Plain, UnitsFromRates, Rates::JphoneKansai, {14, 10, 10, 10}}},
        /* ジェイフォン北海道 */ {{Plain, UnitsFromRates, Rates::JphoneHokkaidoLowCall, {10, 10, 10, 10}}},
        /* ジェイフォン東北 */ {{Plain, UnitsFromRates, Rates::JphoneTohoku, {14, 10, 10, 10}}},
        /* ジェイフォン北陸 */ {{Plain, UnitsFromRates, Rates::JphoneHokurikuLowCall, {10, 10, 10, 10}}},
        /* ジェイフォン中国 */ {{Plain, UnitsFromRates, Rates::JphoneChugokuLowCall, {10, 10, 10, 10}}},
        /* ジェイフォン四国 */ {{Plain, UnitsFromRates, Rates::JphoneShikoku, {14, 10, 10, 10}}},
        /* ジェイフォン九州 */ {{Plain, UnitsFromRates, Rates::JphoneKyushuLowCall, {10, 10, 10, 10}}},
    }},
    // SuperLowCall: named by no plan
    /*  2 */ EachCompanysSuperLowCall,
    // TukaTokyoExecutive: ツーカーセルラー東京 エグゼクティブプラン
    /*  3 */ tukaPlan({Plain, FlatRate, NoRates, {20, 60, NotRead, NotRead}}),
    // TukaTokyoShaberoo: ツーカーセルラー東京 しゃべロープラン
    /*  4 */ tukaPlan({WeekdayExceptLunch, PerHalfMinute, NoRates, {20, 20, 17, 17}}),
    // TukaTokyoShaberooBig: ツーカーセルラー東京 しゃべロービッグプラン
    /*  5 */ tukaPlan({WeekdayLunch, PerHalfMinute, NoRates, {15, 7, 15, 15}}),
    // TukaTokyoShaberaNight: ツーカーセルラー東京 しゃべらナイトプラン
    /*  6 */ tukaPlan({Day7Night21, Stepped, NoRates, {NotRead, NotRead, NotRead, NotRead}}),
    // TukaTokaiNightHolidayMiddle: ツーカーセルラー東海 ナイト&ホリデー ミドル (フリートークタイプ)
    /*  7 */ tukaPlan({Plain, PerMinute, NoRates, {35, 15, 15, 15}}),
    // TukaTokaiLight: ツーカーセルラー東海 ライト (フリートークタイプ)
    /*  8 */ tukaPlan({Plain, PerMinuteTenYenShort, NoRates, {35, 35, 35, 35}}),
    // TukaTokaiMiddle: ツーカーセルラー東海 ミドル (フリートークタイプ)
    /*  9 */ tukaPlan({Plain, PerMinuteTenYenShort, NoRates, {25, 25, 25, 25}}),
    // TukaTokaiSuper: ツーカーセルラー東海 スーパー (フリートークタイプ)
    /* 10 */ tukaPlan({Plain, PerMinuteTenYenShort, NoRates, {20, 20, 20, 20}}),
    // TukaTokaiSuperBusiness: ツーカーセルラー東海 スーパービジネスプラン
    /* 11 */ tukaPlan({Plain, PerMinuteTenYenShort, NoRates, {15, 15, 15, 15}}),
    // TukaKansaiFreeTalkS: ツーカーホン関西 フリートークS
    /* 12 */ tukaPlan({Plain, PerMinute, NoRates, {40, 40, 40, 40}}),
    // TukaKansaiFreeTalkL: ツーカーホン関西 フリートークL
    /* 13 */ tukaPlan({WeekdayDay9To17, PerMinute, NoRates, {40, 20, 20, 20}}),
    // TukaKansaiFreeTalkSuper: ツーカーホン関西 フリートークスーパー
    /* 14 */ tukaPlan({Plain, PerMinute, NoRates, {20, 20, 20, 20}}),
    // TukaKansaiMottoOtegaru: ツーカーホン関西 もっとおてがるプラン
    /* 15 */ MottoOtegaruRow,
    // JphoneTokyoTalkPackLight: ジェイフォン東京 トークパックライト
    /* 16 */ jphoneDigitalPhonePlan({Plain, PerHalfMinute, NoRates, {20, 20, 20, 20}}),
    // JphoneTokyoTalkPackValue: ジェイフォン東京 トークパックバリュー
    /* 17 */ jphoneDigitalPhonePlan({Plain, PerHalfMinute, NoRates, {15, 15, 15, 15}}),
    // JphoneTokyoTalkPackGold: ジェイフォン東京 トークパックゴールド
    /* 18 */ jphoneDigitalPhonePlan({Plain, PerHalfMinute, NoRates, {13, 13, 13, 13}}),
    // JphoneTokaiTalkPack45: ジェイフォン東海 トークパック45
    /* 19 */ jphoneDigitalPhonePlan({Plain, PerMinuteTenYenShort, NoRates, {35, 35, 35, 35}}),
    // JphoneTokaiTalkPack110: ジェイフォン東海 トークパック110
    /* 20 */ jphoneDigitalPhonePlan({Plain, PerMinuteTenYenShort, NoRates, {25, 25, 25, 25}}),
    // JphoneTokaiTalkPack270: ジェイフォン東海 トークパック270
    /* 21 */ TwentyYenAMinuteDigitalPhone,
    // JphoneTokaiHiLow: ジェイフォン東海 ハイロー
    /* 22 */ HiLowRow,
    // JphoneKansaiBusiness: ジェイフォン関西 ビジネスプラン
    /* 23 */ jphoneDigitalPhonePlan({Plain, PricesFromRates, Rates::JphoneKansaiBusiness, {60, 60, 60, 60}}),
    // JphoneKansaiKoshaberi: ジェイフォン関西 こしゃべりプラン
    /* 24 */ HiLowRow,  // the records of JphoneTokaiHiLow
    // JphoneKansaiLPlan: ジェイフォン関西 エル・プラン
    /* 25 */ jphoneDigitalPhonePlan({Day17Night19, PricesFromRates, Rates::JphoneKansaiLPlan, {60, 60, 60, 60}}),
    // JphoneHokkaidoMottoMotto1: ジェイフォン北海道 しゃべろーパック「もっともっと1」
    /* 26 */ FortyYenAMinute,
    // JphoneHokkaidoMottoMotto2: ジェイフォン北海道 しゃべろーパック「もっともっと2」
    /* 27 */ ThirtyYenAMinute,
    // JphoneHokkaidoMottoMotto3: ジェイフォン北海道 しゃべろーパック「もっともっと3」; ジェイフォン北海道
    //     しゃべろーパック「もっともっと4」
    /* 28 */ everyCompany({Plain, PerMinuteTenYenShort, NoRates, {20, 20, 20, 20}}),
    // JphoneTohokuMarugoTalkL: ジェイフォン東北 まるごトークL
    /* 29 */ FortyYenAMinute,  // the records of JphoneHokkaidoMottoMotto1
    // JphoneTohokuMarugoTalkH: ジェイフォン東北 まるごトークH
    /* 30 */ ThirtyYenAMinute,  // the records of JphoneHokkaidoMottoMotto2
    // JphoneTohokuMarugoTalkSuper: ジェイフォン東北 まるごトークスーパー
    /* 31 */ TwentyFiveYenAMinute,
    // JphoneHokurikuSuperHighCall: ジェイフォン北陸 スーパーハイコールプラン
    /* 32 */ everyCompany({Plain, UnitsFromRates, Rates::JphoneHokurikuSuperHighCall, {10, 10, 10, 10}}),
    // JphoneHokurikuFreePackL: ジェイフォン北陸 フリーパックL
    /* 33 */ everyCompany({Plain, PerMinuteTenYenShort, NoRates, {35, 35, 35, 35}}),
    // JphoneHokurikuFreePackH: ジェイフォン北陸 フリーパックH
    /* 34 */ TwentyFiveYenAMinute,  // the records of JphoneTohokuMarugoTalkSuper
    // JphoneChugokuAll20: ジェイフォン中国 スーパーハイコールプラン「オール20」
    /* 35 */ everyCompany({Plain, PricesFromRates, Rates::JphoneChugokuAll20, {60, 60, 60, 60}}),
    // JphoneChugokuTsuitelwa40: ジェイフォン中国 ついtel話40
    /* 36 */ everyCompany({Plain, PricesFromRates, Rates::JphoneChugokuTsuitelwa40, {60, 60, 60, 60}}),
    // JphoneChugokuTsuitelwa100: ジェイフォン中国 ついtel話100
    /* 37 */ everyCompany({Plain, PricesFromRates, Rates::JphoneChugokuTsuitelwa100, {60, 60, 60, 60}}),
    // JphoneShikokuTsuitelwa40: ジェイフォン四国 ついtel話40
    /* 38 */ everyCompany({Plain, FortyYenMinute, Rates::JphoneShikoku, {14, 10, 10, 10}}),
    // JphoneShikokuTsuitelwa100: ジェイフォン四国 ついtel話100
    /* 39 */ everyCompany({Plain, ThirtyYenMinute, Rates::JphoneShikoku, {10, 10, 10, 10}}),
    // JphoneKyushuTsuitel40: ジェイフォン九州 ついtel40
    /* 40 */ FortyYenAMinute,  // the records of JphoneHokkaidoMottoMotto1
    // Unlisted41: named by no plan
    /* 41 */ everyCompany({Plain, UnitsFromRates, Rates::Unlisted41, {10, 10, 10, 10}}),
    // TukaTokaiTsukai: ツーカーセルラー東海 ツーカイプラン
    /* 42 */ MottoOtegaruRow,  // the records of TukaKansaiMottoOtegaru
    // JphoneTokyoLPlan: ジェイフォン東京 エル・プラン
    /* 43 */ jphoneDigitalPhonePlan({Day17Night19, PerMinute, NoRates, {110, 50, 30, 30}}),
    // JphoneKansaiTalkPackS: ジェイフォン関西 トークパックS
    /* 44 */ jphoneDigitalPhonePlan({Plain, PerMinuteTenYenShort, NoRates, {40, 40, 40, 40}}),
    // JphoneKansaiTalkPackL: ジェイフォン関西 トークパックL
    /* 45 */ TwentyYenAMinuteDigitalPhone,  // the records of JphoneTokaiTalkPack270
    // Unlisted46: named by no plan and carried by no company
    /* 46 */ TariffRow{},
    // TukaTokyoShaberooHot: ツーカーセルラー東京 しゃベローホットプラン
    /* 47 */ tukaPlan({Plain, PerHalfMinute, NoRates, {20, 20, 20, 20}}),
    // TukaTokaiNightHolidayLight: ツーカーセルラー東海 ナイト&ホリデー ライト (フリートークタイプ)
    /* 48 */ tukaPlan({Plain, PerMinute, NoRates, {40, 25, 25, 25}}),
    // JphoneTokyoBusinessPackValue: ジェイフォン東京 ビジネスパックバリュー
    /* 49 */ jphoneDigitalPhonePlan({Daily8To20, PerHalfMinute, NoRates, {13, 13, 13, 26}}),
    // JphoneTokyoBusinessPackGold: ジェイフォン東京 ビジネスパックゴールド
    /* 50 */ jphoneDigitalPhonePlan({Daily8To20, PerHalfMinute, NoRates, {10, 10, 10, 20}}),
    // JphoneTokaiTalkPack540: ジェイフォン東海 トークパック540
    /* 51 */ jphoneDigitalPhonePlan({Plain, PerMinuteTenYenShort, NoRates, {15, 15, 15, 15}}),
    // JphoneHokkaidoSuperLowCall: ジェイフォン北海道 スーパーローコールプラン
    /* 52 */ EachCompanysSuperLowCall,  // the records of SuperLowCall
    // JphoneTohokuShikkarimono: ジェイフォン東北 スーパーローコール「しっかり者プラン」
    /* 53 */ everyCompany({Plain, PricesFromRates, Rates::JphoneTohokuSuperLowCall, {30, 30, 60, 60}}),
    // JphoneHokurikuSuperLowCall: ジェイフォン北陸 スーパーローコールプラン
    /* 54 */ everyCompany({Plain, PricesFromRates, Rates::JphoneHokurikuSuperLowCall, {30, 30, 30, 30}}),
    // JphoneChugokuTsuitelwa250: ジェイフォン中国 ついtel話250
    /* 55 */ everyCompany({Plain, PricesFromRates, Rates::JphoneChugokuTsuitelwa250, {60, 60, 60, 60}}),
    // JphoneChugokuMattelwa: ジェイフォン中国 スーパーローコールプラン「まっtel話」
    /* 56 */ everyCompany({Day17Night19, UnitsFromRates, Rates::JphoneChugokuMattelwa, {10, 10, 10, 10}}),
    // JphoneShikokuMattelwa: ジェイフォン四国 スーパーローコールプラン「まっtel話」
    /* 57 */ everyCompany({Day17Night19, UnitsFromRates, Rates::JphoneShikokuMattelwa, {30, 30, 30, 30}}),
    // JphoneKyushuTsuitel100: ジェイフォン九州 ついtel100
    /* 58 */ ThirtyYenAMinute,  // the records of JphoneHokkaidoMottoMotto2
    // JphoneKyushuTsuitelAfter5: ジェイフォン九州 ついtelアフター5
    /* 59 */ everyCompany({Day17Night19, PerMinuteTenYenShort, NoRates, {20, 15, 15, 15}}),
    // JphoneKyushuSuperBusiness: ジェイフォン九州 スーパービジネスプラン
    /* 60 */ everyCompany({Plain, FlatRate, NoRates, {10, 33, NotRead, NotRead}}),
    // JphoneKyushuFPlan: ジェイフォン九州 エフプラン
    /* 61 */ everyCompany({Plain, FlatRate, NoRates, {10, 6, NotRead, NotRead}}),
    // JphoneTohokuSuperHighCall: ジェイフォン東北 スーパーハイコールプラン
    /* 62 */ everyCompany({Plain, PerMinute, NoRates, {15, 25, 25, 25}}),
    // JphoneTokaiOffTimePack: ジェイフォン東海 オフタイムパック
    /* 63 */ jphoneDigitalPhonePlan({Plain, PerMinuteTenYenShort, NoRates, {40, 15, 15, 15}}),
    // JphoneTokaiDayTimePack: ジェイフォン東海 デイタイムパック
    /* 64 */ jphoneDigitalPhonePlan({Daily8To17, PerMinuteTenYenShort, NoRates, {15, 15, 15, 25}}),
    // JphoneTokyoBusinessPackLight: ジェイフォン東京 ビジネスパックライト
    /* 65 */ jphoneDigitalPhonePlan({Daily8To20, PerHalfMinute, NoRates, {15, 15, 15, 30}}),
    // TukaTokyoFirst: ツーカーセルラー東京 ファーストプラン
    /* 66 */ tukaPlan({Day17Night19, PerMinute, NoRates, {120, 60, 40, 40}}),
    // TukaTokyoShaberooWide: ツーカーセルラー東京 しゃべローワイドプラン
    /* 67 */ tukaPlan({Plain, PerHalfMinute, NoRates, {10, 10, 10, 10}}),
    // TukaTokaiFreeTalkPetit: ツーカーセルラー東海 フリートークプチ
    /* 68 */ tukaPlan({Plain, PerHalfMinuteTenYenShort, NoRates, {30, 30, 30, 30}}),
};

constexpr RateTable RateTables[RateTableCount] = {
    // TukaTokyo: ツーカーセルラー東京
    {{
        Row{20, 30.5, 31.5, 42.5},   // same prefecture
        Row{16.5, 25, 30, 37.5},     // near
        Row{12.5, 20, 20.5, 30},     // far
        Row{16.5, 26.5, 30, 40},     // same-group mobile
        Row{15, 23.5, 26, 35},       // other mobile
        Row{13, 20, 20, 20},         // PHS
    }},
    // TukaTokai: ツーカーセルラー東海
    {{
        Absent,                      // same prefecture
        Row{19.5, 31, 35, 48},       // near
        Row{13, 21, 23, 32},         // far
        Row{17, 29, 30.5, 42},       // same-group mobile
        Row{16.5, 29, 29, 41},       // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // TukaKansai: ツーカーホン関西
    {{
        Absent,                      // same prefecture
        Row{20, 32.5, 36.5, 50},     // near
        Row{12.5, 20, 22.5, 31.5},   // far
        Row{18, 29, 32.5, 45},       // same-group mobile
        Row{16, 26.5, 29, 40},       // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneTokyo: ジェイフォン東京
    {{
        Row{20, 30.5, 31.5, 42.5},   // same prefecture
        Row{16.5, 25, 30, 37.5},     // near
        Row{12.5, 20, 20.5, 30},     // far
        Row{16.5, 26.5, 30, 40},     // same-group mobile
        Row{15, 23.5, 26, 35},       // other mobile
        Row{13, 20, 20, 20},         // PHS
    }},
    // JphoneTokai: ジェイフォン東海
    {{
        Row{19.5, 31, 35, 48},       // same prefecture
        Row{17.5, 31, 31, 44},       // near
        Row{13, 21, 23, 32},         // far
        Row{17, 29, 30.5, 42},       // same-group mobile
        Row{16.5, 29, 29, 41},       // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneKansai: ジェイフォン関西
    {{
        Absent,                      // same prefecture
        Row{20, 32.5, 36.5, 50},     // near
        Row{12.5, 20, 22.5, 31.5},   // far
        Row{18, 29, 32.5, 45},       // same-group mobile
        Row{16, 26.5, 29, 40},       // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneHokkaido: ジェイフォン北海道
    {{
        Absent,                      // same prefecture
        Row{16.5, 26, 29, 40},       // near
        Row{13.5, 20, 22.5, 31.5},   // far
        Absent,                      // same-group mobile
        Row{15.5, 24, 26.5, 36.5},   // other mobile
        Row{12.5, 19.5, 19.5, 19.5}, // PHS
    }},
    // JphoneTohoku: ジェイフォン東北
    {{
        Absent,                      // same prefecture
        Row{19, 30.5, 34.5, 47.5},   // near
        Row{16.5, 26.5, 30, 41.5},   // far
        Row{16.5, 27, 30, 41.5},     // same-group mobile
        Row{16, 26.5, 29, 40},       // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneHokuriku: ジェイフォン北陸
    {{
        Absent,                      // same prefecture
        Row{20.5, 32.5, 36.5, 50},   // near
        Row{13, 20, 22.5, 31.5},     // far
        Row{19, 30.5, 33, 45},       // same-group mobile
        Row{18, 30, 32.5, 44},       // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneChugoku: ジェイフォン中国
    {{
        Absent,                      // same prefecture
        Row{20, 30.5, 34.5, 47.5},   // near
        Row{13, 20, 22.5, 31.5},     // far
        Row{17.5, 27.5, 31, 42.5},   // same-group mobile
        Row{16.5, 27, 29.5, 40.5},   // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneShikoku: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                      // same prefecture
        Row{20.5, 33, 37, 50.5},     // near
        Row{13, 20.5, 23, 32},       // far
        Row{18, 29.5, 32.5, 44.5},   // same-group mobile
        Row{17.5, 29, 31.5, 43},     // other mobile
        Row{13, 21, 21, 21},         // PHS
    }},
    // JphoneKyushu: ジェイフォン九州
    {{
        Absent,                      // same prefecture
        Row{18.5, 30.5, 33, 45.5},   // near
        Row{11.5, 19, 20.5, 28.5},   // far
        Row{18.5, 29, 32.5, 45},     // same-group mobile
        Row{17, 28.5, 31, 42.5},     // other mobile
        Row{12.5, 20, 20, 20},       // PHS
    }},
    // JphoneHokkaidoLowCall: ジェイフォン北海道
    {{
        Absent,                      // same prefecture
        Row{12, 26, 29, 40},         // near
        Row{9.5, 20, 22.5, 31.5},    // far
        Absent,                      // same-group mobile
        Row{12, 24, 26.5, 36.5},     // other mobile
        Row{9, 19.5, 19.5, 19.5},    // PHS
    }},
    // Unused13: named by no plan
    {{
        Absent,                      // same prefecture
        Absent,                      // near
        Absent,                      // far
        Absent,                      // same-group mobile
        Absent,                      // other mobile
        Absent,                      // PHS
    }},
    // JphoneHokurikuLowCall: ジェイフォン北陸
    {{
        Absent,                      // same prefecture
        Row{15, 32.5, 36.5, 50},     // near
        Row{9.5, 20, 22.5, 31.5},    // far
        Row{13, 30.5, 33, 45},       // same-group mobile
        Row{12, 30, 32.5, 44},       // other mobile
        Row{9.5, 21, 21, 21},        // PHS
    }},
    // JphoneChugokuLowCall: ジェイフォン中国
    {{
        Absent,                      // same prefecture
        Row{14, 30.5, 34.5, 47.5},   // near
        Row{9, 20, 22.5, 31.5},      // far
        Row{13, 27.5, 31, 42.5},     // same-group mobile
        Row{12, 27, 29.5, 40.5},     // other mobile
        Row{9.5, 21, 21, 21},        // PHS
    }},
    // Unused16: named by no plan
    {{
        Absent,                      // same prefecture
        Absent,                      // near
        Absent,                      // far
        Absent,                      // same-group mobile
        Absent,                      // other mobile
        Absent,                      // PHS
    }},
    // JphoneKyushuLowCall: ジェイフォン九州
    {{
        Absent,                      // same prefecture
        Row{13, 30.5, 33, 45.5},     // near
        Row{8.5, 19, 20.5, 28.5},    // far
        Row{13, 29, 32.5, 45},       // same-group mobile
        Row{12, 28.5, 31, 42.5},     // other mobile
        Row{9, 20, 20, 20},          // PHS
    }},
    // HiLow: ジェイフォン東京, ジェイフォン東海
    {{
        Absent,                      // same prefecture
        Row{30, 60, 60, 60},         // near
        Row{30, 60, 60, 60},         // far
        Absent,                      // same-group mobile
        Row{30, 60, 60, 60},         // other mobile
        Row{30, 60, 60, 60},         // PHS
    }},
    // JphoneHokkaidoSuperLowCall: ジェイフォン北海道
    {{
        Absent,                      // same prefecture
        Row{5, 13, 14, 19},          // near
        Row{4, 9.5, 10.5, 14},       // far
        Absent,                      // same-group mobile
        Row{5, 12, 13, 18},          // other mobile
        Row{4, 9.5, 9.5, 9.5},       // PHS
    }},
    // JphoneTohokuSuperLowCall: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{50, 50, 50, 50},         // same prefecture
        Row{50, 50, 50, 50},         // near
        Row{50, 50, 50, 50},         // far
        Row{50, 50, 50, 50},         // same-group mobile
        Row{50, 50, 50, 50},         // other mobile
        Row{70, 70, 70, 70},         // PHS
    }},
    // JphoneHokurikuSuperLowCall: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{100, 60, 40, 40},        // same prefecture
        Row{100, 60, 40, 40},        // near
        Row{100, 60, 40, 40},        // far
        Row{100, 60, 40, 40},        // same-group mobile
        Row{100, 60, 40, 40},        // other mobile
        Row{140, 100, 80, 80},       // PHS
    }},
    // JphoneChugokuMattelwa: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                      // same prefecture
        Row{5, 10, 20, 20},          // near
        Row{5, 10, 20, 20},          // far
        Absent,                      // same-group mobile
        Row{5, 10, 20, 20},          // other mobile
        Row{5, 5, 10, 10},           // PHS
    }},
    // JphoneShikokuMattelwa: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                      // same prefecture
        Row{15, 30, 60, 60},         // near
        Row{15, 30, 60, 60},         // far
        Absent,                      // same-group mobile
        Row{15, 30, 60, 60},         // other mobile
        Row{15, 15, 30, 30},         // PHS
    }},
    // JphoneKansaiBusiness: ジェイフォン東京, ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道,
    //     ジェイフォン東北, ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{20, 20, 20, 20},         // same prefecture
        Row{20, 20, 20, 20},         // near
        Row{20, 20, 20, 20},         // far
        Row{30, 30, 30, 30},         // same-group mobile
        Row{30, 30, 30, 30},         // other mobile
        Row{30, 30, 30, 30},         // PHS
    }},
    // JphoneKansaiLPlan: ジェイフォン東京, ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道,
    //     ジェイフォン東北, ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{120, 60, 30, 30},        // same prefecture
        Row{120, 60, 30, 30},        // near
        Row{120, 60, 30, 30},        // far
        Row{120, 60, 30, 30},        // same-group mobile
        Row{120, 60, 30, 30},        // other mobile
        Row{180, 90, 45, 45},        // PHS
    }},
    // JphoneHokurikuSuperHighCall: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                      // same prefecture
        Row{30.5, 32.5, 36.5, 50},   // near
        Row{18.5, 20, 22.5, 31.5},   // far
        Row{27, 30.5, 33, 45},       // same-group mobile
        Row{26, 30, 32.5, 44},       // other mobile
        Row{18.5, 21, 21, 21},       // PHS
    }},
    // JphoneChugokuAll20: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{20, 20, 20, 20},         // same prefecture
        Row{20, 20, 20, 20},         // near
        Row{20, 20, 20, 20},         // far
        Row{20, 20, 20, 20},         // same-group mobile
        Row{20, 20, 20, 20},         // other mobile
        Row{50, 30, 30, 30},         // PHS
    }},
    // Unlisted41: named by no plan
    {{
        Absent,                      // same prefecture
        Row{28.5, 30.5, 33, 45.5},   // near
        Row{17.5, 19, 20.5, 28.5},   // far
        Absent,                      // same-group mobile
        Row{26, 28.5, 31, 42.5},     // other mobile
        Row{18, 20, 20, 20},         // PHS
    }},
    // JphoneChugokuTsuitelwa40: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{40, 40, 40, 40},         // same prefecture
        Row{40, 40, 40, 40},         // near
        Row{40, 40, 40, 40},         // far
        Row{40, 40, 40, 40},         // same-group mobile
        Row{40, 40, 40, 40},         // other mobile
        Row{70, 30, 30, 30},         // PHS
    }},
    // JphoneChugokuTsuitelwa100: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{30, 30, 30, 30},         // same prefecture
        Row{30, 30, 30, 30},         // near
        Row{30, 30, 30, 30},         // far
        Row{30, 30, 30, 30},         // same-group mobile
        Row{30, 30, 30, 30},         // other mobile
        Row{50, 30, 30, 30},         // PHS
    }},
    // JphoneChugokuTsuitelwa250: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Row{20, 20, 20, 20},         // same prefecture
        Row{20, 20, 20, 20},         // near
        Row{20, 20, 20, 20},         // far
        Row{20, 20, 20, 20},         // same-group mobile
        Row{20, 20, 20, 20},         // other mobile
        Row{50, 30, 30, 30},         // PHS
    }},
};

// Every rate row that a routine reads is there: the engine reads the PHS row, the near and
// far rows and the other-mobile row without looking (the same-prefecture and same-group
// mobile rows only where the table has them).
constexpr bool routinesFindTheirRows() {
  for (const TariffRow& tariff : TariffRows) {
    for (const std::optional<TariffRecord>& record : tariff) {
      if (!record) {
        continue;
      }
      const RateTable& rates = record->rateTable ? RateTables[index(*record->rateTable)] : NoRateRows;
      const auto has = [&](RateRow row) { return rates[index(row)].has_value(); };
      const auto reads = [&](DestinationKind kind) { return readsRateRow(record->routine, kind); };
      if ((reads(DestinationKind::Phs) && !has(RateRow::Phs)) ||
          (reads(DestinationKind::Fixed) && (!has(RateRow::Near) || !has(RateRow::Far))) ||
          (reads(DestinationKind::Mobile) && !has(RateRow::OtherMobile))) {
        return false;
      }
    }
  }
  return true;
}
static_assert(routinesFindTheirRows());

// The prefectures next to each serving company's area.
constexpr PrefectureSet Adjacent[CompanyColumnCount] = {
    /* ツーカーセルラー東京 */ {Fukushima, Niigata, Toyama, Gifu, Aichi, Shizuoka},
    /* ツーカーセルラー東海 */ {Kanagawa, Yamanashi, Nagano, Toyama, Ishikawa, Fukui, Kyoto,
                                Shiga, Nara, Wakayama},
    /* ツーカーホン関西 */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima},
    /* ジェイフォン東京 */ {Fukushima, Niigata, Toyama, Gifu, Aichi, Shizuoka},
    /* ジェイフォン東海 */ {Kanagawa, Yamanashi, Nagano, Toyama, Ishikawa, Fukui, Kyoto,
                            Shiga, Nara, Wakayama},
    /* ジェイフォン関西 */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima},
    /* ジェイフォン北海道 */ {Aomori},
    /* ジェイフォン東北 */ {Hokkaido, Ibaraki, Tochigi, Gunma, Nagano, Toyama},
    /* ジェイフォン北陸 */ {Gifu, Kyoto, Shiga, Niigata, Nagano},
    /* ジェイフォン中国 */ {Hyogo, Kagawa, Ehime, Tokushima, Fukuoka, Oita},
    /* ジェイフォン四国 */ {Wakayama, Osaka, Hyogo, Okayama, Hiroshima, Yamaguchi, Oita,
                            Miyazaki},
    /* ジェイフォン九州 */ {Yamaguchi, Ehime},
};

// clang-format on

}  // namespace

const std::optional<TariffRecord>& tariffRecord(Tariff tariff, CompanyId serving) {
  return TariffRows[index(tariff)][TukaJphoneCompanies.position(serving)];
}

const RateTable& rateTable(std::optional<RateTableId> table) {
  return table ? RateTables[index(*table)] : NoRateRows;
}

PrefectureSet adjacentPrefectures(CompanyId serving) {
  return Adjacent[TukaJphoneCompanies.position(serving)];
}

}  // namespace tarivo::tuka_jphone

#include "tariff/engines/tuka_jphone/tables.h"

#include <cstddef>

namespace tarivo::tuka_jphone {
namespace {

// One plan of a company, as the plan block stores it.
struct PlanLine {
  const char* name;
  std::int16_t basicCharge;
  std::int16_t includedCharge;
  std::int16_t tariffRow;
};

template <std::size_t Count>
constexpr CompanyPlanBlock planBlock(const PlanLine (&plans)[Count]) {
  static_assert(Count < PlanSlotCount, "a plan block holds at most eleven plans");
  CompanyPlanBlock block = {};
  for (int slot = 0; slot < PlanSlotCount; ++slot) {
    block.planNames[slot] = nullptr;
    block.tariffRows[slot] = -1;
    block.fees[slot] = {-1, -1};
  }
  for (std::size_t plan = 0; plan < Count; ++plan) {
    block.planNames[plan] = plans[plan].name;
    block.tariffRows[plan] = plans[plan].tariffRow;
    block.fees[plan] = {plans[plan].basicCharge, plans[plan].includedCharge};
  }
  return block;
}

// A row that holds the record in the columns of the serving companies `first` to `last`
// and NoTariff in the others.
constexpr TariffRow onCompanies(CompanyId first, CompanyId last, const TariffRecord& record) {
  TariffRow row = {};
  for (CompanyId serving = TukaTokyo; serving <= JphoneKyushu; ++serving) {
    row[serving - TukaTokyo] = serving >= first && serving <= last ? record : NoTariff;
  }
  return row;
}

// A ツーカー plan: carried by the ツーカー companies and, roaming, by the companies of
// J-フォン(旧デジタルツーカー); never by a company of J-フォン(旧デジタルホン).
constexpr TariffRow tukaPlan(const TariffRecord& record) {
  TariffRow row = onCompanies(TukaTokyo, JphoneKyushu, record);
  for (CompanyId serving = JphoneTokyo; serving <= JphoneKansai; ++serving) {
    row[serving - TukaTokyo] = NoTariff;
  }
  return row;
}

// A J-フォン(旧デジタルホン) plan: carried by its own companies and, roaming, by the companies
// of J-フォン(旧デジタルツーカー); never by a ツーカー company.
constexpr TariffRow jphoneDigitalPhonePlan(const TariffRecord& record) {
  return onCompanies(JphoneTokyo, JphoneKyushu, record);
}

// A tariff that any of the twelve companies may carry, as for the plans of
// J-フォン(旧デジタルツーカー), whose subscribers roam on both other groups.
constexpr TariffRow everyCompany(const TariffRecord& record) {
  return onCompanies(TukaTokyo, JphoneKyushu, record);
}

constexpr int Default = DefaultRateTable;
constexpr std::int16_t End = -1;
constexpr RateRow Absent = {-1.0f, -1.0f, -1.0f, -1.0f};
constexpr RateTable DefaultTable = {Absent, Absent, Absent, Absent, Absent, Absent};

// Plans by company: {name, basic monthly charge, included call charges, tariff row}. The
// ベ of しゃベローホットプラン is katakana; the ツーカーセルラー東海 names use ASCII blanks,
// parentheses and ampersand.
// clang-format off
constexpr CompanyPlanBlock PlanBlocks[CompanyColumnCount] = {
    // 18 ツーカーセルラー東京
    planBlock({
        /* 0 */ {"ファーストプラン", 1990, 0, 66},
        /* 1 */ {"ビジネスプラン", 4500, 0, 0},
        /* 2 */ {"ファミリープラン", 3500, 0, 1},
        /* 3 */ {"エグゼクティブプラン", 6400, 0, 3},
        /* 4 */ {"しゃべロープラン", 3800, 1400, 4},
        /* 5 */ {"しゃべロービッグプラン", 5700, 3000, 5},
        /* 6 */ {"しゃベローホットプラン", 4400, 2400, 47},
        /* 7 */ {"しゃべらナイトプラン", 4700, 2000, 6},
        /* 8 */ {"しゃべローワイドプラン", 9900, 7900, 67},
    }),
    // 19 ツーカーセルラー東海
    planBlock({
        /* 0 */ {"標準プラン", 4500, 0, 0},
        /* 1 */ {"おてがるプラン", 3500, 0, 1},
        /* 2 */ {"スーパービジネスプラン", 6000, 0, 11},
        /* 3 */ {"ライト (フリートークタイプ)", 3800, 1450, 8},
        /* 4 */ {"ミドル (フリートークタイプ)", 5600, 2500, 9},
        /* 5 */ {"スーパー (フリートークタイプ)", 7400, 3600, 10},
        /* 6 */ {"ナイト&ホリデー ライト (フリートークタイプ)", 4200, 1500, 48},
        /* 7 */ {"ナイト&ホリデー ミドル (フリートークタイプ)", 5600, 2500, 7},
        /* 8 */ {"フリートークプチ", 1800, 400, 68},
        /* 9 */ {"ツーカイプラン", 2200, 0, 42},
    }),
    // 20 ツーカーホン関西
    planBlock({
        /* 0 */ {"標準プラン", 4500, 0, 0},
        /* 1 */ {"おてがるプラン", 3500, 0, 1},
        /* 2 */ {"もっとおてがるプラン", 2700, 0, 15},
        /* 3 */ {"フリートークS", 4090, 1400, 12},
        /* 4 */ {"フリートークL", 5600, 2000, 13},
        /* 5 */ {"フリートークスーパー", 7850, 2400, 14},
    }),
    // 21 ジェイフォン東京
    planBlock({
        /* 0 */ {"スタンダードプラン", 4500, 0, 0},
        /* 1 */ {"ローコールプラン", 3500, 0, 1},
        /* 2 */ {"エル・プラン", 2700, 0, 43},
        /* 3 */ {"トークパックライト", 4200, 2000, 16},
        /* 4 */ {"トークパックバリュー", 6500, 3600, 17},
        /* 5 */ {"トークパックゴールド", 9200, 6240, 18},
        /* 6 */ {"ビジネスパックライト", 4200, 2250, 65},
        /* 7 */ {"ビジネスパックバリュー", 6500, 4680, 49},
        /* 8 */ {"ビジネスパックゴールド", 9200, 7200, 50},
    }),
    // 22 ジェイフォン東海
    planBlock({
        /* 0 */ {"スタンダードプラン", 4500, 0, 0},
        /* 1 */ {"ローコールプラン", 3500, 0, 1},
        /* 2 */ {"ハイロー", 2200, 0, 22},
        /* 3 */ {"トークパック45", 3800, 1575, 19},
        /* 4 */ {"トークパック110", 5600, 2750, 20},
        /* 5 */ {"トークパック270", 9200, 5400, 21},
        /* 6 */ {"トークパック540", 14500, 8100, 51},
        /* 7 */ {"オフタイムパック", 4900, 1800, 63},
        /* 8 */ {"デイタイムパック", 6900, 2700, 64},
    }),
    // 23 ジェイフォン関西
    planBlock({
        /* 0 */ {"スタンダードプラン", 4400, 0, 0},
        /* 1 */ {"ローコールプラン", 3400, 0, 1},
        /* 2 */ {"エル・プラン", 2700, 0, 25},
        /* 3 */ {"ビジネスプラン", 4600, 0, 23},
        /* 4 */ {"トークパックS", 3900, 1400, 44},
        /* 5 */ {"トークパックL", 7300, 2400, 45},
        /* 6 */ {"こしゃべりプラン", 3200, 1800, 24},
    }),
    // 24 ジェイフォン北海道
    planBlock({
        /* 0 */ {"ハイコールプラン", 4300, 0, 0},
        /* 1 */ {"ローコールプラン", 3300, 0, 1},
        /* 2 */ {"リミットプラン", 3500, 0, 1},
        /* 3 */ {"スーパーローコールプラン", 2400, 0, 52},
        /* 4 */ {"しゃべろーパック「もっともっと1」", 3800, 1600, 26},
        /* 5 */ {"しゃべろーパック「もっともっと2」", 5600, 3000, 27},
        /* 6 */ {"しゃべろーパック「もっともっと3」", 7400, 3000, 28},
        /* 7 */ {"しゃべろーパック「もっともっと4」", 13000, 10000, 28},
    }),
    // 25 ジェイフォン東北
    planBlock({
        /* 0 */ {"ハイコールプラン", 4400, 0, 0},
        /* 1 */ {"ローコールプラン", 3400, 0, 1},
        /* 2 */ {"リミットプラン", 3600, 0, 1},
        /* 3 */ {"スーパーローコール「しっかり者プラン」", 2700, 0, 53},
        /* 4 */ {"まるごトークL", 3900, 1400, 29},
        /* 5 */ {"まるごトークH", 5800, 3000, 30},
        /* 6 */ {"まるごトークスーパー", 9400, 6000, 31},
        /* 7 */ {"スーパーハイコールプラン", 6800, 0, 62},
    }),
    // 26 ジェイフォン北陸
    planBlock({
        /* 0 */ {"ハイコールプラン", 4300, 0, 0},
        /* 1 */ {"ローコールプラン", 3400, 0, 1},
        /* 2 */ {"リミットプラン", 3600, 0, 1},
        /* 3 */ {"スーパーローコールプラン", 2600, 0, 54},
        /* 4 */ {"フリーパックL", 6100, 0, 33},
        /* 5 */ {"フリーパックH", 3800, 1500, 34},
        /* 6 */ {"スーパーハイコールプラン", 5600, 2500, 32},
    }),
    // 27 ジェイフォン中国
    planBlock({
        /* 0 */ {"ハイコールプラン", 4300, 0, 0},
        /* 1 */ {"ローコールプラン", 3300, 0, 1},
        /* 2 */ {"リミットプラン", 3500, 0, 1},
        /* 3 */ {"スーパーローコールプラン「まっtel話」", 2500, 0, 56},
        /* 4 */ {"ついtel話40", 3700, 1600, 36},
        /* 5 */ {"ついtel話100", 5600, 3000, 37},
        /* 6 */ {"ついtel話250", 9900, 5000, 55},
        /* 7 */ {"スーパーハイコールプラン「オール20」", 6500, 0, 35},
    }),
    // 28 ジェイフォン四国
    planBlock({
        /* 0 */ {"ハイコールプラン", 4300, 0, 0},
        /* 1 */ {"ローコールプラン", 3300, 0, 1},
        /* 2 */ {"リミットプラン", 3500, 0, 1},
        /* 3 */ {"スーパーローコールプラン「まっtel話」", 2500, 0, 57},
        /* 4 */ {"ついtel話40", 3700, 1600, 38},
        /* 5 */ {"ついtel話100", 5700, 3000, 39},
    }),
    // 29 ジェイフォン九州
    planBlock({
        /* 0 */ {"ハイコールプラン", 4400, 0, 0},
        /* 1 */ {"ローコールプラン", 3400, 0, 1},
        /* 2 */ {"リミットプラン", 3600, 0, 1},
        /* 3 */ {"エフプラン", 2700, 0, 61},
        /* 4 */ {"ついtel40", 3800, 1600, 40},
        /* 5 */ {"ついtel100", 5700, 3000, 58},
        /* 6 */ {"ついtelアフター5", 10000, 5000, 59},
        /* 7 */ {"スーパービジネスプラン", 5800, 0, 60},
    }),
};

// The tariff of every plan in the area of each serving company: one row per tariff, headed by
// the plans that name it. A row whose record is the same wherever the plan can be carried is
// written once, through the helper that says where that is (see above); other rows list
// their records company by company, with NoTariff where the company's group never carries
// the plan. Records: {table format, routine, rate table, {P0, P1, P2, P3}}.
constexpr TariffRow TariffRows[TariffRowCount] = {
    // 0: the standard plans: ビジネスプラン of ツーカーセルラー東京, 標準プラン of
    //     ツーカーセルラー東海 and ツーカーホン関西, スタンダードプラン of the
    //     J-フォン(旧デジタルホン) companies, ハイコールプラン of the J-フォン(旧デジタルツーカー)
    //     companies
    /*  0 */ {{
        /* ツーカーセルラー東京 */ {0, RoutineUnitsFromRates, 0, {10, 10, 10, 10}},
        /* ツーカーセルラー東海 */ {0, RoutineUnitsFromRates, 1, {10, 10, 10, 10}},
        /* ツーカーホン関西 */ {0, RoutineUnitsFromRates, 2, {10, 10, 10, 10}},
        /* ジェイフォン東京 */ {0, RoutineUnitsFromRates, 3, {10, 10, 10, 10}},
        /* ジェイフォン東海 */ {0, RoutineUnitsFromRates, 4, {10, 10, 10, 10}},
        /* ジェイフォン関西 */ {0, RoutineUnitsFromRates, 5, {10, 10, 10, 10}},
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 6, {10, 10, 10, 10}},
        /* ジェイフォン東北 */ {0, RoutineUnitsFromRates, 7, {10, 10, 10, 10}},
        /* ジェイフォン北陸 */ {0, RoutineUnitsFromRates, 8, {10, 10, 10, 10}},
        /* ジェイフォン中国 */ {0, RoutineUnitsFromRates, 9, {10, 10, 10, 10}},
        /* ジェイフォン四国 */ {0, RoutineUnitsFromRates, 10, {10, 10, 10, 10}},
        /* ジェイフォン九州 */ {0, RoutineUnitsFromRates, 11, {10, 10, 10, 10}},
    }},
    // 1: the low-call plans: ファミリープラン of ツーカーセルラー東京, おてがるプラン of
    //     ツーカーセルラー東海 and ツーカーホン関西, ローコールプラン of the J-フォン companies,
    //     and リミットプラン of the J-フォン(旧デジタルツーカー) companies
    /*  1 */ {{
        /* ツーカーセルラー東京 */ {0, RoutineUnitsFromRates, 0, {14, 14, 14, 14}},
        /* ツーカーセルラー東海 */ {0, RoutineUnitsFromRates, 1, {14, 14, 14, 14}},
        /* ツーカーホン関西 */ {0, RoutineUnitsFromRates, 2, {14, 10, 10, 10}},
        /* ジェイフォン東京 */ {0, RoutineUnitsFromRates, 3, {14, 14, 14, 14}},
        /* ジェイフォン東海 */ {0, RoutineUnitsFromRates, 4, {14, 14, 14, 14}},
        /* ジェイフォン関西 */ {0, RoutineUnitsFromRates, 5, {14, 10, 10, 10}},
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 12, {10, 10, 10, 10}},
        /* ジェイフォン東北 */ {0, RoutineUnitsFromRates, 7, {14, 10, 10, 10}},
        /* ジェイフォン北陸 */ {0, RoutineUnitsFromRates, 14, {10, 10, 10, 10}},
        /* ジェイフォン中国 */ {0, RoutineUnitsFromRates, 15, {10, 10, 10, 10}},
        /* ジェイフォン四国 */ {0, RoutineUnitsFromRates, 10, {14, 10, 10, 10}},
        /* ジェイフォン九州 */ {0, RoutineUnitsFromRates, 17, {10, 10, 10, 10}},
    }},
    // 2: named by no plan
    /*  2 */ {{
        /* ツーカーセルラー東京 */ {0, RoutineUnitsFromRates, 0, {30, 30, 30, 30}},
        /* ツーカーセルラー東海 */ {0, RoutineUnitsFromRates, 1, {30, 30, 30, 30}},
        /* ツーカーホン関西 */ {2, RoutinePerHalfMinute, Default, {60, 20, 20, 20}},
        /* ジェイフォン東京 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン東海 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン関西 */ {0, RoutineUnitsFromRates, 5, {40, 40, 40, 40}},
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 19, {10, 10, 10, 10}},
        /* ジェイフォン東北 */ {0, RoutinePricesFromRates, 20, {30, 30, 60, 60}},
        /* ジェイフォン北陸 */ {0, RoutinePricesFromRates, 21, {30, 30, 30, 30}},
        /* ジェイフォン中国 */ {1, RoutineUnitsFromRates, 22, {10, 10, 10, 10}},
        /* ジェイフォン四国 */ {1, RoutineUnitsFromRates, 23, {30, 30, 30, 30}},
        /* ジェイフォン九州 */ {0, RoutineFlatRate, Default, {10, 6, -1, -1}},
    }},
    // 3: ツーカーセルラー東京 エグゼクティブプラン
    /*  3 */ tukaPlan({0, RoutineFlatRate, Default, {20, 60, -1, -1}}),
    // 4: ツーカーセルラー東京 しゃべロープラン
    /*  4 */ tukaPlan({3, RoutinePerHalfMinute, Default, {20, 20, 17, 17}}),
    // 5: ツーカーセルラー東京 しゃべロービッグプラン
    /*  5 */ tukaPlan({7, RoutinePerHalfMinute, Default, {15, 7, 15, 15}}),
    // 6: ツーカーセルラー東京 しゃべらナイトプラン
    /*  6 */ tukaPlan({4, RoutineStepped, Default, {-1, -1, -1, -1}}),
    // 7: ツーカーセルラー東海 ナイト&ホリデー ミドル (フリートークタイプ)
    /*  7 */ tukaPlan({0, RoutinePerMinute, Default, {35, 15, 15, 15}}),
    // 8: ツーカーセルラー東海 ライト (フリートークタイプ)
    /*  8 */ tukaPlan({0, RoutinePerMinuteTenYenShort, Default, {35, 35, 35, 35}}),
    // 9: ツーカーセルラー東海 ミドル (フリートークタイプ)
    /*  9 */ tukaPlan({0, RoutinePerMinuteTenYenShort, Default, {25, 25, 25, 25}}),
    // 10: ツーカーセルラー東海 スーパー (フリートークタイプ)
    /* 10 */ tukaPlan({0, RoutinePerMinuteTenYenShort, Default, {20, 20, 20, 20}}),
    // 11: ツーカーセルラー東海 スーパービジネスプラン
    /* 11 */ tukaPlan({0, RoutinePerMinuteTenYenShort, Default, {15, 15, 15, 15}}),
    // 12: ツーカーホン関西 フリートークS
    /* 12 */ tukaPlan({0, RoutinePerMinute, Default, {40, 40, 40, 40}}),
    // 13: ツーカーホン関西 フリートークL
    /* 13 */ tukaPlan({6, RoutinePerMinute, Default, {40, 20, 20, 20}}),
    // 14: ツーカーホン関西 フリートークスーパー
    /* 14 */ tukaPlan({0, RoutinePerMinute, Default, {20, 20, 20, 20}}),
    // 15: ツーカーホン関西 もっとおてがるプラン
    /* 15 */ {{
        /* ツーカーセルラー東京 */ {0, RoutineUnitsFromRates, 0, {40, 40, 40, 40}},
        /* ツーカーセルラー東海 */ {0, RoutineUnitsFromRates, 1, {40, 40, 40, 40}},
        /* ツーカーホン関西 */ {0, RoutineUnitsFromRates, 2, {40, 40, 40, 40}},
        /* ジェイフォン東京 */ NoTariff,
        /* ジェイフォン東海 */ NoTariff,
        /* ジェイフォン関西 */ NoTariff,
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 6, {30, 30, 30, 30}},
        /* ジェイフォン東北 */ {0, RoutineUnitsFromRates, 7, {30, 30, 30, 30}},
        /* ジェイフォン北陸 */ {0, RoutineUnitsFromRates, 8, {30, 30, 30, 30}},
        /* ジェイフォン中国 */ {0, RoutineUnitsFromRates, 9, {30, 30, 30, 30}},
        /* ジェイフォン四国 */ {0, RoutineUnitsFromRates, 10, {30, 30, 30, 30}},
        /* ジェイフォン九州 */ {0, RoutineUnitsFromRates, 11, {30, 30, 30, 30}},
    }},
    // 16: ジェイフォン東京 トークパックライト
    /* 16 */ jphoneDigitalPhonePlan({0, RoutinePerHalfMinute, Default, {20, 20, 20, 20}}),
    // 17: ジェイフォン東京 トークパックバリュー
    /* 17 */ jphoneDigitalPhonePlan({0, RoutinePerHalfMinute, Default, {15, 15, 15, 15}}),
    // 18: ジェイフォン東京 トークパックゴールド
    /* 18 */ jphoneDigitalPhonePlan({0, RoutinePerHalfMinute, Default, {13, 13, 13, 13}}),
    // 19: ジェイフォン東海 トークパック45
    /* 19 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {35, 35, 35, 35}}),
    // 20: ジェイフォン東海 トークパック110
    /* 20 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {25, 25, 25, 25}}),
    // 21: ジェイフォン東海 トークパック270
    /* 21 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {20, 20, 20, 20}}),
    // 22: ジェイフォン東海 ハイロー
    /* 22 */ {{
        /* ツーカーセルラー東京 */ NoTariff,
        /* ツーカーセルラー東海 */ NoTariff,
        /* ツーカーホン関西 */ NoTariff,
        /* ジェイフォン東京 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン東海 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン関西 */ {0, RoutineUnitsFromRates, 5, {40, 40, 40, 40}},
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 6, {30, 30, 30, 30}},
        /* ジェイフォン東北 */ {0, RoutineUnitsFromRates, 7, {30, 30, 30, 30}},
        /* ジェイフォン北陸 */ {0, RoutineUnitsFromRates, 8, {30, 30, 30, 30}},
        /* ジェイフォン中国 */ {0, RoutineUnitsFromRates, 9, {30, 30, 30, 30}},
        /* ジェイフォン四国 */ {0, RoutineUnitsFromRates, 10, {30, 30, 30, 30}},
        /* ジェイフォン九州 */ {0, RoutineUnitsFromRates, 11, {30, 30, 30, 30}},
    }},
    // 23: ジェイフォン関西 ビジネスプラン
    /* 23 */ jphoneDigitalPhonePlan({0, RoutinePricesFromRates, 24, {60, 60, 60, 60}}),
    // 24: ジェイフォン関西 こしゃべりプラン
    /* 24 */ {{  // the same records as row 22
        /* ツーカーセルラー東京 */ NoTariff,
        /* ツーカーセルラー東海 */ NoTariff,
        /* ツーカーホン関西 */ NoTariff,
        /* ジェイフォン東京 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン東海 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン関西 */ {0, RoutineUnitsFromRates, 5, {40, 40, 40, 40}},
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 6, {30, 30, 30, 30}},
        /* ジェイフォン東北 */ {0, RoutineUnitsFromRates, 7, {30, 30, 30, 30}},
        /* ジェイフォン北陸 */ {0, RoutineUnitsFromRates, 8, {30, 30, 30, 30}},
        /* ジェイフォン中国 */ {0, RoutineUnitsFromRates, 9, {30, 30, 30, 30}},
        /* ジェイフォン四国 */ {0, RoutineUnitsFromRates, 10, {30, 30, 30, 30}},
        /* ジェイフォン九州 */ {0, RoutineUnitsFromRates, 11, {30, 30, 30, 30}},
    }},
    // 25: ジェイフォン関西 エル・プラン
    /* 25 */ jphoneDigitalPhonePlan({1, RoutinePricesFromRates, 25, {60, 60, 60, 60}}),
    // 26: ジェイフォン北海道 しゃべろーパック「もっともっと1」
    /* 26 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {40, 40, 40, 40}}),
    // 27: ジェイフォン北海道 しゃべろーパック「もっともっと2」
    /* 27 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {30, 30, 30, 30}}),
    // 28: ジェイフォン北海道 しゃべろーパック「もっともっと3」; ジェイフォン北海道
    //     しゃべろーパック「もっともっと4」
    /* 28 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {20, 20, 20, 20}}),
    // 29: ジェイフォン東北 まるごトークL
    /* 29 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {40, 40, 40, 40}}),  // the same records as row 26
    // 30: ジェイフォン東北 まるごトークH
    /* 30 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {30, 30, 30, 30}}),  // the same records as row 27
    // 31: ジェイフォン東北 まるごトークスーパー
    /* 31 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {25, 25, 25, 25}}),
    // 32: ジェイフォン北陸 スーパーハイコールプラン
    /* 32 */ everyCompany({0, RoutineUnitsFromRates, 26, {10, 10, 10, 10}}),
    // 33: ジェイフォン北陸 フリーパックL
    /* 33 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {35, 35, 35, 35}}),
    // 34: ジェイフォン北陸 フリーパックH
    /* 34 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {25, 25, 25, 25}}),  // the same records as row 31
    // 35: ジェイフォン中国 スーパーハイコールプラン「オール20」
    /* 35 */ everyCompany({0, RoutinePricesFromRates, 27, {60, 60, 60, 60}}),
    // 36: ジェイフォン中国 ついtel話40
    /* 36 */ everyCompany({0, RoutinePricesFromRates, 29, {60, 60, 60, 60}}),
    // 37: ジェイフォン中国 ついtel話100
    /* 37 */ everyCompany({0, RoutinePricesFromRates, 30, {60, 60, 60, 60}}),
    // 38: ジェイフォン四国 ついtel話40
    /* 38 */ everyCompany({0, RoutineFortyYenMinute, 10, {14, 10, 10, 10}}),
    // 39: ジェイフォン四国 ついtel話100
    /* 39 */ everyCompany({0, RoutineThirtyYenMinute, 10, {10, 10, 10, 10}}),
    // 40: ジェイフォン九州 ついtel40
    /* 40 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {40, 40, 40, 40}}),  // the same records as row 26
    // 41: named by no plan
    /* 41 */ everyCompany({0, RoutineUnitsFromRates, 28, {10, 10, 10, 10}}),
    // 42: ツーカーセルラー東海 ツーカイプラン
    /* 42 */ {{  // the same records as row 15
        /* ツーカーセルラー東京 */ {0, RoutineUnitsFromRates, 0, {40, 40, 40, 40}},
        /* ツーカーセルラー東海 */ {0, RoutineUnitsFromRates, 1, {40, 40, 40, 40}},
        /* ツーカーホン関西 */ {0, RoutineUnitsFromRates, 2, {40, 40, 40, 40}},
        /* ジェイフォン東京 */ NoTariff,
        /* ジェイフォン東海 */ NoTariff,
        /* ジェイフォン関西 */ NoTariff,
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 6, {30, 30, 30, 30}},
        /* ジェイフォン東北 */ {0, RoutineUnitsFromRates, 7, {30, 30, 30, 30}},
        /* ジェイフォン北陸 */ {0, RoutineUnitsFromRates, 8, {30, 30, 30, 30}},
        /* ジェイフォン中国 */ {0, RoutineUnitsFromRates, 9, {30, 30, 30, 30}},
        /* ジェイフォン四国 */ {0, RoutineUnitsFromRates, 10, {30, 30, 30, 30}},
        /* ジェイフォン九州 */ {0, RoutineUnitsFromRates, 11, {30, 30, 30, 30}},
    }},
    // 43: ジェイフォン東京 エル・プラン
    /* 43 */ jphoneDigitalPhonePlan({1, RoutinePerMinute, Default, {110, 50, 30, 30}}),
    // 44: ジェイフォン関西 トークパックS
    /* 44 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {40, 40, 40, 40}}),
    // 45: ジェイフォン関西 トークパックL
    /* 45 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {20, 20, 20, 20}}),  // the same records as row 21
    // 46: named by no plan
    /* 46 */ everyCompany(NoTariff),
    // 47: ツーカーセルラー東京 しゃベローホットプラン
    /* 47 */ tukaPlan({0, RoutinePerHalfMinute, Default, {20, 20, 20, 20}}),
    // 48: ツーカーセルラー東海 ナイト&ホリデー ライト (フリートークタイプ)
    /* 48 */ tukaPlan({0, RoutinePerMinute, Default, {40, 25, 25, 25}}),
    // 49: ジェイフォン東京 ビジネスパックバリュー
    /* 49 */ jphoneDigitalPhonePlan({8, RoutinePerHalfMinute, Default, {13, 13, 13, 26}}),
    // 50: ジェイフォン東京 ビジネスパックゴールド
    /* 50 */ jphoneDigitalPhonePlan({8, RoutinePerHalfMinute, Default, {10, 10, 10, 20}}),
    // 51: ジェイフォン東海 トークパック540
    /* 51 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {15, 15, 15, 15}}),
    // 52: ジェイフォン北海道 スーパーローコールプラン
    /* 52 */ {{  // the same records as row 2
        /* ツーカーセルラー東京 */ {0, RoutineUnitsFromRates, 0, {30, 30, 30, 30}},
        /* ツーカーセルラー東海 */ {0, RoutineUnitsFromRates, 1, {30, 30, 30, 30}},
        /* ツーカーホン関西 */ {2, RoutinePerHalfMinute, Default, {60, 20, 20, 20}},
        /* ジェイフォン東京 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン東海 */ {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}},
        /* ジェイフォン関西 */ {0, RoutineUnitsFromRates, 5, {40, 40, 40, 40}},
        /* ジェイフォン北海道 */ {0, RoutineUnitsFromRates, 19, {10, 10, 10, 10}},
        /* ジェイフォン東北 */ {0, RoutinePricesFromRates, 20, {30, 30, 60, 60}},
        /* ジェイフォン北陸 */ {0, RoutinePricesFromRates, 21, {30, 30, 30, 30}},
        /* ジェイフォン中国 */ {1, RoutineUnitsFromRates, 22, {10, 10, 10, 10}},
        /* ジェイフォン四国 */ {1, RoutineUnitsFromRates, 23, {30, 30, 30, 30}},
        /* ジェイフォン九州 */ {0, RoutineFlatRate, Default, {10, 6, -1, -1}},
    }},
    // 53: ジェイフォン東北 スーパーローコール「しっかり者プラン」
    /* 53 */ everyCompany({0, RoutinePricesFromRates, 20, {30, 30, 60, 60}}),
    // 54: ジェイフォン北陸 スーパーローコールプラン
    /* 54 */ everyCompany({0, RoutinePricesFromRates, 21, {30, 30, 30, 30}}),
    // 55: ジェイフォン中国 ついtel話250
    /* 55 */ everyCompany({0, RoutinePricesFromRates, 31, {60, 60, 60, 60}}),
    // 56: ジェイフォン中国 スーパーローコールプラン「まっtel話」
    /* 56 */ everyCompany({1, RoutineUnitsFromRates, 22, {10, 10, 10, 10}}),
    // 57: ジェイフォン四国 スーパーローコールプラン「まっtel話」
    /* 57 */ everyCompany({1, RoutineUnitsFromRates, 23, {30, 30, 30, 30}}),
    // 58: ジェイフォン九州 ついtel100
    /* 58 */ everyCompany({0, RoutinePerMinuteTenYenShort, Default, {30, 30, 30, 30}}),  // the same records as row 27
    // 59: ジェイフォン九州 ついtelアフター5
    /* 59 */ everyCompany({1, RoutinePerMinuteTenYenShort, Default, {20, 15, 15, 15}}),
    // 60: ジェイフォン九州 スーパービジネスプラン
    /* 60 */ everyCompany({0, RoutineFlatRate, Default, {10, 33, -1, -1}}),
    // 61: ジェイフォン九州 エフプラン
    /* 61 */ everyCompany({0, RoutineFlatRate, Default, {10, 6, -1, -1}}),
    // 62: ジェイフォン東北 スーパーハイコールプラン
    /* 62 */ everyCompany({0, RoutinePerMinute, Default, {15, 25, 25, 25}}),
    // 63: ジェイフォン東海 オフタイムパック
    /* 63 */ jphoneDigitalPhonePlan({0, RoutinePerMinuteTenYenShort, Default, {40, 15, 15, 15}}),
    // 64: ジェイフォン東海 デイタイムパック
    /* 64 */ jphoneDigitalPhonePlan({9, RoutinePerMinuteTenYenShort, Default, {15, 15, 15, 25}}),
    // 65: ジェイフォン東京 ビジネスパックライト
    /* 65 */ jphoneDigitalPhonePlan({8, RoutinePerHalfMinute, Default, {15, 15, 15, 30}}),
    // 66: ツーカーセルラー東京 ファーストプラン
    /* 66 */ tukaPlan({1, RoutinePerMinute, Default, {120, 60, 40, 40}}),
    // 67: ツーカーセルラー東京 しゃべローワイドプラン
    /* 67 */ tukaPlan({0, RoutinePerHalfMinute, Default, {10, 10, 10, 10}}),
    // 68: ツーカーセルラー東海 フリートークプチ
    /* 68 */ tukaPlan({0, RoutinePerHalfMinuteTenYenShort, Default, {30, 30, 30, 30}}),
};

// Rate rows by the kind of call they price: unit lengths in seconds or prices in yen, as the
// routine reads them; Absent where a table has no such row. Each table is headed by the
// companies whose records name it for some plan.
constexpr RateTable RateTables[RateTableCount] = {
    // 0: ツーカーセルラー東京
    {{
        {20, 30.5, 31.5, 42.5},   // same prefecture
        {16.5, 25, 30, 37.5},     // near
        {12.5, 20, 20.5, 30},     // far
        {16.5, 26.5, 30, 40},     // same-group mobile
        {15, 23.5, 26, 35},       // other mobile
        {13, 20, 20, 20},         // PHS
    }},
    // 1: ツーカーセルラー東海
    {{
        Absent,                   // same prefecture
        {19.5, 31, 35, 48},       // near
        {13, 21, 23, 32},         // far
        {17, 29, 30.5, 42},       // same-group mobile
        {16.5, 29, 29, 41},       // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 2: ツーカーホン関西
    {{
        Absent,                   // same prefecture
        {20, 32.5, 36.5, 50},     // near
        {12.5, 20, 22.5, 31.5},   // far
        {18, 29, 32.5, 45},       // same-group mobile
        {16, 26.5, 29, 40},       // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 3: ジェイフォン東京
    {{
        {20, 30.5, 31.5, 42.5},   // same prefecture
        {16.5, 25, 30, 37.5},     // near
        {12.5, 20, 20.5, 30},     // far
        {16.5, 26.5, 30, 40},     // same-group mobile
        {15, 23.5, 26, 35},       // other mobile
        {13, 20, 20, 20},         // PHS
    }},
    // 4: ジェイフォン東海
    {{
        {19.5, 31, 35, 48},       // same prefecture
        {17.5, 31, 31, 44},       // near
        {13, 21, 23, 32},         // far
        {17, 29, 30.5, 42},       // same-group mobile
        {16.5, 29, 29, 41},       // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 5: ジェイフォン関西
    {{
        Absent,                   // same prefecture
        {20, 32.5, 36.5, 50},     // near
        {12.5, 20, 22.5, 31.5},   // far
        {18, 29, 32.5, 45},       // same-group mobile
        {16, 26.5, 29, 40},       // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 6: ジェイフォン北海道
    {{
        Absent,                   // same prefecture
        {16.5, 26, 29, 40},       // near
        {13.5, 20, 22.5, 31.5},   // far
        Absent,                   // same-group mobile
        {15.5, 24, 26.5, 36.5},   // other mobile
        {12.5, 19.5, 19.5, 19.5}, // PHS
    }},
    // 7: ジェイフォン東北
    {{
        Absent,                   // same prefecture
        {19, 30.5, 34.5, 47.5},   // near
        {16.5, 26.5, 30, 41.5},   // far
        {16.5, 27, 30, 41.5},     // same-group mobile
        {16, 26.5, 29, 40},       // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 8: ジェイフォン北陸
    {{
        Absent,                   // same prefecture
        {20.5, 32.5, 36.5, 50},   // near
        {13, 20, 22.5, 31.5},     // far
        {19, 30.5, 33, 45},       // same-group mobile
        {18, 30, 32.5, 44},       // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 9: ジェイフォン中国
    {{
        Absent,                   // same prefecture
        {20, 30.5, 34.5, 47.5},   // near
        {13, 20, 22.5, 31.5},     // far
        {17.5, 27.5, 31, 42.5},   // same-group mobile
        {16.5, 27, 29.5, 40.5},   // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 10: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                   // same prefecture
        {20.5, 33, 37, 50.5},     // near
        {13, 20.5, 23, 32},       // far
        {18, 29.5, 32.5, 44.5},   // same-group mobile
        {17.5, 29, 31.5, 43},     // other mobile
        {13, 21, 21, 21},         // PHS
    }},
    // 11: ジェイフォン九州
    {{
        Absent,                   // same prefecture
        {18.5, 30.5, 33, 45.5},   // near
        {11.5, 19, 20.5, 28.5},   // far
        {18.5, 29, 32.5, 45},     // same-group mobile
        {17, 28.5, 31, 42.5},     // other mobile
        {12.5, 20, 20, 20},       // PHS
    }},
    // 12: ジェイフォン北海道
    {{
        Absent,                   // same prefecture
        {12, 26, 29, 40},         // near
        {9.5, 20, 22.5, 31.5},    // far
        Absent,                   // same-group mobile
        {12, 24, 26.5, 36.5},     // other mobile
        {9, 19.5, 19.5, 19.5},    // PHS
    }},
    // 13: named by no plan
    {{
        Absent,                   // same prefecture
        Absent,                   // near
        Absent,                   // far
        Absent,                   // same-group mobile
        Absent,                   // other mobile
        Absent,                   // PHS
    }},
    // 14: ジェイフォン北陸
    {{
        Absent,                   // same prefecture
        {15, 32.5, 36.5, 50},     // near
        {9.5, 20, 22.5, 31.5},    // far
        {13, 30.5, 33, 45},       // same-group mobile
        {12, 30, 32.5, 44},       // other mobile
        {9.5, 21, 21, 21},        // PHS
    }},
    // 15: ジェイフォン中国
    {{
        Absent,                   // same prefecture
        {14, 30.5, 34.5, 47.5},   // near
        {9, 20, 22.5, 31.5},      // far
        {13, 27.5, 31, 42.5},     // same-group mobile
        {12, 27, 29.5, 40.5},     // other mobile
        {9.5, 21, 21, 21},        // PHS
    }},
    // 16: named by no plan
    {{
        Absent,                   // same prefecture
        Absent,                   // near
        Absent,                   // far
        Absent,                   // same-group mobile
        Absent,                   // other mobile
        Absent,                   // PHS
    }},
    // 17: ジェイフォン九州
    {{
        Absent,                   // same prefecture
        {13, 30.5, 33, 45.5},     // near
        {8.5, 19, 20.5, 28.5},    // far
        {13, 29, 32.5, 45},       // same-group mobile
        {12, 28.5, 31, 42.5},     // other mobile
        {9, 20, 20, 20},          // PHS
    }},
    // 18: ジェイフォン東京, ジェイフォン東海
    {{
        Absent,                   // same prefecture
        {30, 60, 60, 60},         // near
        {30, 60, 60, 60},         // far
        Absent,                   // same-group mobile
        {30, 60, 60, 60},         // other mobile
        {30, 60, 60, 60},         // PHS
    }},
    // 19: ジェイフォン北海道
    {{
        Absent,                   // same prefecture
        {5, 13, 14, 19},          // near
        {4, 9.5, 10.5, 14},       // far
        Absent,                   // same-group mobile
        {5, 12, 13, 18},          // other mobile
        {4, 9.5, 9.5, 9.5},       // PHS
    }},
    // 20: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {50, 50, 50, 50},         // same prefecture
        {50, 50, 50, 50},         // near
        {50, 50, 50, 50},         // far
        {50, 50, 50, 50},         // same-group mobile
        {50, 50, 50, 50},         // other mobile
        {70, 70, 70, 70},         // PHS
    }},
    // 21: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {100, 60, 40, 40},        // same prefecture
        {100, 60, 40, 40},        // near
        {100, 60, 40, 40},        // far
        {100, 60, 40, 40},        // same-group mobile
        {100, 60, 40, 40},        // other mobile
        {140, 100, 80, 80},       // PHS
    }},
    // 22: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                   // same prefecture
        {5, 10, 20, 20},          // near
        {5, 10, 20, 20},          // far
        Absent,                   // same-group mobile
        {5, 10, 20, 20},          // other mobile
        {5, 5, 10, 10},           // PHS
    }},
    // 23: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                   // same prefecture
        {15, 30, 60, 60},         // near
        {15, 30, 60, 60},         // far
        Absent,                   // same-group mobile
        {15, 30, 60, 60},         // other mobile
        {15, 15, 30, 30},         // PHS
    }},
    // 24: ジェイフォン東京, ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道,
    //     ジェイフォン東北, ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {20, 20, 20, 20},         // same prefecture
        {20, 20, 20, 20},         // near
        {20, 20, 20, 20},         // far
        {30, 30, 30, 30},         // same-group mobile
        {30, 30, 30, 30},         // other mobile
        {30, 30, 30, 30},         // PHS
    }},
    // 25: ジェイフォン東京, ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道,
    //     ジェイフォン東北, ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {120, 60, 30, 30},        // same prefecture
        {120, 60, 30, 30},        // near
        {120, 60, 30, 30},        // far
        {120, 60, 30, 30},        // same-group mobile
        {120, 60, 30, 30},        // other mobile
        {180, 90, 45, 45},        // PHS
    }},
    // 26: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        Absent,                   // same prefecture
        {30.5, 32.5, 36.5, 50},   // near
        {18.5, 20, 22.5, 31.5},   // far
        {27, 30.5, 33, 45},       // same-group mobile
        {26, 30, 32.5, 44},       // other mobile
        {18.5, 21, 21, 21},       // PHS
    }},
    // 27: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {20, 20, 20, 20},         // same prefecture
        {20, 20, 20, 20},         // near
        {20, 20, 20, 20},         // far
        {20, 20, 20, 20},         // same-group mobile
        {20, 20, 20, 20},         // other mobile
        {50, 30, 30, 30},         // PHS
    }},
    // 28: named by no plan
    {{
        Absent,                   // same prefecture
        {28.5, 30.5, 33, 45.5},   // near
        {17.5, 19, 20.5, 28.5},   // far
        Absent,                   // same-group mobile
        {26, 28.5, 31, 42.5},     // other mobile
        {18, 20, 20, 20},         // PHS
    }},
    // 29: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {40, 40, 40, 40},         // same prefecture
        {40, 40, 40, 40},         // near
        {40, 40, 40, 40},         // far
        {40, 40, 40, 40},         // same-group mobile
        {40, 40, 40, 40},         // other mobile
        {70, 30, 30, 30},         // PHS
    }},
    // 30: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {30, 30, 30, 30},         // same prefecture
        {30, 30, 30, 30},         // near
        {30, 30, 30, 30},         // far
        {30, 30, 30, 30},         // same-group mobile
        {30, 30, 30, 30},         // other mobile
        {50, 30, 30, 30},         // PHS
    }},
    // 31: ツーカーセルラー東京, ツーカーセルラー東海, ツーカーホン関西, ジェイフォン東京,
    //     ジェイフォン東海, ジェイフォン関西, ジェイフォン北海道, ジェイフォン東北,
    //     ジェイフォン北陸, ジェイフォン中国, ジェイフォン四国, ジェイフォン九州
    {{
        {20, 20, 20, 20},         // same prefecture
        {20, 20, 20, 20},         // near
        {20, 20, 20, 20},         // far
        {20, 20, 20, 20},         // same-group mobile
        {20, 20, 20, 20},         // other mobile
        {50, 30, 30, 30},         // PHS
    }},
};

// The prefectures next to each serving company's area, ended by -1.
constexpr std::int16_t AdjacentPrefectures[CompanyColumnCount][AdjacentSlotCount] = {
    /* ツーカーセルラー東京 */ {Fukushima, Niigata, Toyama, Gifu, Aichi, Shizuoka, End},
    /* ツーカーセルラー東海 */ {Kanagawa, Yamanashi, Nagano, Toyama, Ishikawa, Fukui, Kyoto,
                                Shiga, Nara, Wakayama, End},
    /* ツーカーホン関西 */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima, End},
    /* ジェイフォン東京 */ {Fukushima, Niigata, Toyama, Gifu, Aichi, Shizuoka, End},
    /* ジェイフォン東海 */ {Kanagawa, Yamanashi, Nagano, Toyama, Ishikawa, Fukui, Kyoto,
                            Shiga, Nara, Wakayama, End},
    /* ジェイフォン関西 */ {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima, End},
    /* ジェイフォン北海道 */ {Aomori, End},
    /* ジェイフォン東北 */ {Hokkaido, Ibaraki, Tochigi, Gunma, Nagano, Toyama, End},
    /* ジェイフォン北陸 */ {Gifu, Kyoto, Shiga, Niigata, Nagano, End},
    /* ジェイフォン中国 */ {Hyogo, Kagawa, Ehime, Tokushima, Fukuoka, Oita, End},
    /* ジェイフォン四国 */ {Wakayama, Osaka, Hyogo, Okayama, Hiroshima, Yamaguchi, Oita,
                            Miyazaki, End},
    /* ジェイフォン九州 */ {Yamaguchi, Ehime, End},
};

constexpr std::array<PrefectureSet, CompanyColumnCount> AdjacentSets =
    prefectureSets(AdjacentPrefectures);
// clang-format on

}  // namespace

const CompanyPlanBlock& companyPlanBlock(CompanyId company) {
  return PlanBlocks[company - TukaTokyo];
}

const TariffRecord& tariffRecord(int tariffRow, CompanyId serving) {
  return TariffRows[tariffRow][serving - TukaTokyo];
}

const RateTable& rateTable(int index) {
  return index == DefaultRateTable ? DefaultTable : RateTables[index];
}

PrefectureSet adjacentPrefectures(CompanyId serving) {
  return AdjacentSets[serving - TukaTokyo];
}

}  // namespace tarivo::tuka_jphone

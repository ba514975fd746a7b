// The plans of the Tu-Ka and J-Phone companies as they list them (ツーカーセルラー東京 to
// ジェイフォン九州): one record per plan with its name, monthly charges and tariff, and the
// plan names of each company. Constant data, held in a header so that the plan lists can be
// walked when the program is built, as the checks of the lists' capacities do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/fixed_list.h"
#include "tariff/types.h"

namespace tarivo::tuka_jphone {

// The companies of the three groups, which the tariff records list in order: one column
// per serving company.
constexpr CompanyRange TukaJphoneCompanies = {CompanyId::TukaTokyo, CompanyId::JphoneKyushu};
constexpr int CompanyColumnCount = TukaJphoneCompanies.size();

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

// One plan as a company lists it: its name, its monthly charges and its tariff.
struct PlanRecord {
  const char* name;
  PlanFee fee;
  Tariff tariff;
};

// A company's plans on its only radio system (1.5GHz), in plan-index order.
using PlanRecords = FixedList<PlanRecord, 11>;
static_assert(PlanRecords::capacity() <= MostPlansOfARadioSystem);

// The lists name their tariffs by their enumerators, which stay in a namespace of their own.
namespace listed {
using enum Tariff;

// Plans by company: {name, {basic monthly charge, included call charges}, tariff}. The ベ
// of しゃベローホットプラン is katakana; the ツーカーセルラー東海 names use ASCII blanks,
// parentheses and ampersand.
// clang-format off
inline constexpr PlanRecords Plans[CompanyColumnCount] = {
    // 18 ツーカーセルラー東京
    {
        /* 0 */ {"ファーストプラン", {1990, 0}, TukaTokyoFirst},
        /* 1 */ {"ビジネスプラン", {4500, 0}, Standard},
        /* 2 */ {"ファミリープラン", {3500, 0}, LowCall},
        /* 3 */ {"エグゼクティブプラン", {6400, 0}, TukaTokyoExecutive},
        /* 4 */ {"しゃべロープラン", {3800, 1400}, TukaTokyoShaberoo},
        /* 5 */ {"しゃべロービッグプラン", {5700, 3000}, TukaTokyoShaberooBig},
        /* 6 */ {"しゃベローホットプラン", {4400, 2400}, TukaTokyoShaberooHot},
        /* 7 */ {"しゃべらナイトプラン", {4700, 2000}, TukaTokyoShaberaNight},
        /* 8 */ {"しゃべローワイドプラン", {9900, 7900}, TukaTokyoShaberooWide},
    },
    // 19 ツーカーセルラー東海
    {
        /* 0 */ {"標準プラン", {4500, 0}, Standard},
        /* 1 */ {"おてがるプラン", {3500, 0}, LowCall},
        /* 2 */ {"スーパービジネスプラン", {6000, 0}, TukaTokaiSuperBusiness},
        /* 3 */ {"ライト (フリートークタイプ)", {3800, 1450}, TukaTokaiLight},
        /* 4 */ {"ミドル (フリートークタイプ)", {5600, 2500}, TukaTokaiMiddle},
        /* 5 */ {"スーパー (フリートークタイプ)", {7400, 3600}, TukaTokaiSuper},
        /* 6 */ {"ナイト&ホリデー ライト (フリートークタイプ)", {4200, 1500}, TukaTokaiNightHolidayLight},
        /* 7 */ {"ナイト&ホリデー ミドル (フリートークタイプ)", {5600, 2500}, TukaTokaiNightHolidayMiddle},
        /* 8 */ {"フリートークプチ", {1800, 400}, TukaTokaiFreeTalkPetit},
        /* 9 */ {"ツーカイプラン", {2200, 0}, TukaTokaiTsukai},
    },
    // 20 ツーカーホン関西
    {
        /* 0 */ {"標準プラン", {4500, 0}, Standard},
        /* 1 */ {"おてがるプラン", {3500, 0}, LowCall},
        /* 2 */ {"もっとおてがるプラン", {2700, 0}, TukaKansaiMottoOtegaru},
        /* 3 */ {"フリートークS", {4090, 1400}, TukaKansaiFreeTalkS},
        /* 4 */ {"フリートークL", {5600, 2000}, TukaKansaiFreeTalkL},
        /* 5 */ {"フリートークスーパー", {7850, 2400}, TukaKansaiFreeTalkSuper},
    },
    // 21 ジェイフォン東京
    {
        /* 0 */ {"スタンダードプラン", {4500, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3500, 0}, LowCall},
        /* 2 */ {"エル・プラン", {2700, 0}, JphoneTokyoLPlan},
        /* 3 */ {"トークパックライト", {4200, 2000}, JphoneTokyoTalkPackLight},
        /* 4 */ {"トークパックバリュー", {6500, 3600}, JphoneTokyoTalkPackValue},
        /* 5 */ {"トークパックゴールド", {9200, 6240}, JphoneTokyoTalkPackGold},
        /* 6 */ {"ビジネスパックライト", {4200, 2250}, JphoneTokyoBusinessPackLight},
        /* 7 */ {"ビジネスパックバリュー", {6500, 4680}, JphoneTokyoBusinessPackValue},
        /* 8 */ {"ビジネスパックゴールド", {9200, 7200}, JphoneTokyoBusinessPackGold},
    },
    // 22 ジェイフォン東海
    {
        /* 0 */ {"スタンダードプラン", {4500, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3500, 0}, LowCall},
        /* 2 */ {"ハイロー", {2200, 0}, JphoneTokaiHiLow},
        /* 3 */ {"トークパック45", {3800, 1575}, JphoneTokaiTalkPack45},
        /* 4 */ {"トークパック110", {5600, 2750}, JphoneTokaiTalkPack110},
        /* 5 */ {"トークパック270", {9200, 5400}, JphoneTokaiTalkPack270},
        /* 6 */ {"トークパック540", {14500, 8100}, JphoneTokaiTalkPack540},
        /* 7 */ {"オフタイムパック", {4900, 1800}, JphoneTokaiOffTimePack},
        /* 8 */ {"デイタイムパック", {6900, 2700}, JphoneTokaiDayTimePack},
    },
    // 23 ジェイフォン関西
    {
        /* 0 */ {"スタンダードプラン", {4400, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3400, 0}, LowCall},
        /* 2 */ {"エル・プラン", {2700, 0}, JphoneKansaiLPlan},
        /* 3 */ {"ビジネスプラン", {4600, 0}, JphoneKansaiBusiness},
        /* 4 */ {"トークパックS", {3900, 1400}, JphoneKansaiTalkPackS},
        /* 5 */ {"トークパックL", {7300, 2400}, JphoneKansaiTalkPackL},
        /* 6 */ {"こしゃべりプラン", {3200, 1800}, JphoneKansaiKoshaberi},
    },
    // 24 ジェイフォン北海道
    {
        /* 0 */ {"ハイコールプラン", {4300, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3300, 0}, LowCall},
        /* 2 */ {"リミットプラン", {3500, 0}, LowCall},
        /* 3 */ {"スーパーローコールプラン", {2400, 0}, JphoneHokkaidoSuperLowCall},
        /* 4 */ {"しゃべろーパック「もっともっと1」", {3800, 1600}, JphoneHokkaidoMottoMotto1},
        /* 5 */ {"しゃべろーパック「もっともっと2」", {5600, 3000}, JphoneHokkaidoMottoMotto2},
        /* 6 */ {"しゃべろーパック「もっともっと3」", {7400, 3000}, JphoneHokkaidoMottoMotto3},
        /* 7 */ {"しゃべろーパック「もっともっと4」", {13000, 10000}, JphoneHokkaidoMottoMotto3},
    },
    // 25 ジェイフォン東北
    {
        /* 0 */ {"ハイコールプラン", {4400, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3400, 0}, LowCall},
        /* 2 */ {"リミットプラン", {3600, 0}, LowCall},
        /* 3 */ {"スーパーローコール「しっかり者プラン」", {2700, 0}, JphoneTohokuShikkarimono},
        /* 4 */ {"まるごトークL", {3900, 1400}, JphoneTohokuMarugoTalkL},
        /* 5 */ {"まるごトークH", {5800, 3000}, JphoneTohokuMarugoTalkH},
        /* 6 */ {"まるごトークスーパー", {9400, 6000}, JphoneTohokuMarugoTalkSuper},
        /* 7 */ {"スーパーハイコールプラン", {6800, 0}, JphoneTohokuSuperHighCall},
    },
    // 26 ジェイフォン北陸
    {
        /* 0 */ {"ハイコールプラン", {4300, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3400, 0}, LowCall},
        /* 2 */ {"リミットプラン", {3600, 0}, LowCall},
        /* 3 */ {"スーパーローコールプラン", {2600, 0}, JphoneHokurikuSuperLowCall},
        /* 4 */ {"フリーパックL", {6100, 0}, JphoneHokurikuFreePackL},
        /* 5 */ {"フリーパックH", {3800, 1500}, JphoneHokurikuFreePackH},
        /* 6 */ {"スーパーハイコールプラン", {5600, 2500}, JphoneHokurikuSuperHighCall},
    },
    // 27 ジェイフォン中国
    {
        /* 0 */ {"ハイコールプラン", {4300, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3300, 0}, LowCall},
        /* 2 */ {"リミットプラン", {3500, 0}, LowCall},
        /* 3 */ {"スーパーローコールプラン「まっtel話」", {2500, 0}, JphoneChugokuMattelwa},
        /* 4 */ {"ついtel話40", {3700, 1600}, JphoneChugokuTsuitelwa40},
        /* 5 */ {"ついtel話100", {5600, 3000}, JphoneChugokuTsuitelwa100},
        /* 6 */ {"ついtel話250", {9900, 5000}, JphoneChugokuTsuitelwa250},
        /* 7 */ {"スーパーハイコールプラン「オール20」", {6500, 0}, JphoneChugokuAll20},
    },
    // 28 ジェイフォン四国
    {
        /* 0 */ {"ハイコールプラン", {4300, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3300, 0}, LowCall},
        /* 2 */ {"リミットプラン", {3500, 0}, LowCall},
        /* 3 */ {"スーパーローコールプラン「まっtel話」", {2500, 0}, JphoneShikokuMattelwa},
        /* 4 */ {"ついtel話40", {3700, 1600}, JphoneShikokuTsuitelwa40},
        /* 5 */ {"ついtel話100", {5700, 3000}, JphoneShikokuTsuitelwa100},
    },
    // 29 ジェイフォン九州
    {
        /* 0 */ {"ハイコールプラン", {4400, 0}, Standard},
        /* 1 */ {"ローコールプラン", {3400, 0}, LowCall},
        /* 2 */ {"リミットプラン", {3600, 0}, LowCall},
        /* 3 */ {"エフプラン", {2700, 0}, JphoneKyushuFPlan},
        /* 4 */ {"ついtel40", {3800, 1600}, JphoneKyushuTsuitel40},
        /* 5 */ {"ついtel100", {5700, 3000}, JphoneKyushuTsuitel100},
        /* 6 */ {"ついtelアフター5", {10000, 5000}, JphoneKyushuTsuitelAfter5},
        /* 7 */ {"スーパービジネスプラン", {5800, 0}, JphoneKyushuSuperBusiness},
    },
};
// clang-format on

}  // namespace listed

// The plan names of each company.
using NameList = PlanNameArray<PlanRecords::capacity()>;

inline constexpr std::array<NameList, CompanyColumnCount> PlanNames = [] {
  std::array<NameList, CompanyColumnCount> names = {};
  for (int company = 0; company < CompanyColumnCount; ++company) {
    names[company] = namesOf(listed::Plans[company]);
  }
  return names;
}();

// The plans of a company.
constexpr const PlanRecords& plans(CompanyId company) {
  return listed::Plans[TukaJphoneCompanies.position(company)];
}

// The plan names of a company.
constexpr PlanNameList planList(CompanyId company) {
  return PlanNames[TukaJphoneCompanies.position(company)].list();
}

}  // namespace tarivo::tuka_jphone

// The roaming arrangements of 1999: in each area, the companies of other groups on whose
// networks a subscriber's calls are placed where the subscriber's group has no company.
// Constant data, held in a header so that the lookups of tariff/areas.h can be evaluated
// when the program is built, as the checks of the lists' capacities do. Read them through
// roamingPartners.
#pragma once

#include <cstdint>

#include "base/fixed_list.h"
#include "geography/geography.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// The roaming partners of a subscriber in a prefecture: at most one per other group.
using Partners = FixedList<CompanyId, 2>;

namespace roaming {

// The areas in which the roaming arrangements differ.
enum RoamingArea : std::uint8_t {
  HokkaidoArea,  // 北海道
  TohokuArea,    // 青森県 to 福島県
  NiigataArea,   // 新潟県
  KantoArea,     // 群馬県 to 神奈川県, and 長野県
  HokurikuArea,  // 富山県 to 福井県
  TokaiArea,     // 岐阜県 to 三重県
  KansaiArea,    // 滋賀県 to 兵庫県
  ChugokuArea,   // 鳥取県 to 山口県
  ShikokuArea,   // 香川県 to 高知県
  KyushuArea,    // 福岡県 to 鹿児島県
  OkinawaArea,   // 沖縄県
  RoamingAreaCount
};

// clang-format off
inline constexpr RoamingArea RoamingAreaOf[PrefectureCount] = {
    HokkaidoArea,                                                        // 北海道
    TohokuArea, TohokuArea, TohokuArea, TohokuArea, TohokuArea, TohokuArea,  // 青森県 .. 福島県
    KantoArea, KantoArea, KantoArea, KantoArea,                          // 群馬県 .. 埼玉県
    KantoArea, KantoArea, KantoArea, KantoArea,                          // 千葉県 .. 神奈川県
    NiigataArea,                                                         // 新潟県
    KantoArea,                                                           // 長野県
    HokurikuArea, HokurikuArea, HokurikuArea,                            // 富山県 .. 福井県
    TokaiArea, TokaiArea, TokaiArea, TokaiArea,                          // 岐阜県 .. 三重県
    KansaiArea, KansaiArea, KansaiArea, KansaiArea, KansaiArea, KansaiArea,  // 滋賀県 .. 兵庫県
    ChugokuArea, ChugokuArea, ChugokuArea, ChugokuArea, ChugokuArea,     // 鳥取県 .. 山口県
    ShikokuArea, ShikokuArea, ShikokuArea, ShikokuArea,                  // 香川県 .. 高知県
    KyushuArea, KyushuArea, KyushuArea, KyushuArea,                      // 福岡県 .. 大分県
    KyushuArea, KyushuArea, KyushuArea,                                  // 熊本県 .. 鹿児島県
    OkinawaArea,                                                         // 沖縄県
};

// Who roams where, by the kind of subscriber.
enum Roamer : std::uint8_t {
  CellularRoamer,         // セルラー companies but 沖縄セルラー
  OkinawaCellularRoamer,  // 沖縄セルラー
  IdoRoamer,              // IDO
  TukaJphoneRoamer,       // ツーカー and J-フォン(旧デジタルホン)
  DigitalTukaRoamer,      // J-フォン(旧デジタルツーカー)
  RoamerCount
};

using enum CompanyId;

// The roaming partners of each kind of subscriber in each area, in order; none where the
// subscriber's group has a company of its own.
inline constexpr Partners PartnersOf[RoamerCount][RoamingAreaCount] = {
    // セルラー companies but 沖縄セルラー
    {
        /* HokkaidoArea  */ {},
        /* TohokuArea    */ {},
        /* NiigataArea   */ {},
        /* KantoArea     */ {Ido, DocomoCentral},
        /* HokurikuArea  */ {},
        /* TokaiArea     */ {Ido, DocomoTokai},
        /* KansaiArea    */ {},
        /* ChugokuArea   */ {},
        /* ShikokuArea   */ {},
        /* KyushuArea    */ {},
        /* OkinawaArea   */ {},
    },
    // 沖縄セルラー
    {
        /* HokkaidoArea  */ {},
        /* TohokuArea    */ {},
        /* NiigataArea   */ {},
        /* KantoArea     */ {Ido},
        /* HokurikuArea  */ {},
        /* TokaiArea     */ {Ido},
        /* KansaiArea    */ {},
        /* ChugokuArea   */ {},
        /* ShikokuArea   */ {},
        /* KyushuArea    */ {},
        /* OkinawaArea   */ {},
    },
    // IDO
    {
        /* HokkaidoArea  */ {HokkaidoCellular, DocomoHokkaido},
        /* TohokuArea    */ {TohokuCellular, DocomoTohoku},
        /* NiigataArea   */ {TohokuCellular, DocomoCentral},
        /* KantoArea     */ {},
        /* HokurikuArea  */ {HokurikuCellular, DocomoHokuriku},
        /* TokaiArea     */ {},
        /* KansaiArea    */ {KansaiCellular, DocomoKansai},
        /* ChugokuArea   */ {ChugokuCellular, DocomoChugoku},
        /* ShikokuArea   */ {ShikokuCellular, DocomoShikoku},
        /* KyushuArea    */ {KyushuCellular, DocomoKyushu},
        /* OkinawaArea   */ {OkinawaCellular, DocomoKyushu},
    },
    // ツーカー and J-フォン(旧デジタルホン)
    {
        /* HokkaidoArea  */ {JphoneHokkaido},
        /* TohokuArea    */ {JphoneTohoku},
        /* NiigataArea   */ {JphoneTohoku},
        /* KantoArea     */ {},
        /* HokurikuArea  */ {JphoneHokuriku},
        /* TokaiArea     */ {},
        /* KansaiArea    */ {},
        /* ChugokuArea   */ {JphoneChugoku},
        /* ShikokuArea   */ {JphoneShikoku},
        /* KyushuArea    */ {JphoneKyushu},
        /* OkinawaArea   */ {JphoneKyushu},
    },
    // J-フォン(旧デジタルツーカー)
    {
        /* HokkaidoArea  */ {},
        /* TohokuArea    */ {},
        /* NiigataArea   */ {},
        /* KantoArea     */ {JphoneTokyo, TukaTokyo},
        /* HokurikuArea  */ {},
        /* TokaiArea     */ {JphoneTokai, TukaTokai},
        /* KansaiArea    */ {JphoneKansai, TukaKansai},
        /* ChugokuArea   */ {},
        /* ShikokuArea   */ {},
        /* KyushuArea    */ {},
        /* OkinawaArea   */ {},
    },
};
// clang-format on

inline constexpr Partners NoPartners = {};

constexpr Roamer roamerOf(CompanyId subscriber) {
  switch (groupOf(subscriber)) {
    case CompanyGroup::Cellular:
      return subscriber == OkinawaCellular ? OkinawaCellularRoamer : CellularRoamer;
    case CompanyGroup::Ido:
      return IdoRoamer;
    case CompanyGroup::Tuka:
    case CompanyGroup::JphoneDigitalPhone:
      return TukaJphoneRoamer;
    default:
      return DigitalTukaRoamer;
  }
}

}  // namespace roaming
}  // namespace tarivo

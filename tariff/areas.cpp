#include "tariff/areas.h"

#include <cstdint>

#include "tariff/registry.h"

namespace tarivo {
namespace {

// The areas in which the roaming arrangements differ.
enum RoamingArea {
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
constexpr RoamingArea RoamingAreaOf[PrefectureCount] = {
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
enum Roamer {
  CellularRoamer,         // セルラー companies but 沖縄セルラー
  OkinawaCellularRoamer,  // 沖縄セルラー
  IdoRoamer,              // IDO
  TukaJphoneRoamer,       // ツーカー and J-フォン(旧デジタルホン)
  DigitalTukaRoamer,      // J-フォン(旧デジタルツーカー)
  RoamerCount
};

// A list of at most two partners, ended by -1.
using PartnerList = std::int16_t[3];
constexpr std::int16_t End = -1;

// The roaming partners of each kind of subscriber in each area, in order; none where the
// subscriber's group has a company of its own.
constexpr PartnerList Partners[RoamerCount][RoamingAreaCount] = {
    // セルラー companies but 沖縄セルラー
    {
        /* HokkaidoArea  */ {End},
        /* TohokuArea    */ {End},
        /* NiigataArea   */ {End},
        /* KantoArea     */ {Ido, DocomoCentral, End},
        /* HokurikuArea  */ {End},
        /* TokaiArea     */ {Ido, DocomoTokai, End},
        /* KansaiArea    */ {End},
        /* ChugokuArea   */ {End},
        /* ShikokuArea   */ {End},
        /* KyushuArea    */ {End},
        /* OkinawaArea   */ {End},
    },
    // 沖縄セルラー
    {
        /* HokkaidoArea  */ {End},
        /* TohokuArea    */ {End},
        /* NiigataArea   */ {End},
        /* KantoArea     */ {Ido, End},
        /* HokurikuArea  */ {End},
        /* TokaiArea     */ {Ido, End},
        /* KansaiArea    */ {End},
        /* ChugokuArea   */ {End},
        /* ShikokuArea   */ {End},
        /* KyushuArea    */ {End},
        /* OkinawaArea   */ {End},
    },
    // IDO
    {
        /* HokkaidoArea  */ {HokkaidoCellular, DocomoHokkaido, End},
        /* TohokuArea    */ {TohokuCellular, DocomoTohoku, End},
        /* NiigataArea   */ {TohokuCellular, DocomoCentral, End},
        /* KantoArea     */ {End},
        /* HokurikuArea  */ {HokurikuCellular, DocomoHokuriku, End},
        /* TokaiArea     */ {End},
        /* KansaiArea    */ {KansaiCellular, DocomoKansai, End},
        /* ChugokuArea   */ {ChugokuCellular, DocomoChugoku, End},
        /* ShikokuArea   */ {ShikokuCellular, DocomoShikoku, End},
        /* KyushuArea    */ {KyushuCellular, DocomoKyushu, End},
        /* OkinawaArea   */ {OkinawaCellular, DocomoKyushu, End},
    },
    // ツーカー and J-フォン(旧デジタルホン)
    {
        /* HokkaidoArea  */ {JphoneHokkaido, End},
        /* TohokuArea    */ {JphoneTohoku, End},
        /* NiigataArea   */ {JphoneTohoku, End},
        /* KantoArea     */ {End},
        /* HokurikuArea  */ {JphoneHokuriku, End},
        /* TokaiArea     */ {End},
        /* KansaiArea    */ {End},
        /* ChugokuArea   */ {JphoneChugoku, End},
        /* ShikokuArea   */ {JphoneShikoku, End},
        /* KyushuArea    */ {JphoneKyushu, End},
        /* OkinawaArea   */ {JphoneKyushu, End},
    },
    // J-フォン(旧デジタルツーカー)
    {
        /* HokkaidoArea  */ {End},
        /* TohokuArea    */ {End},
        /* NiigataArea   */ {End},
        /* KantoArea     */ {JphoneTokyo, TukaTokyo, End},
        /* HokurikuArea  */ {End},
        /* TokaiArea     */ {JphoneTokai, TukaTokai, End},
        /* KansaiArea    */ {JphoneKansai, TukaKansai, End},
        /* ChugokuArea   */ {End},
        /* ShikokuArea   */ {End},
        /* KyushuArea    */ {End},
        /* OkinawaArea   */ {End},
    },
};
// clang-format on

constexpr std::int16_t NoPartners[1] = {End};

Roamer roamerOf(CompanyId subscriber) {
  switch (groupOf(subscriber)) {
    case GroupCellular:
      return subscriber == OkinawaCellular ? OkinawaCellularRoamer : CellularRoamer;
    case GroupIdo:
      return IdoRoamer;
    case GroupTuka:
    case GroupJphoneDigitalPhone:
      return TukaJphoneRoamer;
    default:
      return DigitalTukaRoamer;
  }
}

}  // namespace

IdList roamingPartners(CompanyId subscriber, Prefecture calling) {
  if (groupOf(subscriber) == GroupDocomo) {
    return IdList(NoPartners);
  }
  return IdList(Partners[roamerOf(subscriber)][RoamingAreaOf[calling]]);
}

IdList commonNetworkKinds(CompanyId company, CompanyId partner) {
  static std::int16_t common[5];
  for (std::int16_t& slot : common) {
    slot = 0;
  }
  int count = 0;
  for (NetworkKind own : networkKindsOf(company)) {
    for (NetworkKind theirs : networkKindsOf(partner)) {
      if (own == theirs) {
        common[count++] = static_cast<std::int16_t>(own);
      }
    }
  }
  common[count] = -1;
  return IdList(common);
}

AreaClass classifyArea(CompanyId serving, Prefecture called, PrefectureSet adjacent) {
  if (inServiceArea(serving, called)) {
    return AreaOwn;
  }
  if (adjacent.contains(called)) {
    return AreaAdjacent;
  }
  return AreaOther;
}

}  // namespace tarivo

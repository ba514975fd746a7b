// The fixed sets of the tariff library, each named once: the company groups, the thirty
// companies, the radio systems, the kinds of line called, the area classes of a called
// prefecture, the rows of the six-row rate tables by the kind of call they price, the
// calculators a price record selects and the charge routines of the ツーカー and J-フォン
// tariffs. The prefectures are named with the geography (geography/geography.h).
#pragma once

#include <cstdint>

#include "geography/geography.h"
#include "tariff/types.h"

namespace tarivo {

// Company groups; the group selects the charge engine.
constexpr CompanyGroup GroupDocomo = 0;              // NTTドコモ
constexpr CompanyGroup GroupCellular = 1;            // セルラー
constexpr CompanyGroup GroupIdo = 2;                 // IDO(日本移動通信)
constexpr CompanyGroup GroupTuka = 3;                // ツーカー(ツーカーセルラー)
constexpr CompanyGroup GroupJphoneDigitalPhone = 4;  // J-フォン(旧デジタルホン)
constexpr CompanyGroup GroupJphoneDigitalTuka = 5;   // J-フォン(旧デジタルツーカー)

// The operating companies, grouped as above.
constexpr CompanyId DocomoHokkaido = 0;     // NTTドコモ北海道
constexpr CompanyId DocomoTohoku = 1;       // NTTドコモ東北
constexpr CompanyId DocomoCentral = 2;      // NTTドコモ(中央)
constexpr CompanyId DocomoHokuriku = 3;     // NTTドコモ北陸
constexpr CompanyId DocomoTokai = 4;        // NTTドコモ東海
constexpr CompanyId DocomoKansai = 5;       // NTTドコモ関西
constexpr CompanyId DocomoChugoku = 6;      // NTTドコモ中国
constexpr CompanyId DocomoShikoku = 7;      // NTTドコモ四国
constexpr CompanyId DocomoKyushu = 8;       // NTTドコモ九州
constexpr CompanyId HokkaidoCellular = 9;   // 北海道セルラー
constexpr CompanyId TohokuCellular = 10;    // 東北セルラー
constexpr CompanyId HokurikuCellular = 11;  // 北陸セルラー
constexpr CompanyId KansaiCellular = 12;    // 関西セルラー
constexpr CompanyId ChugokuCellular = 13;   // 中国セルラー
constexpr CompanyId ShikokuCellular = 14;   // 四国セルラー
constexpr CompanyId KyushuCellular = 15;    // 九州セルラー
constexpr CompanyId OkinawaCellular = 16;   // 沖縄セルラー
constexpr CompanyId Ido = 17;               // IDO(日本移動通信)
constexpr CompanyId TukaTokyo = 18;         // ツーカーセルラー東京
constexpr CompanyId TukaTokai = 19;         // ツーカーセルラー東海
constexpr CompanyId TukaKansai = 20;        // ツーカーホン関西
constexpr CompanyId JphoneTokyo = 21;       // ジェイフォン東京
constexpr CompanyId JphoneTokai = 22;       // ジェイフォン東海
constexpr CompanyId JphoneKansai = 23;      // ジェイフォン関西
constexpr CompanyId JphoneHokkaido = 24;    // ジェイフォン北海道
constexpr CompanyId JphoneTohoku = 25;      // ジェイフォン東北
constexpr CompanyId JphoneHokuriku = 26;    // ジェイフォン北陸
constexpr CompanyId JphoneChugoku = 27;     // ジェイフォン中国
constexpr CompanyId JphoneShikoku = 28;     // ジェイフォン四国
constexpr CompanyId JphoneKyushu = 29;      // ジェイフォン九州

// Radio systems.
constexpr NetworkKind NetworkAnalog = 0;   // アナログ TACS
constexpr NetworkKind Network800MHz = 1;   // 800MHzデジタル(PDC)
constexpr NetworkKind Network1500MHz = 2;  // 1.5GHzデジタル(PDC)
constexpr NetworkKind NetworkCdmaOne = 3;  // cdmaOne

// Kinds of line called.
constexpr DestinationKind DestinationFixed = 1;   // 一般加入電話
constexpr DestinationKind DestinationMobile = 2;  // 携帯電話
constexpr DestinationKind DestinationPhs = 3;     // PHS

// Where a called prefecture lies from the company that carries the call.
constexpr AreaClass AreaOther = 0;     // neither of the two below
constexpr AreaClass AreaOwn = 1;       // in the company's own service area
constexpr AreaClass AreaAdjacent = 2;  // in the adjacent-prefecture list of the company

// The rows of a six-row unit, minute or rate table, by the kind of call they price. The
// セルラー and IDO tables order their rows in their own ways.
constexpr int RateRowSamePrefecture = 0;   // fixed lines within the calling prefecture
constexpr int RateRowNear = 1;             // fixed lines in the own area or next to it
constexpr int RateRowFar = 2;              // other fixed lines
constexpr int RateRowSameGroupMobile = 3;  // mobiles of the serving company's group, near
constexpr int RateRowOtherMobile = 4;      // other mobiles
constexpr int RateRowPhs = 5;              // PHS
constexpr int RateRowCount = 6;

// The calculator that a price record's selector chooses.
constexpr std::int16_t SelectorUnits = 0;        // the yen of one unit per band
constexpr std::int16_t SelectorMinuteSteps = 1;  // NTTドコモ's minute steps; no yen read
constexpr std::int16_t SelectorPerMinute = 2;    // セルラー's per minute, band 0's yen
constexpr std::int16_t SelectorFlatUnit = 3;     // IDO's flat unit: {yen, seconds}

// The charge routines of the ツーカー and J-フォン tariffs, as a tariff record names them.
using ChargeRoutineIndex = std::int16_t;
constexpr ChargeRoutineIndex RoutineUnitsFromRates = 0;        // rate row: unit seconds
constexpr ChargeRoutineIndex RoutinePricesFromRates = 1;       // rate row: yen per unit
constexpr ChargeRoutineIndex RoutineFlatRate = 2;              // P0 yen per started P1 s
constexpr ChargeRoutineIndex RoutinePerHalfMinute = 3;         // Pb yen per started 30 s
constexpr ChargeRoutineIndex RoutinePerMinute = 4;             // Pb yen per started minute
constexpr ChargeRoutineIndex RoutinePerMinuteTenYenShort = 5;  // as 4, up to 10 s 10 yen
constexpr ChargeRoutineIndex RoutineStretchedFirstBand = 6;    // as 0, band 0 unit / 0.7
constexpr ChargeRoutineIndex RoutineStepped = 7;               // しゃべらナイトプラン
constexpr ChargeRoutineIndex RoutineFortyYenMinute = 8;        // 40 yen a minute; PHS as 0
constexpr ChargeRoutineIndex RoutineThirtyYenMinute = 9;       // 30 yen a minute; PHS as 0
constexpr ChargeRoutineIndex RoutinePerHalfMinuteTenYenShort = 10;  // as 3, up to 10 s 10 yen
constexpr int ChargeRoutineCount = 11;

}  // namespace tarivo

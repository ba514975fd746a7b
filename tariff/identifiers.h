// The fixed sets of the tariff library, each an enumeration named once: the company groups,
// the thirty companies, the radio systems, the kinds of line called, the area classes of a
// called prefecture, the rows of the six-row rate tables by the kind of call they price and
// the calculators that a price record selects. Each set has its position for the tables
// that it indexes (index) and a way to walk all its members. The prefectures and regions
// are named with the geography (geography/geography.h), the time bands and table formats
// with the charge tables (tariff/time_bands.h).
#pragma once

#include <array>
#include <cstdint>

#include "geography/every_value.h"
#include "geography/geography.h"

namespace tarivo {

// Company groups; the group selects the charge engine.
enum class CompanyGroup : std::uint8_t {
  Docomo,              // NTTドコモ
  Cellular,            // セルラー
  Ido,                 // IDO(日本移動通信)
  Tuka,                // ツーカー(ツーカーセルラー)
  JphoneDigitalPhone,  // J-フォン(旧デジタルホン)
  JphoneDigitalTuka,   // J-フォン(旧デジタルツーカー)
};
constexpr int GroupCount = 6;

// The operating companies, grouped as above.
enum class CompanyId : std::uint8_t {
  DocomoHokkaido,    // NTTドコモ北海道
  DocomoTohoku,      // NTTドコモ東北
  DocomoCentral,     // NTTドコモ(中央)
  DocomoHokuriku,    // NTTドコモ北陸
  DocomoTokai,       // NTTドコモ東海
  DocomoKansai,      // NTTドコモ関西
  DocomoChugoku,     // NTTドコモ中国
  DocomoShikoku,     // NTTドコモ四国
  DocomoKyushu,      // NTTドコモ九州
  HokkaidoCellular,  // 北海道セルラー
  TohokuCellular,    // 東北セルラー
  HokurikuCellular,  // 北陸セルラー
  KansaiCellular,    // 関西セルラー
  ChugokuCellular,   // 中国セルラー
  ShikokuCellular,   // 四国セルラー
  KyushuCellular,    // 九州セルラー
  OkinawaCellular,   // 沖縄セルラー
  Ido,               // IDO(日本移動通信)
  TukaTokyo,         // ツーカーセルラー東京
  TukaTokai,         // ツーカーセルラー東海
  TukaKansai,        // ツーカーホン関西
  JphoneTokyo,       // ジェイフォン東京
  JphoneTokai,       // ジェイフォン東海
  JphoneKansai,      // ジェイフォン関西
  JphoneHokkaido,    // ジェイフォン北海道
  JphoneTohoku,      // ジェイフォン東北
  JphoneHokuriku,    // ジェイフォン北陸
  JphoneChugoku,     // ジェイフォン中国
  JphoneShikoku,     // ジェイフォン四国
  JphoneKyushu,      // ジェイフォン九州
};
constexpr int CompanyCount = 30;

// Radio systems.
enum class NetworkKind : std::uint8_t {
  AnalogTacs,  // アナログ TACS
  Pdc800MHz,   // 800MHzデジタル(PDC)
  Pdc1500MHz,  // 1.5GHzデジタル(PDC)
  CdmaOne,     // cdmaOne
};
constexpr int NetworkKindCount = 4;

// The kind of line called, numbered as the dialogue offers it.
enum class DestinationKind : std::uint8_t {
  Fixed = 1,   // 一般加入電話
  Mobile = 2,  // 携帯電話
  Phs = 3,     // PHS
};

// Where a called prefecture lies from the company that carries the call.
enum class AreaClass : std::uint8_t {
  Other,     // neither of the two below
  Own,       // in the company's own service area
  Adjacent,  // in the adjacent-prefecture list of the company
};

// The rows of a six-row unit, minute or rate table, by the kind of call they price. The
// セルラー and IDO tables order their rows in their own ways.
enum class RateRow : std::uint8_t {
  SamePrefecture,   // fixed lines within the calling prefecture
  Near,             // fixed lines in the own area or next to it
  Far,              // other fixed lines
  SameGroupMobile,  // mobiles of the serving company's group, near
  OtherMobile,      // other mobiles
  Phs,              // PHS
};
constexpr int RateRowCount = 6;

// The calculator that a price record's selector chooses.
enum class PriceSelector : std::int16_t {
  Units,        // the yen of one unit per band
  MinuteSteps,  // NTTドコモ's minute steps; no yen read
  PerMinute,    // セルラー's per minute, band 0's yen
};

// Positions in the tables that each set indexes.
constexpr int index(CompanyGroup group) {
  return static_cast<int>(group);
}
constexpr int index(CompanyId company) {
  return static_cast<int>(company);
}
constexpr int index(NetworkKind network) {
  return static_cast<int>(network);
}
constexpr int index(RateRow row) {
  return static_cast<int>(row);
}

// Every company and every company group, in order.
constexpr std::array<CompanyId, CompanyCount> allCompanies() {
  return everyValue<CompanyId, CompanyCount>();
}
constexpr std::array<CompanyGroup, GroupCount> allGroups() {
  return everyValue<CompanyGroup, GroupCount>();
}

// A run of consecutive companies of the order above, such as the members of a group.
struct CompanyRange {
  CompanyId first;
  CompanyId last;

  constexpr bool contains(CompanyId company) const {
    return index(company) >= index(first) && index(company) <= index(last);
  }
  constexpr int size() const { return index(last) - index(first) + 1; }
  // The position of a company of the run within it, from 0.
  constexpr int position(CompanyId company) const { return index(company) - index(first); }
};

}  // namespace tarivo

// The thirty operating companies as the tariffs list them (name, group, service area and
// radio systems), and the tables worked out from them when the program is built: the
// companies of each prefecture, a group's company in each prefecture and each company's radio
// systems as bits. Constant data, held in a header so that the registry's lookups
// (tariff/registry.h) can be evaluated when the program is built, as the checks of the
// lists' capacities do. Read them through the registry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "geography/geography.h"
#include "tariff/prefecture_set.h"
#include "tariff/types.h"

namespace tarivo::registry {

struct Company {
  CompanyId id;  // the row's key: row i is company i's, as checked below
  const char* name;
  CompanyGroup group;
  PrefectureSet serviceArea;
  NetworkKinds networkKinds;  // in listing order
};

// The tables name prefectures, radio systems and groups by their enumerators.
using enum Prefecture;
using enum NetworkKind;
using enum CompanyGroup;

// clang-format off
inline constexpr Company Companies[CompanyCount] = {
    {CompanyId::DocomoHokkaido, "NTTドコモ北海道", Docomo,
              {Hokkaido},
              {Pdc800MHz}},
    {CompanyId::DocomoTohoku, "NTTドコモ東北", Docomo,
              {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima},
              {Pdc800MHz}},
    {CompanyId::DocomoCentral, "NTTドコモ(中央)", Docomo,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Niigata,
               Nagano},
              {Pdc800MHz, Pdc1500MHz}},
    {CompanyId::DocomoHokuriku, "NTTドコモ北陸", Docomo,
              {Toyama, Ishikawa, Fukui},
              {Pdc800MHz}},
    {CompanyId::DocomoTokai, "NTTドコモ東海", Docomo,
              {Gifu, Shizuoka, Aichi, Mie},
              {Pdc800MHz, Pdc1500MHz}},
    {CompanyId::DocomoKansai, "NTTドコモ関西", Docomo,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo},
              {Pdc800MHz, Pdc1500MHz}},
    {CompanyId::DocomoChugoku, "NTTドコモ中国", Docomo,
              {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi},
              {Pdc800MHz}},
    {CompanyId::DocomoShikoku, "NTTドコモ四国", Docomo,
              {Kagawa, Tokushima, Ehime, Kochi},
              {Pdc800MHz}},
    {CompanyId::DocomoKyushu, "NTTドコモ九州", Docomo,
              {Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima, Okinawa},
              {Pdc800MHz}},
    {CompanyId::HokkaidoCellular, "北海道セルラー", Cellular,
              {Hokkaido},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::TohokuCellular, "東北セルラー", Cellular,
              {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, Niigata},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::HokurikuCellular, "北陸セルラー", Cellular,
              {Toyama, Ishikawa, Fukui},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::KansaiCellular, "関西セルラー", Cellular,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::ChugokuCellular, "中国セルラー", Cellular,
              {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::ShikokuCellular, "四国セルラー", Cellular,
              {Kagawa, Tokushima, Ehime, Kochi},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::KyushuCellular, "九州セルラー", Cellular,
              {Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::OkinawaCellular, "沖縄セルラー", Cellular,
              {Okinawa},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::Ido, "IDO(日本移動通信)", Ido,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Nagano, Gifu,
               Shizuoka, Aichi, Mie},
              {Pdc800MHz, AnalogTacs, CdmaOne}},
    {CompanyId::TukaTokyo, "ツーカーセルラー東京", Tuka,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Nagano},
              {Pdc1500MHz}},
    {CompanyId::TukaTokai, "ツーカーセルラー東海", Tuka,
              {Gifu, Shizuoka, Aichi, Mie},
              {Pdc1500MHz}},
    {CompanyId::TukaKansai, "ツーカーホン関西", Tuka,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo},
              {Pdc1500MHz}},
    {CompanyId::JphoneTokyo, "ジェイフォン東京", JphoneDigitalPhone,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Nagano},
              {Pdc1500MHz}},
    {CompanyId::JphoneTokai, "ジェイフォン東海", JphoneDigitalPhone,
              {Gifu, Shizuoka, Aichi, Mie},
              {Pdc1500MHz}},
    {CompanyId::JphoneKansai, "ジェイフォン関西", JphoneDigitalPhone,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo},
              {Pdc1500MHz}},
    {CompanyId::JphoneHokkaido, "ジェイフォン北海道", JphoneDigitalTuka,
              {Hokkaido},
              {Pdc1500MHz}},
    {CompanyId::JphoneTohoku, "ジェイフォン東北", JphoneDigitalTuka,
              {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, Niigata},
              {Pdc1500MHz}},
    {CompanyId::JphoneHokuriku, "ジェイフォン北陸", JphoneDigitalTuka,
              {Toyama, Ishikawa, Fukui},
              {Pdc1500MHz}},
    {CompanyId::JphoneChugoku, "ジェイフォン中国", JphoneDigitalTuka,
              {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi},
              {Pdc1500MHz}},
    {CompanyId::JphoneShikoku, "ジェイフォン四国", JphoneDigitalTuka,
              {Kagawa, Tokushima, Ehime, Kochi},
              {Pdc1500MHz}},
    {CompanyId::JphoneKyushu, "ジェイフォン九州", JphoneDigitalTuka,
              {Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima, Okinawa},
              {Pdc1500MHz}},
};
// clang-format on
static_assert(
    [] {
      for (const CompanyId company : allCompanies()) {
        if (Companies[index(company)].id != company) {
          return false;
        }
      }
      return true;
    }(),
    "row i of the companies is company i's");

// The companies operating in each prefecture: those whose service area holds it, in
// ascending order.
inline constexpr std::array<CompanyList, PrefectureCount> CompaniesInPrefecture = [] {
  std::array<CompanyList, PrefectureCount> companies = {};
  for (const Prefecture prefecture : allPrefectures()) {
    for (const CompanyId company : allCompanies()) {
      if (Companies[index(company)].serviceArea.contains(prefecture)) {
        companies[index(prefecture)].push_back(company);
      }
    }
  }
  return companies;
}();

// The company of each group in each prefecture, or nothing: the first company of the group
// in the prefecture's list, worked out when the program is built.
using GroupCompanies = std::array<std::optional<CompanyId>, PrefectureCount>;
inline constexpr std::array<GroupCompanies, GroupCount> GroupCompanyIn = [] {
  std::array<GroupCompanies, GroupCount> companies = {};
  for (const Prefecture prefecture : allPrefectures()) {
    for (const CompanyId company : CompaniesInPrefecture[index(prefecture)]) {
      std::optional<CompanyId>& slot =
          companies[index(Companies[index(company)].group)][index(prefecture)];
      if (!slot) {
        slot = company;
      }
    }
  }
  return companies;
}();

// The radio systems of each company, one bit per radio system.
inline constexpr std::array<std::uint8_t, CompanyCount> NetworkBits = [] {
  std::array<std::uint8_t, CompanyCount> bits = {};
  for (const CompanyId company : allCompanies()) {
    for (const NetworkKind network : Companies[index(company)].networkKinds) {
      bits[index(company)] |= 1U << index(network);
    }
  }
  return bits;
}();

}  // namespace tarivo::registry

/*
 * Tests the registry of companies. It checks which companies serve each prefecture and in what
 * order, how the companies fall into groups, which radio systems each company offers, and the
 * display names. The first test compares companiesInPrefecture with an independently written
 * table. The others check the count per group in every prefecture, that groupCompanyInPrefecture
 * agrees with a search of those lists, group membership by CompanyRange, radio-system order and
 * two service areas.
 */
#include "tariff/registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/listed.h"
#include "support/printing.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;
using support::listed;

// The companies operating in each prefecture as the tariff sheets list them. The registry
// works them out from the service areas; this table is written independently of them.
TEST(Registry, ListsTheCompaniesOfEachPrefectureAsTheTariffSheetsDo) {
  struct Area {
    std::vector<Prefecture> prefectures;
    std::vector<CompanyId> companies;
  };
  // These nine prefectures share one company list, so the table names them once.
  const std::vector<Prefecture> kanto = {Gunma,     Tochigi, Ibaraki,  Saitama, Chiba,
                                         Yamanashi, Tokyo,   Kanagawa, Nagano};
  // Niigata and Okinawa mix regions. Niigata pairs DocomoCentral with the Tohoku cellular and
  // J-Phone companies, and Okinawa pairs the Kyushu Docomo and J-Phone companies with
  // OkinawaCellular.
  const Area areas[] = {
      {{Hokkaido}, {DocomoHokkaido, HokkaidoCellular, JphoneHokkaido}},
      {{Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima},
       {DocomoTohoku, TohokuCellular, JphoneTohoku}},
      {kanto, {DocomoCentral, Ido, TukaTokyo, JphoneTokyo}},
      {{Niigata}, {DocomoCentral, TohokuCellular, JphoneTohoku}},
      {{Toyama, Ishikawa, Fukui}, {DocomoHokuriku, HokurikuCellular, JphoneHokuriku}},
      {{Gifu, Shizuoka, Aichi, Mie}, {DocomoTokai, Ido, TukaTokai, JphoneTokai}},
      {{Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo},
       {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai}},
      {{Tottori, Okayama, Shimane, Hiroshima, Yamaguchi},
       {DocomoChugoku, ChugokuCellular, JphoneChugoku}},
      {{Kagawa, Tokushima, Ehime, Kochi}, {DocomoShikoku, ShikokuCellular, JphoneShikoku}},
      {{Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima},
       {DocomoKyushu, KyushuCellular, JphoneKyushu}},
      {{Okinawa}, {DocomoKyushu, OkinawaCellular, JphoneKyushu}},
  };
  int prefectures = 0;
  for (const Area& area : areas) {
    for (const Prefecture prefecture : area.prefectures) {
      // The vectors compare element by element, so the companies must come back in exactly the
      // listed order.
      EXPECT_EQ(listed(companiesInPrefecture(prefecture)), area.companies) << index(prefecture);
      ++prefectures;
    }
  }
  // Every table row is counted, so a prefecture left out of the table makes this total fall short
  // of PrefectureCount.
  EXPECT_EQ(prefectures, PrefectureCount);
}

TEST(Registry, EveryPrefectureHasOneCompanyOfEachGroupAtMost) {
  for (const Prefecture prefecture : allPrefectures()) {
    int perGroup[GroupCount] = {};
    for (const CompanyId company : companiesInPrefecture(prefecture)) {
      ++perGroup[index(groupOf(company))];
    }
    EXPECT_EQ(perGroup[index(CompanyGroup::Docomo)], 1) << index(prefecture);
    const int at = index(prefecture);
    // The IDO area is the enum run from Gunma to Kanagawa (eight prefectures), plus Nagano, plus
    // the run from Gifu to Mie (four). That makes the thirteen in serviceArea(Ido) below.
    const bool idoArea = (at >= index(Gunma) && at <= index(Kanagawa)) || prefecture == Nagano ||
                         (at >= index(Gifu) && at <= index(Mie));
    // Where IDO serves, no cellular company does, and each other prefecture has exactly one
    // cellular company.
    EXPECT_EQ(perGroup[index(CompanyGroup::Cellular)], idoArea ? 0 : 1) << index(prefecture);
    EXPECT_EQ(perGroup[index(CompanyGroup::Ido)], idoArea ? 1 : 0) << index(prefecture);
    for (const int count : perGroup) {
      EXPECT_LE(count, 1) << index(prefecture);
    }
  }
}

// The derived lookups answer as walking the lists would.
TEST(Registry, LooksUpGroupCompaniesAsTheListsSay) {
  for (const Prefecture prefecture : allPrefectures()) {
    for (const CompanyGroup group : allGroups()) {
      // An empty optional stands for a prefecture with no company of the group.
      std::optional<CompanyId> first;
      for (const CompanyId company : companiesInPrefecture(prefecture)) {
        if (groupOf(company) == group) {
          first = company;
          break;
        }
      }
      // groupCompanyInPrefecture must return the group's first company in list order, or nullopt
      // when the list has none.
      EXPECT_EQ(groupCompanyInPrefecture(group, prefecture), first)
          << index(group) << "/" << index(prefecture);
    }
  }
}

TEST(GroupCompanyInPrefecture, FindsTheGroupsCompanyOrNone) {
  EXPECT_EQ(groupCompanyInPrefecture(CompanyGroup::Docomo, Niigata), DocomoCentral);
  // Niigata's Docomo company is the central one, while its cellular company is the Tohoku one.
  EXPECT_EQ(groupCompanyInPrefecture(CompanyGroup::Cellular, Niigata), TohokuCellular);
  EXPECT_EQ(groupCompanyInPrefecture(CompanyGroup::Tuka, Osaka), TukaKansai);
  EXPECT_EQ(groupCompanyInPrefecture(CompanyGroup::Cellular, Tokyo), std::nullopt);
  EXPECT_EQ(groupCompanyInPrefecture(CompanyGroup::Ido, Hokkaido), std::nullopt);
}

TEST(Registry, GroupsHoldTheirMembers) {
  struct Members {
    CompanyGroup group;
    // The range is inclusive at both ends, as {Ido, Ido} must contain Ido.
    CompanyRange companies;
  };
  for (const Members& m :
       {Members{CompanyGroup::Docomo, {DocomoHokkaido, DocomoKyushu}},
        Members{CompanyGroup::Cellular, {HokkaidoCellular, OkinawaCellular}},
        Members{CompanyGroup::Ido, {Ido, Ido}},
        Members{CompanyGroup::Tuka, {TukaTokyo, TukaKansai}},
        Members{CompanyGroup::JphoneDigitalPhone, {JphoneTokyo, JphoneKansai}},
        Members{CompanyGroup::JphoneDigitalTuka, {JphoneHokkaido, JphoneKyushu}}}) {
    for (const CompanyId company : allCompanies()) {
      // Range membership must match groupOf for every company, so each group occupies a contiguous
      // run of CompanyId values.
      EXPECT_EQ(groupOf(company) == m.group, m.companies.contains(company)) << index(company);
    }
  }
  EXPECT_EQ(index(DocomoHokkaido), 0);
  EXPECT_EQ(index(JphoneKyushu), CompanyCount - 1);
  EXPECT_STREQ(groupName(CompanyGroup::Ido), "IDO(日本移動通信)");
  EXPECT_STREQ(groupName(CompanyGroup::JphoneDigitalTuka), "J-フォン(旧デジタルツーカー)");
  EXPECT_STREQ(companyName(DocomoCentral), "NTTドコモ(中央)");
  EXPECT_STREQ(companyName(TukaTokyo), "ツーカーセルラー東京");
  EXPECT_STREQ(companyName(JphoneKyushu), "ジェイフォン九州");
}

TEST(Registry, ListsRadioSystemsInReportOrder) {
  for (const CompanyId company : allCompanies()) {
    // Each company from HokkaidoCellular through Ido in enum order must list 800MHz PDC, analog
    // TACS and cdmaOne, in that order.
    if (CompanyRange{HokkaidoCellular, Ido}.contains(company)) {
      EXPECT_EQ(listed(networkKindsOf(company)),
                (std::vector<NetworkKind>{NetworkKind::Pdc800MHz, NetworkKind::AnalogTacs,
                                          NetworkKind::CdmaOne}))
          << index(company);
    }
  }
  for (const CompanyId company : {DocomoCentral, DocomoTokai, DocomoKansai}) {
    EXPECT_EQ(listed(networkKindsOf(company)),
              (std::vector<NetworkKind>{NetworkKind::Pdc800MHz, NetworkKind::Pdc1500MHz}))
        << index(company);
  }
  EXPECT_EQ(listed(networkKindsOf(DocomoHokkaido)),
            (std::vector<NetworkKind>{NetworkKind::Pdc800MHz}));
  EXPECT_EQ(listed(networkKindsOf(JphoneHokkaido)),
            (std::vector<NetworkKind>{NetworkKind::Pdc1500MHz}));
  EXPECT_STREQ(networkKindName(NetworkKind::AnalogTacs), "アナログ TACS");
  EXPECT_STREQ(networkKindName(NetworkKind::Pdc1500MHz), "1.5GHzデジタル(PDC)");
}

TEST(Registry, IdoServesThirteenPrefectures) {
  // Thirteen prefectures: eight of 関東, plus Nagano, plus four of 東海. TohokuCellular's area is the
  // six Tohoku prefectures plus Niigata, which matches the table above.
  EXPECT_EQ(serviceArea(Ido), (PrefectureSet{Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi,
                                             Tokyo, Kanagawa, Nagano, Gifu, Shizuoka, Aichi, Mie}));
  EXPECT_EQ(serviceArea(TohokuCellular),
            (PrefectureSet{Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, Niigata}));
}

}  // namespace
}  // namespace tarivo

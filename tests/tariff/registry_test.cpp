#include "tariff/registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/id_lists.h"
#include "tariff/identifiers.h"

namespace tarivo {
namespace {

using support::listed;

TEST(Registry, CompaniesInPrefectureAgreesWithTheServiceAreas) {
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    std::vector<int> serving;
    for (CompanyId company = 0; company < CompanyCount; ++company) {
      if (serviceArea(company).contains(prefecture)) {
        serving.push_back(company);
      }
    }
    EXPECT_EQ(listed(companiesInPrefecture(prefecture)), serving) << prefecture;
  }
}

TEST(Registry, EveryPrefectureHasOneCompanyOfEachGroupAtMost) {
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    int perGroup[GroupCount] = {};
    for (CompanyId company : companiesInPrefecture(prefecture)) {
      ++perGroup[groupOf(company)];
    }
    EXPECT_EQ(perGroup[GroupDocomo], 1) << prefecture;
    const bool idoArea = (prefecture >= Gunma && prefecture <= Kanagawa) || prefecture == Nagano ||
                         (prefecture >= Gifu && prefecture <= Mie);
    EXPECT_EQ(perGroup[GroupCellular], idoArea ? 0 : 1) << prefecture;
    EXPECT_EQ(perGroup[GroupIdo], idoArea ? 1 : 0) << prefecture;
    for (int count : perGroup) {
      EXPECT_LE(count, 1) << prefecture;
    }
  }
}

// The derived lookups answer as walking the lists would.
TEST(Registry, LooksUpAreasAndGroupCompaniesAsTheListsSay) {
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    for (CompanyId company = 0; company < CompanyCount; ++company) {
      EXPECT_EQ(inServiceArea(company, prefecture), serviceArea(company).contains(prefecture));
    }
    for (CompanyGroup group = 0; group < GroupCount; ++group) {
      CompanyId first = -1;
      for (CompanyId company : companiesInPrefecture(prefecture)) {
        if (groupOf(company) == group) {
          first = company;
          break;
        }
      }
      EXPECT_EQ(groupCompanyInPrefecture(group, prefecture), first) << group << "/" << prefecture;
    }
  }
}

TEST(GroupCompanyInPrefecture, FindsTheGroupsCompanyOrNone) {
  EXPECT_EQ(groupCompanyInPrefecture(GroupDocomo, Niigata), DocomoCentral);
  EXPECT_EQ(groupCompanyInPrefecture(GroupCellular, Niigata), TohokuCellular);
  EXPECT_EQ(groupCompanyInPrefecture(GroupTuka, Osaka), TukaKansai);
  EXPECT_EQ(groupCompanyInPrefecture(GroupCellular, Tokyo), -1);
  EXPECT_EQ(groupCompanyInPrefecture(GroupIdo, Hokkaido), -1);
}

TEST(Registry, ListsTheCompaniesOfNiigataAndOkinawa) {
  EXPECT_EQ(listed(companiesInPrefecture(Niigata)),
            (std::vector<int>{DocomoCentral, TohokuCellular, JphoneTohoku}));
  EXPECT_EQ(listed(companiesInPrefecture(Okinawa)),
            (std::vector<int>{DocomoKyushu, OkinawaCellular, JphoneKyushu}));
  EXPECT_EQ(listed(companiesInPrefecture(Tokyo)),
            (std::vector<int>{DocomoCentral, Ido, TukaTokyo, JphoneTokyo}));
  EXPECT_EQ(listed(companiesInPrefecture(Osaka)),
            (std::vector<int>{DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai}));
}

TEST(Registry, GroupsHoldTheirMembers) {
  struct Members {
    CompanyGroup group;
    CompanyId first;
    CompanyId last;
  };
  for (const Members& m : {Members{GroupDocomo, DocomoHokkaido, DocomoKyushu},
                           Members{GroupCellular, HokkaidoCellular, OkinawaCellular},
                           Members{GroupIdo, Ido, Ido}, Members{GroupTuka, TukaTokyo, TukaKansai},
                           Members{GroupJphoneDigitalPhone, JphoneTokyo, JphoneKansai},
                           Members{GroupJphoneDigitalTuka, JphoneHokkaido, JphoneKyushu}}) {
    for (CompanyId company = m.first; company <= m.last; ++company) {
      EXPECT_EQ(groupOf(company), m.group) << company;
    }
  }
  EXPECT_EQ(DocomoHokkaido, 0);
  EXPECT_EQ(JphoneKyushu, CompanyCount - 1);
  EXPECT_STREQ(groupName(GroupIdo), "IDO(日本移動通信)");
  EXPECT_STREQ(groupName(GroupJphoneDigitalTuka), "J-フォン(旧デジタルツーカー)");
  EXPECT_STREQ(companyName(DocomoCentral), "NTTドコモ(中央)");
  EXPECT_STREQ(companyName(TukaTokyo), "ツーカーセルラー東京");
  EXPECT_STREQ(companyName(JphoneKyushu), "ジェイフォン九州");
}

TEST(Registry, ListsRadioSystemsInReportOrder) {
  for (CompanyId company = HokkaidoCellular; company <= Ido; ++company) {
    EXPECT_EQ(listed(networkKindsOf(company)),
              (std::vector<int>{Network800MHz, NetworkAnalog, NetworkCdmaOne}))
        << company;
  }
  for (CompanyId company : {DocomoCentral, DocomoTokai, DocomoKansai}) {
    EXPECT_EQ(listed(networkKindsOf(company)), (std::vector<int>{Network800MHz, Network1500MHz}))
        << company;
  }
  EXPECT_EQ(listed(networkKindsOf(DocomoHokkaido)), (std::vector<int>{Network800MHz}));
  EXPECT_EQ(listed(networkKindsOf(JphoneHokkaido)), (std::vector<int>{Network1500MHz}));
  EXPECT_STREQ(networkKindName(NetworkAnalog), "アナログ TACS");
  EXPECT_STREQ(networkKindName(Network1500MHz), "1.5GHzデジタル(PDC)");
}

TEST(Registry, IdoServesThirteenPrefectures) {
  EXPECT_EQ(listed(serviceArea(Ido)),
            (std::vector<int>{Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa,
                              Nagano, Gifu, Shizuoka, Aichi, Mie}));
  EXPECT_EQ(listed(serviceArea(TohokuCellular)),
            (std::vector<int>{Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, Niigata}));
}

}  // namespace
}  // namespace tarivo

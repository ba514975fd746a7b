#include "tariff/registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/id_lists.h"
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
    EXPECT_EQ(perGroup[0], 1) << prefecture;
    const bool idoArea = (prefecture >= 7 && prefecture <= 14) || prefecture == 16 ||
                         (prefecture >= 20 && prefecture <= 23);
    EXPECT_EQ(perGroup[1], idoArea ? 0 : 1) << prefecture;
    EXPECT_EQ(perGroup[2], idoArea ? 1 : 0) << prefecture;
    for (int count : perGroup) {
      EXPECT_LE(count, 1) << prefecture;
    }
  }
}

TEST(Registry, ListsTheCompaniesOfNiigataAndOkinawa) {
  EXPECT_EQ(listed(companiesInPrefecture(15)), (std::vector<int>{2, 10, 25}));
  EXPECT_EQ(listed(companiesInPrefecture(46)), (std::vector<int>{8, 16, 29}));
  EXPECT_EQ(listed(companiesInPrefecture(13)), (std::vector<int>{2, 17, 18, 21}));
  EXPECT_EQ(listed(companiesInPrefecture(26)), (std::vector<int>{5, 12, 20, 23}));
}

TEST(Registry, GroupsHoldTheirMembers) {
  const CompanyGroup expected[CompanyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
                                               1, 1, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5};
  for (CompanyId company = 0; company < CompanyCount; ++company) {
    EXPECT_EQ(groupOf(company), expected[company]) << company;
  }
  EXPECT_STREQ(groupName(2), "IDO(日本移動通信)");
  EXPECT_STREQ(groupName(5), "J-フォン(旧デジタルツーカー)");
  EXPECT_STREQ(companyName(2), "NTTドコモ(中央)");
  EXPECT_STREQ(companyName(18), "ツーカーセルラー東京");
  EXPECT_STREQ(companyName(29), "ジェイフォン九州");
}

TEST(Registry, ListsRadioSystemsInReportOrder) {
  for (CompanyId company = 9; company <= 17; ++company) {
    EXPECT_EQ(listed(networkKindsOf(company)), (std::vector<int>{1, 0, 3})) << company;
  }
  for (CompanyId company : {2, 4, 5}) {
    EXPECT_EQ(listed(networkKindsOf(company)), (std::vector<int>{1, 2})) << company;
  }
  EXPECT_EQ(listed(networkKindsOf(0)), (std::vector<int>{1}));
  EXPECT_EQ(listed(networkKindsOf(24)), (std::vector<int>{2}));
  EXPECT_STREQ(networkKindName(0), "アナログ TACS");
  EXPECT_STREQ(networkKindName(2), "1.5GHzデジタル(PDC)");
}

TEST(Registry, IdoServesThirteenPrefectures) {
  EXPECT_EQ(listed(serviceArea(17)),
            (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 16, 20, 21, 22, 23}));
  EXPECT_EQ(listed(serviceArea(10)), (std::vector<int>{1, 2, 3, 4, 5, 6, 15}));
}

TEST(Registry, NewestDataDateIsTheLatestModuleStamp) {
  EXPECT_EQ(newestDataDate(), 19991206);
}

}  // namespace
}  // namespace tarivo

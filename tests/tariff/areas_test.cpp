#include "tariff/areas.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/id_lists.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using support::listed;

TEST(RoamingPartners, FollowTheSubscribersGroupAndTheCallingPrefecture) {
  EXPECT_EQ(listed(roamingPartners(OkinawaCellular, Tokyo)), (std::vector<int>{Ido}));
  EXPECT_EQ(listed(roamingPartners(KansaiCellular, Tokyo)), (std::vector<int>{Ido, DocomoCentral}));
  EXPECT_EQ(listed(roamingPartners(KansaiCellular, Aichi)), (std::vector<int>{Ido, DocomoTokai}));
  EXPECT_EQ(listed(roamingPartners(Ido, Niigata)),
            (std::vector<int>{TohokuCellular, DocomoCentral}));
  EXPECT_EQ(listed(roamingPartners(Ido, Okinawa)),
            (std::vector<int>{OkinawaCellular, DocomoKyushu}));
  EXPECT_EQ(listed(roamingPartners(Ido, Hokkaido)),
            (std::vector<int>{HokkaidoCellular, DocomoHokkaido}));
  EXPECT_EQ(listed(roamingPartners(TukaTokyo, Niigata)), (std::vector<int>{JphoneTohoku}));
  EXPECT_EQ(listed(roamingPartners(JphoneTokai, Okinawa)), (std::vector<int>{JphoneKyushu}));
  EXPECT_EQ(listed(roamingPartners(JphoneKyushu, Tokyo)),
            (std::vector<int>{JphoneTokyo, TukaTokyo}));
  EXPECT_EQ(listed(roamingPartners(JphoneHokkaido, Osaka)),
            (std::vector<int>{JphoneKansai, TukaKansai}));
  EXPECT_TRUE(roamingPartners(TukaTokyo, Osaka).empty());
  EXPECT_TRUE(roamingPartners(DocomoKansai, Hokkaido).empty());
}

// The report and the engines rely on these properties of the partner table.
TEST(RoamingPartners, ExistExactlyWhereTheGroupHasNoCompany) {
  for (CompanyId company = 0; company < CompanyCount; ++company) {
    for (Prefecture calling = 0; calling < PrefectureCount; ++calling) {
      SCOPED_TRACE(testing::Message() << "company " << company << " calling " << calling);
      const IdList partners = roamingPartners(company, calling);
      const CompanyId sister = groupCompanyInPrefecture(groupOf(company), calling);
      EXPECT_EQ(partners.empty(), sister >= 0);
      bool groupSeen[GroupCount] = {};
      for (CompanyId partner : partners) {
        EXPECT_TRUE(companiesInPrefecture(calling).contains(partner));
        EXPECT_FALSE(groupSeen[groupOf(partner)]);
        groupSeen[groupOf(partner)] = true;
      }
      if (groupOf(company) == GroupIdo && !partners.empty()) {
        const std::vector<int> order = listed(partners);
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(groupOf(order[0]), GroupCellular);
        EXPECT_EQ(groupOf(order[1]), GroupDocomo);
      }
    }
  }
}

TEST(CommonNetworkKinds, KeepTheCompanysOrder) {
  EXPECT_EQ(listed(commonNetworkKinds(KansaiCellular, Ido)),
            (std::vector<int>{Network800MHz, NetworkAnalog, NetworkCdmaOne}));
  EXPECT_EQ(listed(commonNetworkKinds(KansaiCellular, DocomoCentral)),
            (std::vector<int>{Network800MHz}));
  EXPECT_EQ(listed(commonNetworkKinds(Ido, HokkaidoCellular)),
            (std::vector<int>{Network800MHz, NetworkAnalog, NetworkCdmaOne}));
  EXPECT_EQ(listed(commonNetworkKinds(Ido, DocomoHokkaido)), (std::vector<int>{Network800MHz}));
  EXPECT_EQ(listed(commonNetworkKinds(JphoneKyushu, JphoneTokyo)),
            (std::vector<int>{Network1500MHz}));
  EXPECT_TRUE(commonNetworkKinds(DocomoHokkaido, JphoneHokkaido).empty());
}

TEST(ClassifyArea, TestsTheOwnAreaBeforeTheAdjacentPrefectures) {
  EXPECT_EQ(classifyArea(TohokuCellular, Niigata, {Niigata}), AreaOwn);
  EXPECT_EQ(classifyArea(DocomoHokkaido, Aomori, {Aomori}), AreaAdjacent);
  EXPECT_EQ(classifyArea(DocomoHokkaido, Tokyo, {Aomori}), AreaOther);
  EXPECT_EQ(classifyArea(Ido, Mie, {}), AreaOwn);
  EXPECT_EQ(classifyArea(Ido, Osaka, {}), AreaOther);
}

}  // namespace
}  // namespace tarivo

#include "tariff/areas.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/id_lists.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using support::listed;

TEST(RoamingPartners, FollowTheSubscribersGroupAndTheCallingPrefecture) {
  EXPECT_EQ(listed(roamingPartners(16, 13)), (std::vector<int>{17}));
  EXPECT_EQ(listed(roamingPartners(12, 13)), (std::vector<int>{17, 2}));
  EXPECT_EQ(listed(roamingPartners(12, 22)), (std::vector<int>{17, 4}));
  EXPECT_EQ(listed(roamingPartners(17, 15)), (std::vector<int>{10, 2}));
  EXPECT_EQ(listed(roamingPartners(17, 46)), (std::vector<int>{16, 8}));
  EXPECT_EQ(listed(roamingPartners(17, 0)), (std::vector<int>{9, 0}));
  EXPECT_EQ(listed(roamingPartners(18, 15)), (std::vector<int>{25}));
  EXPECT_EQ(listed(roamingPartners(22, 46)), (std::vector<int>{29}));
  EXPECT_EQ(listed(roamingPartners(29, 13)), (std::vector<int>{21, 18}));
  EXPECT_EQ(listed(roamingPartners(24, 26)), (std::vector<int>{23, 20}));
  EXPECT_TRUE(roamingPartners(18, 26).empty());
  EXPECT_TRUE(roamingPartners(5, 0).empty());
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
      if (groupOf(company) == 2 && !partners.empty()) {
        const std::vector<int> order = listed(partners);
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(groupOf(order[0]), 1);
        EXPECT_EQ(groupOf(order[1]), 0);
      }
    }
  }
}

TEST(GroupCompanyInPrefecture, FindsTheGroupsCompanyOrNone) {
  EXPECT_EQ(groupCompanyInPrefecture(0, 15), 2);
  EXPECT_EQ(groupCompanyInPrefecture(1, 15), 10);
  EXPECT_EQ(groupCompanyInPrefecture(3, 26), 20);
  EXPECT_EQ(groupCompanyInPrefecture(1, 13), -1);
  EXPECT_EQ(groupCompanyInPrefecture(2, 0), -1);
}

TEST(CommonNetworkKinds, KeepTheCompanysOrder) {
  EXPECT_EQ(listed(commonNetworkKinds(12, 17)), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(listed(commonNetworkKinds(12, 2)), (std::vector<int>{1}));
  EXPECT_EQ(listed(commonNetworkKinds(17, 9)), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(listed(commonNetworkKinds(17, 0)), (std::vector<int>{1}));
  EXPECT_EQ(listed(commonNetworkKinds(29, 21)), (std::vector<int>{2}));
  EXPECT_TRUE(commonNetworkKinds(0, 24).empty());
}

TEST(ClassifyArea, TestsTheOwnAreaBeforeTheAdjacentList) {
  const std::int16_t niigataAdjacent[] = {15, -1};
  EXPECT_EQ(classifyArea(10, 15, IdList(niigataAdjacent)), AreaOwn);
  const std::int16_t aomoriAdjacent[] = {1, -1};
  EXPECT_EQ(classifyArea(0, 1, IdList(aomoriAdjacent)), AreaAdjacent);
  EXPECT_EQ(classifyArea(0, 13, IdList(aomoriAdjacent)), AreaOther);
  const std::int16_t none[] = {-1};
  EXPECT_EQ(classifyArea(17, 23, IdList(none)), AreaOwn);
  EXPECT_EQ(classifyArea(17, 26, IdList(none)), AreaOther);
}

}  // namespace
}  // namespace tarivo

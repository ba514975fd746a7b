#include "tariff/plan_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "tariff/bill_plans.h"
#include "tariff/charge.h"
#include "tariff/plan_walk.h"

namespace tarivo {
namespace {

// The counts that the build checks the capacities against are worth only as much as they
// are true: each must be at least what the walk really yields, with the engines reached as
// the report reaches them.

TEST(ListedPlanCount, IsTheLengthOfTheListThatTheReportWalks) {
  for (const CompanyId company : allCompanies()) {
    for (int network = 0; network < NetworkKindCount; ++network) {
      const NetworkKind kind = static_cast<NetworkKind>(network);
      const std::optional<PlanNameList> names = planNames(company, kind);
      EXPECT_EQ(listedPlanCount(company, kind), names ? names->size() : 0)
          << index(company) << " " << network;
    }
  }
}

TEST(MostPlansOfAPrefecture, IsTheMostCandidatePlansOfAnyRegion) {
  std::size_t most = 0;
  for (const Region region : allRegions()) {
    most = std::max(most, candidatePlans(region).size());
  }
  // Every region compares the companies of one of its prefectures; today the largest
  // prefecture list is a region's own (中部's 44 plans).
  EXPECT_EQ(mostPlansOfAPrefecture(), most);
  EXPECT_EQ(most, 44u);
}

TEST(MostPlansOfAQuestion, IsTheMostPlansThatTheWalkOfAnyQuestionPrices) {
  std::size_t most = 0;
  for (const Region region : allRegions()) {
    for (const Prefecture calling : allPrefectures()) {
      std::size_t plans = 0;
      for (const CompanyId company : companiesOf(region)) {
        for (const Block& block : blocksOf(company, calling)) {
          for (const NetworkKind network : radioSystemsOf(block)) {
            const std::optional<PlanList> list = plansOf(block, network);
            plans += list ? list->size() : 0;
          }
        }
      }
      most = std::max(most, plans);
    }
  }
  EXPECT_EQ(mostPlansOfAQuestion(), most);
  EXPECT_EQ(most, 50u);
}

}  // namespace
}  // namespace tarivo

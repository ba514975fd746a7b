/*
 * Checks the opening answer that printBillText writes for a BillBook. The Bills fixture starts a
 * region's book, adds logged calls, captures the text, and builds the expected sentences from the
 * same book's plan phrases and grouped monthly averages. The cases cover the cheapest plan and its
 * ties, the saving against a current plan, a current plan that is already the cheapest or cannot
 * carry every call, and the note on how many plans a top limit shows.
 */
#include "bill_output/bill_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "report/answer.h"
#include "report/text_width.h"
#include "support/output_capture.h"
#include "support/text_lines.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using enum Prefecture;
using support::captureOutput;

// Makes a call on the given day of December 1999 at the start of the hour. The day must exist,
// since the optional date is dereferenced, and only the kind of the called line is set.
LoggedCall callAt(int day, int hour, Prefecture calling, Prefecture called, DestinationKind line,
                  std::int32_t seconds) {
  const Moment start =
      Moment::onDate(*Date::fromYearMonthDay(1999, 12, day), *TimeOfDay::fromHourMinute(hour, 0));
  CalledLine details;
  details.kind = line;
  return {start, {{seconds, false}, calling, called}, details};
}

using support::linesOf;

// The bills of a small log of a region's calls.
class Bills : public ::testing::Test {
 protected:
  // Each test calls start before add, so the book has a region whose plans it bills.
  void start(Region region) { book_->begin(region); }
  void add(const LoggedCall& call) { book_->add(call); }

  // Finds a plan's position by company, radio system and name. On a miss it records a failure and
  // returns 0, so the index still points at a real plan.
  int plan(CompanyId company, NetworkKind network, const char* name) const {
    const CandidatePlans& plans = book_->plans();
    for (std::size_t at = 0; at < plans.size(); ++at) {
      if (plans[at].plan.company == company && plans[at].plan.network == network &&
          std::strcmp(plans[at].name, name) == 0) {
        return static_cast<int>(at);
      }
    }
    ADD_FAILURE() << "no such plan";
    return 0;
  }

  // The options are the top limit, the width and the current plan's position, in the order the
  // tests pass them.
  std::string text(const BillText& options) const {
    return captureOutput([&](std::FILE* out) {
      printBillText(out, *book_, {"calls.csv", false}, options);
    });
  }

  // The phrase and the average month of the plan at the rank's position.
  std::string phrase(int position) const {
    char text[PlanPhraseSize];
    const CandidatePlan& candidate = book_->plans()[position];
    planPhrase(candidate.plan.company, candidate.plan.network, candidate.name, nullptr, text,
               sizeof text);
    return text;
  }
  std::string average(int position) const {
    char text[32];
    // The average with its digits grouped, so 4530 gives 4,530 as in the expected sentences.
    groupedNumber(book_->planBill(position).average, text, sizeof text);
    return text;
  }

  std::unique_ptr<BillBook> book_ = std::make_unique<BillBook>();
};

TEST_F(Bills, AnswerFirstWithTheCheapestPlanAndHowManyShareItsAverage) {
  start(Region::KantoKoshin);
  add(callAt(1, 10, Tokyo, Tokyo, DestinationKind::Fixed, 60));
  const BillRanking ranking = book_->ranking();
  const int first = ranking[0].plan;
  int others = 0;
  // Rank 1 is shared by tied plans; this counts those after the first, which share its average.
  while (ranking[static_cast<std::size_t>(others) + 1].rank == 1) {
    ++others;
  }
  std::string expected =
      "いちばん安いのは、" + phrase(first) + "の月平均" + average(first) + "円です。";
  if (others > 0) {
    expected += "ほかに" + std::to_string(others) + "件が同じ月平均です。";
  }
  std::string joined;
  // The answer paragraph runs to the first blank line. Joining its lines makes the check
  // independent of where the text wraps.
  for (const std::string& line : linesOf(text({std::nullopt, 1000, std::nullopt}))) {
    if (line.empty()) {
      break;
    }
    joined += line;
  }
  EXPECT_EQ(joined, expected);
}

TEST_F(Bills, WithTheCurrentPlanSaysWhatChangingSavesAMonth) {
  // Worked out from the report's figures: on a weekday at 10:00, a call of 60 s from 東京都
  // to a fixed line there costs 30 on NTTドコモ(中央)'s 800MHz プランA (4500 a month), so
  // its month is 4530.
  start(Region::KantoKoshin);
  add(callAt(1, 10, Tokyo, Tokyo, DestinationKind::Fixed, 60));
  const int current = plan(CompanyId::DocomoCentral, NetworkKind::Pdc800MHz, "プランA");
  ASSERT_EQ(book_->planBill(current).average, 4530);
  const BillRanking ranking = book_->ranking(current);
  const int first = ranking[0].plan;
  char saving[32];
  // The saving is the current plan's 4530 less the cheapest plan's average, grouped like the
  // report's numbers.
  groupedNumber(4530 - book_->planBill(first).average, saving, sizeof saving);
  const std::vector<std::string> lines = linesOf(text({std::nullopt, 1000, current}));
  ASSERT_GE(lines.size(), 2u);
  const std::string expected = "今のプラン(NTTドコモ(中央) 800MHz プランA、月平均4,530円)より、" +
                               phrase(first) + "が月平均" + saving + "円安くなります。";
  // rfind at position 0 returns 0 only when the line starts with the expected sentence.
  EXPECT_EQ(lines[0].rfind(expected, 0), 0u) << lines[0];
  // The heading names it, and its own line says 0 and marks it.
  const std::string all = text({std::nullopt, 1000, current});
  EXPECT_NE(all.find("  今のプラン: NTTドコモ(中央) 800MHz プランA (月平均4,530円)\n"),
            std::string::npos);
  EXPECT_NE(all.find("プランA (今のプラン)"), std::string::npos);
  EXPECT_NE(all.find("差額/月"), std::string::npos);
}

TEST_F(Bills, SaysSoWhenTheCurrentPlanIsTheCheapest) {
  start(Region::KantoKoshin);
  add(callAt(1, 10, Tokyo, Tokyo, DestinationKind::Fixed, 60));
  const BillRanking ranking = book_->ranking();
  const int cheapest = ranking[0].plan;
  const std::vector<std::string> lines = linesOf(text({std::nullopt, 1000, cheapest}));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("今のプラン(" + phrase(cheapest) + "、月平均" + average(cheapest) +
                               "円)が、いちばん安いプランです。",
                           0),
            0u)
      << lines[0];
}

TEST_F(Bills, SaysHowManyCallsTheCurrentPlanCannotCarryInsteadOfASaving) {
  // NTTドコモ(中央)'s 1.5GHz plans are out of area in 北海道.
  start(Region::KantoKoshin);
  add(callAt(1, 10, Tokyo, Tokyo, DestinationKind::Fixed, 60));
  // A second call made in 北海道 leaves one call the current plan cannot carry.
  add(callAt(2, 10, Hokkaido, Hokkaido, DestinationKind::Fixed, 60));
  const int current = plan(CompanyId::DocomoCentral, NetworkKind::Pdc1500MHz, "プランA");
  std::string joined;
  for (const std::string& line : linesOf(text({std::nullopt, 1000, current}))) {
    if (line.empty()) {
      break;
    }
    joined += line;
  }
  EXPECT_EQ(joined.rfind("今のプラン(NTTドコモ(中央) 1.5GHz プランA)では、この記録の通話のうち1件を"
                         "かけられません。すべての通話をかけられるプランでいちばん安いのは、",
                         0),
            0u)
      << joined;
  // With a call it cannot carry, the current plan gets no monthly difference column.
  EXPECT_EQ(text({std::nullopt, 1000, current}).find("差額/月"), std::string::npos);
}

TEST_F(Bills, SaysHowManyPlansTopShowsWhereTiesMakeMore) {
  start(Region::KantoKoshin);
  add(callAt(1, 10, Tokyo, Tokyo, DestinationKind::Fixed, 60));
  const BillRanking ranking = book_->ranking();
  const auto tied = std::count_if(ranking.begin(), ranking.end(),
                                  [](const RankedPlan& ranked) { return ranked.rank == 1; });
  const std::string written = text({1, 1000, std::nullopt});
  // The note on ties appears only when more plans share rank 1 than the top limit of 1 names.
  if (tied > 1) {
    EXPECT_NE(written.find("1位まで、同じ順位を含めて" + std::to_string(tied) + "件を表示します。"),
              std::string::npos);
  } else {
    EXPECT_EQ(written.find("同じ順位を含めて"), std::string::npos);
  }
}

}  // namespace
}  // namespace tarivo

/*
 * Tests rankPlans, which prices each plan row that the walk of a question lists at a given moment.
 * It orders the rows by charge, then basic charge, then report position, and entries with equal
 * charges share a rank. cheapestByLength is checked against full rankings at each compared length,
 * and keepTopRanks against a full ranking. entryOf finds one plan's row by company, radio system,
 * name and row kind. Several tests use 1999-12-23, a holiday, so holiday columns apply.
 */
#include "tariff/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/printing.h"
#include "tariff/charge.h"
#include "tariff/plan_counts.h"

namespace tarivo {
namespace {

using enum Prefecture;

Moment onKind(DayKind kind, int hour, int minute) {
  return Moment::onKindOfDay(kind, *TimeOfDay::fromHourMinute(hour, minute));
}

Moment onDate(int year, int month, int day, int hour, int minute) {
  return Moment::onDate(*Date::fromYearMonthDay(year, month, day),
                        *TimeOfDay::fromHourMinute(hour, minute));
}

// 関西's companies, a call of 75 s from 大阪府 to a mobile in 東京都.
const Question OsakaToTokyoMobile = {
    Region::Kansai, {{75, false}, Osaka, Tokyo}, DestinationKind::Mobile};

// The walk of any question prices mostPlansOfAQuestion() plans at most (the plan counts'
// tests hold it to the walk).
TEST(RankingCapacity, HoldsTwoRowsOfEveryPlanThatAnyQuestionLists) {
  // Each plan can give two rows, as the split fixed-line plan below does. So the capacity is twice
  // the largest number of plans any question prices.
  EXPECT_EQ(RankingCapacity, 2 * mostPlansOfAQuestion());
}

// The entry of the plan's row, which must be there.
const RankedEntry& entryOf(const Ranking& ranking, CompanyId company, NetworkKind network,
                           const char* plan, RowKind row) {
  // Plan names are compared by content with strcmp, and the first matching entry is returned.
  for (const RankedEntry& entry : ranking) {
    if (entry.block.company == company && entry.network == network &&
        std::strcmp(entry.planName, plan) == 0 && entry.row.kind == row) {
      return entry;
    }
  }
  // ADD_FAILURE records the failure without leaving the function, so a reference must still be
  // returned; the first entry is returned.
  ADD_FAILURE() << "no entry for plan " << plan;
  return *ranking.begin();
}

// 1999-12-23, a Thursday, was a national holiday.
TEST(RankPlans, PutsTheCheapestFirstAndEqualChargesSharingARankByBasicChargeThenReportOrder) {
  const Ranking ranking = rankPlans(OsakaToTokyoMobile, onDate(1999, 12, 23, 21, 30));
  ASSERT_EQ(ranking.size(), 37u);
  const RankedEntry& first = ranking[0];
  EXPECT_EQ(first.block.company, CompanyId::DocomoKansai);
  EXPECT_EQ(first.network, NetworkKind::Pdc1500MHz);
  EXPECT_STREQ(first.planName, "長得プラン");
  EXPECT_EQ(first.charge, 25);
  EXPECT_EQ(first.rank, 1);
  // Thirteen plans cost 30 yen: all rank 2, the lowest basic charge first (NTTドコモ関西's
  // 1.5GHz プランC at 2700 yen); of equal basic charges, the report's order. The next
  // ranks 15.
  EXPECT_STREQ(ranking[1].planName, "プランC");
  EXPECT_EQ(ranking[1].fee.basicCharge, 2700);
  // Indices 1 to 13 are the thirteen 30-yen plans, all at rank 2. Index 14 gets rank 15 because
  // fourteen entries come before it: 1 + 13 = 14.
  for (std::size_t i = 1; i <= 13; ++i) {
    EXPECT_EQ(ranking[i].charge, 30);
    EXPECT_EQ(ranking[i].rank, 2);
  }
  EXPECT_EQ(ranking[14].rank, 15);

  std::vector<int> positions;
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const RankedEntry& entry = ranking[i];
    positions.push_back(entry.position);
    if (i > 0) {
      const RankedEntry& before = ranking[i - 1];
      // The order is: cheaper first; on equal charges, lower basic charge first; on equal basic
      // charges, lower report position first.
      EXPECT_TRUE(
          before.charge < entry.charge ||
          (before.charge == entry.charge && (before.fee.basicCharge < entry.fee.basicCharge ||
                                             (before.fee.basicCharge == entry.fee.basicCharge &&
                                              before.position < entry.position))));
      // A tie keeps the previous rank. Otherwise the rank is the 1-based index, so index 14 gives
      // rank 15.
      EXPECT_EQ(entry.rank, before.charge == entry.charge ? before.rank : static_cast<int>(i) + 1);
    }
  }
  // Sorted positions must read 0, 1, 2 and so on, so the positions are a permutation of the report
  // order with no gaps or repeats.
  std::sort(positions.begin(), positions.end());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(positions[i], static_cast<int>(i));
  }
}

TEST(CheapestByLength, IsTheFirstEntryOfTheRankingOfTheSameQuestionAtEachLength) {
  // The questions differ in region, calling prefecture, duration, the call's second flag and
  // destination kind, including a PHS destination.
  const Question questions[] = {
      OsakaToTokyoMobile,
      {Region::KantoKoshin, {{3600, false}, Hokkaido, Hokkaido}, DestinationKind::Fixed},
      {Region::Chubu, {{10, true}, Aichi, Okinawa}, DestinationKind::Phs},
  };
  const Moment moments[] = {onKind(DayKind::Weekday, 10, 0), onKind(DayKind::Weekday, 18, 59),
                            onDate(1999, 12, 23, 21, 30)};
  for (const Question& question : questions) {
    for (const Moment& moment : moments) {
      const CheapestByLength cheapest = cheapestByLength(question, moment);
      ASSERT_EQ(cheapest.size(), ComparedLengths.size());
      for (std::size_t at = 0; at < ComparedLengths.size(); ++at) {
        Question atLength = question;
        // Only the duration changes, taken in turn from ComparedLengths, so each result can be
        // checked against a full ranking of the same call at that length.
        atLength.call.duration = ComparedLengths[at];
        const Ranking ranking = rankPlans(atLength, moment);
        const CheapestAtLength& found = cheapest[at];
        EXPECT_EQ(found.length, ComparedLengths[at]);
        // The cheapest entry at a length must be the first entry of that length's ranking,
        // compared by report position, charge and row kind.
        EXPECT_EQ(found.entry.position, ranking[0].position);
        EXPECT_EQ(found.entry.charge, ranking[0].charge);
        EXPECT_EQ(found.entry.row.kind, ranking[0].row.kind);
        const auto tied = std::count_if(ranking.begin(), ranking.end(),
                                        [](const RankedEntry& entry) { return entry.rank == 1; });
        // others counts the remaining entries at rank 1. For example, three entries tied at rank 1
        // give others == 2.
        EXPECT_EQ(found.others, tied - 1);
      }
    }
  }
}

TEST(RankPlans, PricesEachPlanInTheColumnThatItsOwnTableGivesTheMoment) {
  using enum NetworkKind;
  const Ranking ranking = rankPlans(OsakaToTokyoMobile, onDate(1999, 12, 23, 21, 30));
  // The plain table: 休日, 8:00-23:00.
  const RankedEntry& plain =
      entryOf(ranking, CompanyId::DocomoKansai, Pdc800MHz, "プランA", RowKind::Mobile);
  // On the plain table, a holiday at 21:30 falls in the 休日 column rather than the evening one.
  EXPECT_STREQ(plain.column->heading, "休日");
  EXPECT_EQ(plain.band(), TimeBand::Holiday);
  EXPECT_EQ(plain.charge, 30);
  EXPECT_EQ(plain.fee.basicCharge, 4500);
  // 平日昼間9:00-17:00 | 左記以外.
  const RankedEntry& rest =
      entryOf(ranking, CompanyId::TukaKansai, Pdc1500MHz, "フリートークL", RowKind::Mobile);
  // This table has no holiday column, so the holiday evening falls in the column for everything
  // else.
  EXPECT_STREQ(rest.column->heading, "左記以外");
  EXPECT_EQ(rest.charge, 40);
  EXPECT_EQ(rest.fee.includedCharge, 2000);
  // 平日8:00-17:00 | 平日17:00-19:00 | 休日8:00-19:00 | 毎日19:00-8:00.
  const RankedEntry& evening =
      entryOf(ranking, CompanyId::JphoneKansai, Pdc1500MHz, "エル・プラン", RowKind::Mobile);
  // Here the daily 19:00-8:00 column applies at 21:30 whatever the kind of day.
  EXPECT_STREQ(evening.column->heading, "毎日19:00-8:00");
  EXPECT_EQ(evening.charge, 60);
}

TEST(RankPlans, MarksTheCallsThatRunPastTheirBand) {
  const Question question = {Region::Kansai, {{120, false}, Osaka, Tokyo}, DestinationKind::Mobile};
  const auto plainPlanA = [&](const Moment& moment) {
    return entryOf(rankPlans(question, moment), CompanyId::DocomoKansai, NetworkKind::Pdc800MHz,
                   "プランA", RowKind::Mobile);
  };
  // A 120 s call from 18:59 on a weekday crosses 19:00, yet it is priced wholly in the starting
  // daytime band at 80 yen. One minute earlier, the call ends exactly at 19:00 and does not run
  // past.
  const RankedEntry crossing = plainPlanA(onKind(DayKind::Weekday, 18, 59));
  EXPECT_EQ(crossing.band(), TimeBand::WeekdayDaytime);
  EXPECT_EQ(crossing.charge, 80);  // two minutes of 平日昼間
  EXPECT_TRUE(crossing.runsPastBand);
  EXPECT_FALSE(plainPlanA(onKind(DayKind::Weekday, 18, 58)).runsPastBand);
}

// Inside 北海道, NTTドコモ北海道 prices short-distance fixed lines apart.
TEST(RankPlans, GivesEachRowOfASplitPlanAnEntryOfItsOwn) {
  const Question question = {
      Region::Hokkaido, {{60, false}, Hokkaido, Hokkaido}, DestinationKind::Fixed};
  const Ranking ranking = rankPlans(question, onKind(DayKind::Weekday, 10, 0));
  const RankedEntry& near = entryOf(ranking, CompanyId::DocomoHokkaido, NetworkKind::Pdc800MHz,
                                    "プランA", RowKind::ShortDistance);
  const RankedEntry& far = entryOf(ranking, CompanyId::DocomoHokkaido, NetworkKind::Pdc800MHz,
                                   "プランA", RowKind::OtherFixed);
  // The two rows of one plan take consecutive report positions, with the short-distance row first.
  EXPECT_EQ(far.position, near.position + 1);
  EXPECT_LT(near.charge, far.charge);
}

// From 北海道, NTTドコモ北海道 carries NTTドコモ関西's calls and has no 1.5GHz.
TEST(RankPlans, LeavesOutTheRadioSystemsThatAreOutOfArea) {
  const Question question = {
      Region::Kansai, {{60, false}, Hokkaido, Osaka}, DestinationKind::Fixed};
  const Ranking ranking = rankPlans(question, onKind(DayKind::Holiday, 23, 30));
  int docomo800 = 0;
  for (const RankedEntry& entry : ranking) {
    if (entry.block.company == CompanyId::DocomoKansai) {
      EXPECT_EQ(entry.network, NetworkKind::Pdc800MHz);
      EXPECT_EQ(entry.block.serving, CompanyId::DocomoHokkaido);
      ++docomo800;
    }
  }
  // Only the 800MHz system appears, with all six of its plans, each served by NTTドコモ北海道. These are
  // the same six plans the walk test records before the 1.5GHz system reports out of area.
  EXPECT_EQ(docomo800, 6);
}

// IDO's subscribers roam on NTTドコモ北海道 in 北海道, at a daily basic charge on top.
TEST(RankPlans, CarriesTheNotesOfThePlansResult) {
  const Question question = {
      Region::KantoKoshin, {{60, false}, Hokkaido, Hokkaido}, DestinationKind::Mobile};
  const Ranking ranking = rankPlans(question, onKind(DayKind::Weekday, 10, 0));
  int roamingOnDocomo = 0;
  for (const RankedEntry& entry : ranking) {
    if (entry.block.partner != CompanyId::DocomoHokkaido) {
      continue;
    }
    ++roamingOnDocomo;
    // Each roaming entry's notes are checked against the plan's charge result recomputed for the
    // same call.
    const ChargeResult result = computeCharge(question.call, entry.plan);
    EXPECT_EQ(entry.dailyBasicCharge, result.dailyBasicCharge) << entry.planName;
    EXPECT_EQ(entry.notInAllowance, result.notInAllowance) << entry.planName;
  }
  EXPECT_GT(roamingOnDocomo, 0);
  // These checks require at least one entry showing each note, so the comparison above covers
  // entries where the notes are set.
  EXPECT_TRUE(std::any_of(ranking.begin(), ranking.end(),
                          [](const RankedEntry& entry) { return entry.dailyBasicCharge != 0; }));
  EXPECT_TRUE(std::any_of(ranking.begin(), ranking.end(),
                          [](const RankedEntry& entry) { return entry.notInAllowance; }));
}

TEST(KeepTopRanks, KeepsEveryEntryThatSharesTheLastRankKept) {
  const Ranking all = rankPlans(OsakaToTokyoMobile, onDate(1999, 12, 23, 21, 30));
  // Pairs of requested top rank and expected size. Top 1 keeps the single 25-yen entry. Top 2
  // keeps all thirteen entries tied at rank 2, for 14. Top 14 also gives 14, since no entry has
  // rank 14. Top 15 adds the entry at rank 15. Top 100 keeps all 37.
  for (const auto& [top, kept] : {std::pair{1, 1u}, std::pair{2, 14u}, std::pair{14, 14u},
                                  std::pair{15, 15u}, std::pair{100, 37u}}) {
    Ranking ranking = all;
    ranking.keepTopRanks(top);
    EXPECT_EQ(ranking.size(), kept) << "top " << top;
    // The last entry kept must be the same entry that sits at that index in the full ranking,
    // identified by its position.
    EXPECT_EQ(ranking.size() == 0 ? 0 : ranking[ranking.size() - 1].position,
              all[kept - 1].position);
  }
}

}  // namespace
}  // namespace tarivo

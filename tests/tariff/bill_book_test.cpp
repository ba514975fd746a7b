// Bills of small logs worked out by hand from the report's figures. Each figure in a comment
// is the one the report prints for the same call (region 関東・甲信地域, the call given below,
// 60 seconds), in the column of the call's band.
#include "tariff/bill_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "calendar/national_holidays.h"
#include "support/printing.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using enum Prefecture;

struct At {
  int year, month, day, hour, minute;
};

LoggedCall callAt(At at, Prefecture calling, Prefecture called, DestinationKind line,
                  CalledLine details = {}) {
  details.kind = line;
  const Moment start = Moment::onDate(*Date::fromYearMonthDay(at.year, at.month, at.day),
                                      *TimeOfDay::fromHourMinute(at.hour, at.minute));
  return {start, {{60, false}, calling, called}, details};
}

constexpr DestinationKind Fixed = DestinationKind::Fixed;
constexpr DestinationKind Mobile = DestinationKind::Mobile;

CalledLine distance(Distance distance) {
  CalledLine line;
  line.distance = distance;
  return line;
}

// The bills of one log, for the plans of 関東・甲信地域.
class KantoBills : public ::testing::Test {
 protected:
  void SetUp() override { book_->begin(Region::KantoKoshin); }

  void add(const LoggedCall& call) { book_->add(call); }

  // The position of the plan (its name as the report prints it) among the book's plans.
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

  int docomo(const char* name) const {
    return plan(CompanyId::DocomoCentral, NetworkKind::Pdc800MHz, name);
  }
  int ido(const char* name) const { return plan(CompanyId::Ido, NetworkKind::Pdc800MHz, name); }

  std::int64_t bill(int plan, int year, int month) const {
    return book_->monthBill(plan, monthIndex(year, month)).bill;
  }

  std::unique_ptr<BillBook> book_ = std::make_unique<BillBook>();
};

constexpr At Weekday10 = {1999, 12, 1, 10, 0};      // a Wednesday: 平日昼間
constexpr At WeekdayLate = {1999, 12, 1, 23, 30};   // 深夜
constexpr At NextWeekday10 = {1999, 12, 2, 10, 0};  // a Thursday

TEST_F(KantoBills, OneCall) {
  // 東京都 to a fixed line in 東京都 on a weekday at 10:00: プランA 30, プランB 42.
  add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  EXPECT_EQ(bill(docomo("プランA"), 1999, 12), 4500 + 30);
  // プランB includes 200 yen of calls.
  EXPECT_EQ(bill(docomo("プランB"), 1999, 12), 3500);
  EXPECT_EQ(book_->callCount(), 1u);
  EXPECT_EQ(book_->monthCount(), 1);
  const PlanBill total = book_->planBill(docomo("プランA"));
  EXPECT_EQ(total.total, 4530);
  EXPECT_EQ(total.average, 4530);
  EXPECT_EQ(total.chargesAfterIncluded, 30);
  EXPECT_EQ(total.basicCharges, 4500);
}

TEST_F(KantoBills, IncludedChargesPartlyAndWhollyUsed) {
  // プランB (3500 yen, 200 yen of calls included): 42 yen a call.
  for (int call = 0; call < 4; ++call) {
    add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  }
  // 4 × 42 = 168, within the 200 included.
  EXPECT_EQ(bill(docomo("プランB"), 1999, 12), 3500);
  EXPECT_EQ(book_->monthBill(docomo("プランB"), monthIndex(1999, 12)).callCharges, 168);
  add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  // 5 × 42 = 210: 10 beyond the 200 included.
  EXPECT_EQ(bill(docomo("プランB"), 1999, 12), 3510);
  EXPECT_EQ(book_->monthBill(docomo("プランB"), monthIndex(1999, 12)).chargesAfterIncluded, 10);
}

TEST_F(KantoBills, ANotInAllowanceCallIsAddedInFull) {
  // IDO コミコミプランL (5700 yen, 2700 included). From 北海道 at 23:30 to a short-distance
  // fixed line it roams on 北海道セルラー (30) or NTTドコモ北海道 (近距離 20, marked not in the
  // allowance, with a daily basic charge of 270): the second is cheaper.
  add(callAt(WeekdayLate, Hokkaido, Hokkaido, Fixed, distance(Distance::Short)));
  // 東京都 to 東京都 on a weekday at 10:00: 30, covered.
  add(callAt(NextWeekday10, Tokyo, Tokyo, Fixed));
  const MonthBill month = book_->monthBill(ido("コミコミプランL"), monthIndex(1999, 12));
  EXPECT_EQ(month.callCharges, 50);
  EXPECT_EQ(month.notInAllowance, 20);
  EXPECT_EQ(month.chargesAfterIncluded, 20);  // max(0, 30 - 2700) + 20
  EXPECT_EQ(month.dailyCharges, 270);
  EXPECT_EQ(month.bill, 5700 + 20 + 270);
}

TEST_F(KantoBills, DailyBasicChargesOncePerDay) {
  // IDO イーザ (2000 yen) from 北海道 to a short-distance fixed line on a weekday at 10:00:
  // 北海道セルラー 100, NTTドコモ北海道 42 with a daily basic charge of 210.
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed, distance(Distance::Short)));
  add(callAt({1999, 12, 1, 15, 0}, Hokkaido, Hokkaido, Fixed, distance(Distance::Short)));
  add(callAt(NextWeekday10, Hokkaido, Hokkaido, Fixed, distance(Distance::Short)));
  // A call in 東京都 carries no daily charge: IDO's own, 200.
  add(callAt({1999, 12, 3, 10, 0}, Tokyo, Tokyo, Fixed));
  const MonthBill month = book_->monthBill(ido("イーザ"), monthIndex(1999, 12));
  EXPECT_EQ(month.callCharges, 3 * 42 + 200);
  EXPECT_EQ(month.dailyCharges, 2 * 210);  // on the 1st (twice) and the 2nd
  EXPECT_EQ(month.bill, 2000 + 326 + 420);
  // おてごろプラン(標準) (4600 yen) on NTTドコモ北海道: 近距離 30, daily 270; in 東京都 40.
  EXPECT_EQ(bill(ido("おてごろプラン(標準)"), 1999, 12), 4600 + 3 * 30 + 40 + 2 * 270);
}

TEST_F(KantoBills, MonthsFromTheFirstCallToTheLastEvenWithoutCalls) {
  // プランA, 東京都 to a fixed line: 1999-11-30 (a Tuesday) at 10:00, 30; 2000-01-01 (a
  // Saturday and a national holiday) at 10:00, 休日 20. December has no call.
  add(callAt({2000, 1, 1, 10, 0}, Tokyo, Tokyo, Fixed));
  add(callAt({1999, 11, 30, 10, 0}, Tokyo, Tokyo, Fixed));
  const int planA = docomo("プランA");
  EXPECT_EQ(book_->monthCount(), 3);
  EXPECT_EQ(bill(planA, 1999, 11), 4530);
  EXPECT_EQ(bill(planA, 1999, 12), 4500);
  EXPECT_EQ(bill(planA, 2000, 1), 4520);
  EXPECT_EQ(book_->callsIn(monthIndex(1999, 12)), 0u);
  const PlanBill total = book_->planBill(planA);
  EXPECT_EQ(total.total, 13550);
  EXPECT_EQ(total.basicCharges, 3 * 4500);
  EXPECT_EQ(total.average, 4517);  // 13550 / 3 = 4516.67
  EXPECT_EQ(book_->firstDay(), Date::fromYearMonthDay(1999, 11, 30));
  EXPECT_EQ(book_->lastDay(), Date::fromYearMonthDay(2000, 1, 1));
}

TEST_F(KantoBills, TheAverageRoundsHalvesUp) {
  // 長得プラン (4500 yen) from 北海道 (carried by NTTドコモ北海道) to a short-distance fixed
  // line on 1999-11-23, a national holiday, at 10:00: 19. Then a call in December.
  add(callAt({1999, 11, 23, 10, 0}, Hokkaido, Hokkaido, Fixed, distance(Distance::Short)));
  add(callAt({1999, 12, 1, 23, 30}, Tokyo, Tokyo, Fixed));  // 深夜: 14
  const PlanBill total = book_->planBill(docomo("長得プラン"));
  EXPECT_EQ(total.total, 4519 + 4514);
  EXPECT_EQ(total.average, 4517);  // 9033 / 2 = 4516.5
}

TEST_F(KantoBills, ASplitRowGivenOrLeftOut) {
  // プランA from 北海道 (carried by NTTドコモ北海道) to a fixed line on a weekday at 10:00:
  // 近距離 30, それ以外 40. 長得プラン: 30 and 34.
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed, distance(Distance::Short)));
  EXPECT_EQ(bill(docomo("プランA"), 1999, 12), 4530);
  EXPECT_FALSE(book_->upperBound(docomo("プランA")));
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed, distance(Distance::Other)));
  EXPECT_EQ(bill(docomo("プランA"), 1999, 12), 4570);
  EXPECT_FALSE(book_->upperBound(docomo("プランA")));
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed));  // not said: the higher
  EXPECT_EQ(bill(docomo("プランA"), 1999, 12), 4610);
  EXPECT_TRUE(book_->upperBound(docomo("プランA")));
  EXPECT_EQ(bill(docomo("長得プラン"), 1999, 12), 4500 + 30 + 34 + 34);
  EXPECT_TRUE(book_->upperBound(docomo("長得プラン")));
}

TEST_F(KantoBills, ARowForTheCalledMobilesGroup) {
  // 東京都 to a mobile in 東京都 on a weekday at 10:00: プランA NTTドコモの携帯 40, それ以外 50;
  // 長得プラン 40 and 40, so not knowing the group changes nothing there.
  CalledLine docomoMobile;
  docomoMobile.group = CompanyGroup::Docomo;
  CalledLine idoMobile;
  idoMobile.group = CompanyGroup::Ido;
  add(callAt(Weekday10, Tokyo, Tokyo, Mobile, docomoMobile));
  add(callAt(Weekday10, Tokyo, Tokyo, Mobile, idoMobile));
  EXPECT_EQ(bill(docomo("プランA"), 1999, 12), 4500 + 40 + 50);
  EXPECT_FALSE(book_->upperBound(docomo("プランA")));
  add(callAt(Weekday10, Tokyo, Tokyo, Mobile));
  EXPECT_EQ(bill(docomo("プランA"), 1999, 12), 4500 + 40 + 50 + 50);
  EXPECT_TRUE(book_->upperBound(docomo("プランA")));
  EXPECT_EQ(bill(docomo("長得プラン"), 1999, 12), 4500 + 3 * 40);
  EXPECT_FALSE(book_->upperBound(docomo("長得プラン")));
}

TEST_F(KantoBills, RoamingOnTheCheapestOfTwoPartners) {
  // IDO from 北海道 to a fixed line on a weekday at 10:00, distance not given:
  //   イーザ: 北海道セルラー 100; NTTドコモ北海道 近距離 42, それ以外 56 (daily 210).
  //   NTTドコモ北海道 is cheaper whichever row applies: 56, an upper bound, and 210 a day.
  //   おてごろプラン(標準): 北海道セルラー 40; NTTドコモ北海道 30 or 40 (daily 270). Equal at
  //   40: the first partner, 北海道セルラー, with no daily charge; still an upper bound, as
  //   NTTドコモ北海道 may charge 30.
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed));
  EXPECT_EQ(bill(ido("イーザ"), 1999, 12), 2000 + 56 + 210);
  EXPECT_TRUE(book_->upperBound(ido("イーザ")));
  EXPECT_EQ(bill(ido("おてごろプラン(標準)"), 1999, 12), 4600 + 40);
  EXPECT_TRUE(book_->upperBound(ido("おてごろプラン(標準)")));
  // Given それ以外: 40 on both, 北海道セルラー's exactly.
  book_->begin(Region::KantoKoshin);
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed, distance(Distance::Other)));
  EXPECT_EQ(bill(ido("おてごろプラン(標準)"), 1999, 12), 4600 + 40);
  EXPECT_FALSE(book_->upperBound(ido("おてごろプラン(標準)")));
}

TEST_F(KantoBills, APlanThatCannotCarryACallIsNotRanked) {
  // NTTドコモ(中央)'s 1.5GHz plans are out of area in 北海道.
  add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  add(callAt(Weekday10, Hokkaido, Hokkaido, Fixed));
  add(callAt(NextWeekday10, Hokkaido, Tokyo, Fixed));
  const int pdc15 = plan(CompanyId::DocomoCentral, NetworkKind::Pdc1500MHz, "プランA");
  EXPECT_EQ(book_->unusableCalls(pdc15), 2u);
  EXPECT_EQ(book_->unusableCalls(docomo("プランA")), 0u);
  for (const RankedPlan& ranked : book_->ranking()) {
    EXPECT_NE(ranked.plan, pdc15);
    EXPECT_EQ(book_->unusableCalls(ranked.plan), 0u);
  }
}

TEST_F(KantoBills, RanksByTotalThenBasicChargeThenReportsOrderWithEqualTotalsSharingARank) {
  add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  const BillRanking ranking = book_->ranking();
  ASSERT_FALSE(ranking.empty());
  EXPECT_EQ(ranking[0].rank, 1);
  for (std::size_t at = 1; at < ranking.size(); ++at) {
    const std::int64_t before = book_->planBill(ranking[at - 1].plan).total;
    const std::int64_t here = book_->planBill(ranking[at].plan).total;
    ASSERT_LE(before, here);
    if (before == here) {
      const int basicBefore = book_->plans()[ranking[at - 1].plan].fee.basicCharge;
      const int basicHere = book_->plans()[ranking[at].plan].fee.basicCharge;
      EXPECT_TRUE(basicBefore < basicHere ||
                  (basicBefore == basicHere && ranking[at - 1].plan < ranking[at].plan));
      EXPECT_EQ(ranking[at - 1].rank, ranking[at].rank);
    } else {
      EXPECT_EQ(ranking[at].rank, static_cast<int>(at) + 1);
    }
  }
}

TEST_F(KantoBills, GivesEachRankedPlanItsAverageAndItsDifferenceFromTheCurrentPlan) {
  // One call of 60 s from 東京都 to a fixed line there on a weekday at 10:00, worked out from
  // the report's figures: プランA 4500 + 30 = 4530; プランB 3500, its 42 within the 200 included.
  add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  const BillRanking ranking = book_->ranking(docomo("プランA"));
  const auto entryOf = [&](int plan) {
    return *std::find_if(ranking.begin(), ranking.end(),
                         [&](const RankedPlan& ranked) { return ranked.plan == plan; });
  };
  EXPECT_EQ(entryOf(docomo("プランA")).average, 4530);
  EXPECT_EQ(entryOf(docomo("プランA")).difference, 0);
  EXPECT_EQ(entryOf(docomo("プランB")).average, 3500);
  EXPECT_EQ(entryOf(docomo("プランB")).difference, 3500 - 4530);
  for (const RankedPlan& ranked : ranking) {
    EXPECT_EQ(ranked.difference, ranked.average - 4530);
  }
  // Without a current plan, or with one that cannot carry every call, there is none.
  for (const RankedPlan& ranked : book_->ranking()) {
    EXPECT_FALSE(ranked.difference.has_value());
  }
  add(callAt(NextWeekday10, Hokkaido, Hokkaido, Fixed));
  const int outOfArea = plan(CompanyId::DocomoCentral, NetworkKind::Pdc1500MHz, "プランA");
  for (const RankedPlan& ranked : book_->ranking(outOfArea)) {
    EXPECT_FALSE(ranked.difference.has_value());
  }
}

TEST_F(KantoBills, BeginningAgainForgetsTheLogBefore) {
  add(callAt({2050, 12, 31, 23, 59}, Tokyo, Tokyo, Fixed));
  add(callAt({1970, 1, 1, 0, 0}, Hokkaido, Tokyo, Fixed));
  EXPECT_EQ(book_->monthCount(), BilledMonthCount);
  book_->begin(Region::KantoKoshin);
  add(callAt(Weekday10, Tokyo, Tokyo, Fixed));
  EXPECT_EQ(book_->callCount(), 1u);
  EXPECT_EQ(book_->planBill(docomo("プランA")).total, 4530);
  for (std::size_t plan = 0; plan < book_->plans().size(); ++plan) {
    EXPECT_EQ(book_->unusableCalls(static_cast<int>(plan)), 0u);
  }
  // The months and days of the first log hold nothing any more.
  book_->add(callAt({2050, 12, 30, 12, 0}, Tokyo, Tokyo, Fixed));  // a Friday
  EXPECT_EQ(bill(docomo("プランA"), 2050, 12), 4530);
  EXPECT_EQ(bill(docomo("プランA"), 1970, 1), 4500);
}

TEST(BillBook, CoversEveryMonthAndDayOfTheSupportedDates) {
  EXPECT_EQ(monthIndex(2050, 12), BilledMonthCount - 1);
  EXPECT_EQ(LastSupportedDate.daysSinceEpoch() - FirstSupportedDate.daysSinceEpoch() + 1,
            BilledDayCount);
  EXPECT_EQ(FirstSupportedDate.daysSinceEpoch(), 0);
}

}  // namespace
}  // namespace tarivo

namespace tarivo {
namespace {

// A book made before the program starts is all zero bytes, so it takes zero-filled memory
// (no room in the program file) and only the pages a log's calls touch.
constinit BillBook staticBook;

TEST(BillBookMemory, StartsAsZeroBytes) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&staticBook);
  std::size_t nonZero = 0;
  for (std::size_t i = 0; i < sizeof staticBook; ++i) {
    nonZero += bytes[i] != 0 ? 1 : 0;
  }
  EXPECT_EQ(nonZero, 0u);
}

}  // namespace
}  // namespace tarivo

// The texts of the ranking and of the bills fit the width they are written to, for the
// regions whose companies have the longest names (関東・甲信地域, and 中部, where the 東海
// companies are), at the widths of a small, a middling and a wide terminal: every line, and
// each plan's name whole on the line of its rank.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bill_output/bill_text.h"
#include "report/ranking.h"
#include "report/text_width.h"
#include "support/output_capture.h"
#include "support/text_lines.h"

namespace tarivo {
namespace {

using enum Prefecture;
using support::captureOutput;

constexpr int Widths[] = {80, 100, 160};
constexpr Region Regions[] = {Region::KantoKoshin, Region::Chubu};

using support::linesOf;

// Fails on the first line wider than the width.
void expectFits(const std::vector<std::string>& lines, int width, const std::string& what) {
  for (const std::string& line : lines) {
    ASSERT_LE(displayWidth(line), width) << what << ": " << line;
  }
}

// True when the line begins with the rank (after blanks) and holds the plan's name.
bool ranksPlan(const std::string& line, int rank, const char* plan) {
  const std::size_t digits = line.find_first_not_of(' ');
  const std::string number = std::to_string(rank);
  return digits != std::string::npos && line.compare(digits, number.size(), number) == 0 &&
         line.size() > digits + number.size() && line[digits + number.size()] == ' ' &&
         line.find(plan) != std::string::npos;
}

// Each plan, in order, has a line of its own that begins with its rank and names it whole.
template <typename Entries, typename Rank, typename Name>
void expectEachPlanWithItsRank(const std::vector<std::string>& lines, const Entries& entries,
                               Rank rankOf, Name nameOf, const std::string& what) {
  std::size_t at = 0;
  for (const auto& entry : entries) {
    while (at < lines.size() && !ranksPlan(lines[at], rankOf(entry), nameOf(entry))) {
      ++at;
    }
    ASSERT_LT(at, lines.size()) << what << ": no line ranks " << nameOf(entry);
    ++at;
  }
}

Moment onKind(DayKind kind, int hour, int minute) {
  return Moment::onKindOfDay(kind, *TimeOfDay::fromHourMinute(hour, minute));
}

TEST(RankingText, FitsEveryWidthForTheLongestNames) {
  const Moment moments[] = {onKind(DayKind::Weekday, 18, 30), onKind(DayKind::Holiday, 23, 30)};
  for (const Region region : Regions) {
    for (const Prefecture calling : {Tokyo, Hokkaido, Aichi, Osaka, Okinawa}) {
      for (const DestinationKind line :
           {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
        // A usual call, and the longest, whose charges have the most digits.
        for (const CallDuration length :
             {CallDuration{75, false}, CallDuration{31'622'400, false}}) {
          const Question question = {region, {length, calling, Tokyo}, line};
          for (const Moment& moment : moments) {
            Ranking ranking = rankPlans(question, moment);
            const std::optional<Plan> current =
                ranking.empty() ? std::nullopt : std::optional<Plan>(ranking[2].plan);
            for (const int width : Widths) {
              for (const std::optional<int> top : {std::optional<int>(), std::optional<int>(3)}) {
                const std::string what = "region " + std::to_string(number(region)) + ", calling " +
                                         std::to_string(number(calling)) + ", width " +
                                         std::to_string(width);
                const std::vector<std::string> lines = linesOf(captureOutput([&](std::FILE* out) {
                  printRanking(out, question, moment, ranking, {top, width, current});
                }));
                expectFits(lines, width, what);
                Ranking shown = ranking;
                if (top) {
                  shown.keepTopRanks(*top);
                }
                expectEachPlanWithItsRank(
                    lines, shown, [](const RankedEntry& entry) { return entry.rank; },
                    [](const RankedEntry& entry) { return entry.planName; }, what);
              }
            }
          }
        }
      }
    }
  }
}

LoggedCall callOn(int month, int day, int hour, Prefecture calling, Prefecture called,
                  DestinationKind line, std::int32_t seconds) {
  const int year = month > 12 ? 2000 : 1999;
  const Moment start = Moment::onDate(*Date::fromYearMonthDay(year, (month - 1) % 12 + 1, day),
                                      *TimeOfDay::fromHourMinute(hour, 0));
  CalledLine details;
  details.kind = line;
  return {start, {{seconds, false}, calling, called}, details};
}

TEST(BillText, FitsEveryWidthForTheLongestNames) {
  auto book = std::make_unique<BillBook>();
  for (const Region region : Regions) {
    book->begin(region);
    // Calls over three months, from home and away, to every kind of line, some of them long.
    int day = 1;
    for (const Prefecture calling : {Tokyo, Aichi, Hokkaido, Osaka}) {
      for (const DestinationKind line :
           {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
        book->add(callOn(12, day, 10, calling, Tokyo, line, 75));
        book->add(callOn(13, day, 21, calling, Aichi, line, 36'000));
        book->add(callOn(14, day, 2, calling, calling, line, 600));
        ++day;
      }
    }
    const BillRanking ranking = book->ranking();
    for (const std::optional<int> current :
         {std::optional<int>(), std::optional<int>(ranking[3].plan), std::optional<int>(0)}) {
      for (const int width : Widths) {
        for (const std::optional<int> top : {std::optional<int>(), std::optional<int>(5)}) {
          const std::string what =
              "region " + std::to_string(number(region)) + ", width " + std::to_string(width);
          const std::vector<std::string> lines = linesOf(captureOutput([&](std::FILE* out) {
            printBillText(out, *book, {"a-log-of-calls-with-a-rather-long-name.csv", true},
                          {top, width, current});
          }));
          expectFits(lines, width, what);
          BillRanking shown;
          for (const RankedPlan& ranked : ranking) {
            if (!top || ranked.rank <= *top) {
              shown.push_back(ranked);
            }
          }
          expectEachPlanWithItsRank(
              lines, shown, [](const RankedPlan& ranked) { return ranked.rank; },
              [&](const RankedPlan& ranked) { return book->plans()[ranked.plan].name; }, what);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarivo

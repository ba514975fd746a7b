/*
 * Tests the length charts and EntryLengthCharges against rankPlans for a fixed set of questions.
 * writeLengthChart draws one line per ranking entry at one moment. writeBandLengthCharts draws
 * four panels that share one set of entries. EntryLengthCharges gives an entry's charge at any
 * call length, and must match the ranking's charge at the length asked and never fall as the call
 * gets longer.
 */
#include "chart/length_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/picture_text.h"
#include "fuzz/output_checks.h"
#include "tariff/length_charge.h"
#include "tariff/ranking.h"

namespace tarivo {
namespace {

using enum Prefecture;
using support::occurrences;

// A weekday moment at the given hour and minute, with no date.
Moment weekdayAt(int hour, int minute) {
  return Moment::onKindOfDay(DayKind::Weekday, *TimeOfDay::fromHourMinute(hour, minute));
}

// Questions at the edges of the lengths drawn: the shortest call, one past 15 minutes (the
// scale runs to twice it) and the longest priced; roaming blocks and split rows.
const Question Questions[] = {
    {Region::Kansai, {{75, false}, Osaka, Tokyo}, DestinationKind::Mobile},
    {Region::KantoKoshin, {{90, true}, Hokkaido, Tokyo}, DestinationKind::Phs},
    {Region::Hokkaido, {{0, true}, Hokkaido, Hokkaido}, DestinationKind::Fixed},
    {Region::KantoKoshin, {{1234, true}, Tokyo, Tokyo}, DestinationKind::Fixed},
    {Region::Chubu, {{MaximumCallSeconds, false}, Aichi, Gifu}, DestinationKind::Mobile},
};

TEST(LengthChart, DrawsALineForEveryEntryOfTheRankingInAWellFormedDocument) {
  for (const Question& question : Questions) {
    const Moment moment = weekdayAt(12, 0);
    const std::string picture =
        support::pictureText([&](std::FILE* out) { writeLengthChart(out, question, moment); });
    EXPECT_TRUE(fuzzing::isWellFormedXml(picture));
    const Ranking ranking = rankPlans(question, moment);
    // Each entry of the ranking at the same moment gets one plan line.
    EXPECT_EQ(occurrences(picture, "class=\"plan-line "), static_cast<int>(ranking.size()));
    // The bold line starts at 0 and the length asked is where the question puts it.
    EXPECT_NE(picture.find("class=\"cheapest-line\""), std::string::npos);
    EXPECT_NE(picture.find("data-from-seconds=\"0.0\""), std::string::npos);
    // The asked length is written with one decimal, so {90, true} must appear as
    // data-seconds="90.5" and {1234, true} as "1234.5".
    char asked[64];
    std::snprintf(asked, sizeof asked, "data-seconds=\"%ld.%d\"",
                  long{question.call.duration.wholeSeconds()},
                  question.call.duration.hasHalfSecond() ? 5 : 0);
    EXPECT_NE(picture.find(asked), std::string::npos) << asked;
  }
}

TEST(LengthChart, DrawsFourBandsWithTheSameEntriesInEach) {
  const Question& question = Questions[0];
  const std::string picture =
      support::pictureText([&](std::FILE* out) { writeBandLengthCharts(out, question); });
  EXPECT_TRUE(fuzzing::isWellFormedXml(picture));
  // Four panels, each with as many lines as the noon ranking has entries.
  EXPECT_EQ(occurrences(picture, "class=\"panel\""), 4);
  const Ranking ranking = rankPlans(question, weekdayAt(12, 0));
  EXPECT_EQ(occurrences(picture, "class=\"plan-line "), 4 * static_cast<int>(ranking.size()));
  // The chart must show the times 12:00, 20:00 and 02:00 somewhere.
  for (const char* moment : {"12:00\"", "20:00\"", "02:00\""}) {
    EXPECT_NE(picture.find(moment), std::string::npos) << moment;
  }
}

TEST(EntryLengthCharges, GiveEachEntryItsOwnChargeAtTheLengthAsked) {
  for (const Question& question : Questions) {
    for (const Moment& moment : {weekdayAt(12, 0), weekdayAt(2, 0)}) {
      const Ranking ranking = rankPlans(question, moment);
      for (const RankedEntry& entry : ranking) {
        // For each entry, the charge at the asked length must equal the one the ranking gave, at
        // noon and at 2:00.
        EXPECT_EQ(EntryLengthCharges(entry, question).at(question.call.duration), entry.charge)
            << entry.planName;
      }
    }
  }
}

TEST(EntryLengthCharges, NeverFallAsTheCallGrowsLonger) {
  const Question& question = Questions[1];
  const Ranking ranking = rankPlans(question, weekdayAt(21, 0));
  for (const RankedEntry& entry : ranking) {
    const EntryLengthCharges charges(entry, question);
    std::int32_t last = 0;
    // Lengths of 1 to 1800 seconds, in steps of 7.
    for (std::int32_t seconds = 1; seconds <= 1'800; seconds += 7) {
      // A length with no charge becomes -1, which fails the check against `last`, as `last` starts
      // at 0 and never falls.
      const std::int32_t charge = charges.at({seconds, false}).value_or(-1);
      EXPECT_GE(charge, last) << entry.planName << " at " << seconds;
      last = charge;
    }
  }
}

}  // namespace
}  // namespace tarivo

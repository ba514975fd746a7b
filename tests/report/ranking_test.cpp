#include "report/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/output_capture.h"
#include "support/printing.h"
#include "support/text_lines.h"

namespace tarivo {
namespace {

using enum Prefecture;

using support::captureOutput;

Moment onKind(DayKind kind, int hour, int minute) {
  return Moment::onKindOfDay(kind, *TimeOfDay::fromHourMinute(hour, minute));
}

std::string rankingText(const Question& question, const Moment& moment,
                        std::optional<int> top = std::nullopt, int width = DefaultTextWidth,
                        std::optional<Plan> current = std::nullopt) {
  const Ranking ranking = rankPlans(question, moment);
  return captureOutput([&](std::FILE* out) {
    printRanking(out, question, moment, ranking, {top, width, current});
  });
}

using support::linesOf;

// The lines of the list: from the heading of its columns up to the blank line after it.
std::vector<std::string> listOf(const std::string& text) {
  std::vector<std::string> lines = linesOf(text);
  std::vector<std::string> list;
  bool inList = false;
  for (const std::string& line : lines) {
    inList = inList ? !line.empty() : line.rfind("順位", 0) == 0;
    if (inList) {
      list.push_back(line);
    }
  }
  return list;
}

// 関西's companies, 75 s from 大阪府 to a mobile in 東京都: every line fits 120 columns.
const Question Kansai = {Region::Kansai, {{75, false}, Osaka, Tokyo}, DestinationKind::Mobile};
// 関東・甲信地域's companies called from 北海道, an hour to a fixed line there: roaming blocks,
// split rows, and every kind of note.
const Question KantoFromHokkaido = {
    Region::KantoKoshin, {{3600, false}, Hokkaido, Hokkaido}, DestinationKind::Fixed};

// The lines from the heading's first on.
std::vector<std::string> headingOn(const std::vector<std::string>& lines) {
  const auto first = std::find(lines.begin(), lines.end(), "関西で営業している会社");
  return std::vector<std::string>(first, lines.end());
}

TEST(PrintRanking, AnswersFirstThenRestatesTheQuestionAndNamesTheMoment) {
  const std::vector<std::string> lines = linesOf(rankingText(
      Kansai,
      Moment::onDate(*Date::fromYearMonthDay(1999, 12, 23), *TimeOfDay::fromHourMinute(21, 30)),
      std::nullopt, 160));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "この通話がいちばん安いのは、NTTドコモ関西 1.5GHz 長得プランの25円です。");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "関西で営業している会社");
  EXPECT_EQ(lines[7], "について、大阪府から東京都の携帯電話への1分15秒(75秒)間の");
  EXPECT_EQ(lines[8],
            "通話を1999年12月23日(木・祝) 21:30に始めたときの料金が安い順に、"
            "プランを並べます(単位:円)。");
}

// The answer: the lines before the first blank one, joined.
std::string answerOf(const std::string& text) {
  std::string joined;
  for (const std::string& line : linesOf(text)) {
    if (line.empty()) {
      break;
    }
    joined += line;
  }
  return joined;
}

TEST(PrintRanking, AnswerNamesTheFirstOfATieAtTheTopAndHowManyShareIt) {
  // 120 s from 18:59 on a weekday: four plans cost 40, the lowest basic charge first.
  const Question question = {Region::Kansai, {{120, false}, Osaka, Tokyo}, DestinationKind::Mobile};
  EXPECT_EQ(answerOf(rankingText(question, onKind(DayKind::Weekday, 18, 59))),
            "この通話がいちばん安いのは、ツーカーホン関西 1.5GHz フリートークLの40円です。"
            "ほかに3件が同じ料金です。");
}

TEST(PrintRanking, AnswerWithTheCurrentPlanSaysWhatTheCallCostsLessOnTheCheapest) {
  const Moment holidayNight = onKind(DayKind::Holiday, 21, 30);
  // NTTドコモ関西's 800MHz プランA: 30 yen; the cheapest, its 1.5GHz 長得プラン: 25.
  const Plan planA = {CompanyId::DocomoKansai, NetworkKind::Pdc800MHz, 0, std::nullopt};
  EXPECT_EQ(answerOf(rankingText(Kansai, holidayNight, std::nullopt, 80, planA)),
            "今のプラン(NTTドコモ関西 800MHz プランA、30円)より、NTTドコモ関西 1.5GHz "
            "長得プランがこの通話で5円安くなります。");
  const Ranking ranking = rankPlans(Kansai, holidayNight);
  EXPECT_EQ(answerOf(rankingText(Kansai, holidayNight, std::nullopt, 80, ranking[0].plan)),
            "今のプラン(NTTドコモ関西 1.5GHz 長得プラン、25円)が、この通話でいちばん安い"
            "プランです。");
}

TEST(PrintRanking, AnswerSaysSoWhenTheCurrentPlanCannotCarryTheCall) {
  // From 北海道, NTTドコモ(中央)'s 1.5GHz plans are out of area.
  const Plan outOfArea = {CompanyId::DocomoCentral, NetworkKind::Pdc1500MHz, 0, std::nullopt};
  EXPECT_EQ(answerOf(rankingText(KantoFromHokkaido, onKind(DayKind::Weekday, 18, 30), std::nullopt,
                                 80, outOfArea))
                .rfind("今のプラン(NTTドコモ(中央) 1.5GHz プランA)では、この通話をかけられません。"
                       "この通話がいちばん安いのは、",
                       0),
            0u);
}

TEST(PrintRanking, EndsTheListWithTheCheapestEntryForCallsOfOtherLengths) {
  const std::string text = rankingText(Kansai, onKind(DayKind::Holiday, 21, 30));
  // At 30 s NTTドコモ関西's 1.5GHz プランC and 長得プラン both cost 10: the lower basic charge
  // names the line.
  const std::string table =
      "同じ時刻・同じ相手に、長さの違う通話をかけたときにいちばん安いプラン:\n"
      "  30秒     10円  NTTドコモ関西 1.5GHz プランC  ほか1件\n"
      "  1分      15円  NTTドコモ関西 1.5GHz 長得プラン\n"
      "  3分      35円  NTTドコモ関西 1.5GHz 長得プラン\n"
      "  10分    105円  NTTドコモ関西 1.5GHz 長得プラン\n"
      "  30分    305円  NTTドコモ関西 1.5GHz 長得プラン\n";
  const std::size_t at = text.find(table);
  ASSERT_NE(at, std::string::npos);
  // After the list, before the notes.
  EXPECT_LT(text.find("   1    25  NTTドコモ関西"), at);
  EXPECT_GT(text.find("  ＊時間帯の「左記以外」"), at);
}

TEST(PrintRanking, PutsTheCheapestPlanOnTheFirstLineOfTheList) {
  const std::vector<std::string> list =
      listOf(rankingText(Kansai, onKind(DayKind::Holiday, 21, 30), 1));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], "順位  料金  会社           方式    プラン      基本使用料  時間帯");
  EXPECT_EQ(list[1], "   1    25  NTTドコモ関西  1.5GHz  長得プラン      3400円  休日");
}

TEST(PrintRanking, SaysHowManyRanksItKeepsAndHowManyEntriesTiesMakeThat) {
  const std::vector<std::string> lines =
      headingOn(linesOf(rankingText(Kansai, onKind(DayKind::Holiday, 21, 30), 3, 160)));
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[6],
            "通話を休日 21:30に始めたときの料金が安い順に、3位までのプランを並べます(単位:円)。"
            "同じ順位を含めて14件です。");
  // At 80 columns the same words wrap, and the unit stays whole.
  const std::vector<std::string> narrow =
      headingOn(linesOf(rankingText(Kansai, onKind(DayKind::Holiday, 21, 30), 1)));
  ASSERT_GE(narrow.size(), 8u);
  EXPECT_EQ(narrow[6], "通話を休日 21:30に始めたときの料金が安い順に、1位までのプランを並べます");
  EXPECT_EQ(narrow[7], "(単位:円)。");
}

// Columns line up when each line holds as many bytes before a column as the heading: a
// Japanese character is two bytes of Shift-JIS and two columns of a terminal.
TEST(PrintRanking, LinesUpItsColumnsOnOneLinePerEntryWhereTheyFit120Columns) {
  const std::vector<std::string> list =
      listOf(rankingText(Kansai, onKind(DayKind::Holiday, 21, 30), std::nullopt, 120));
  ASSERT_EQ(list.size(), 38u);  // the heading and 37 entries
  const std::size_t plan = list[0].find("プラン");
  for (const std::string& line : list) {
    EXPECT_LE(line.size(), 120u) << line;
    EXPECT_NE(line.back(), ' ') << line;
    EXPECT_NE(line[plan], ' ') << line;  // each plan starts where the heading does
    EXPECT_EQ(line.substr(plan - 2, 2), "  ") << line;
  }
}

TEST(PrintRanking, GivesEachEntryTwoLinesWhereOneWouldBeWiderThan120Columns) {
  const std::vector<std::string> list =
      listOf(rankingText(KantoFromHokkaido, onKind(DayKind::Weekday, 18, 30), 1, 120));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], "順位  料金  注  会社" + std::string(44, ' ') + "方式     プラン");
  EXPECT_EQ(list[1], std::string(16, ' ') + "基本使用料  通話料込み  時間帯");
  EXPECT_EQ(list[2],
            "   1   900  *1  IDO(日本移動通信) : 北海道セルラーにローミング  cdmaOne  "
            "コミコミOneファースト");
  EXPECT_EQ(list[3], std::string(19, ' ') + "32000円   27000円分  平日昼間");
}

TEST(PrintRanking, ExplainsEachMarkThatOccursOnceInTheOrderOfTheirNumbers) {
  const std::string text = rankingText(KantoFromHokkaido, onKind(DayKind::Weekday, 18, 30));
  const std::vector<std::string> lines = linesOf(text);
  const std::vector<std::string> notes = {
      "  *1 この通話料金は、基本使用料込みの無料通話分に含まれません。",
      "  *2 日額基本料210円が別途必要。",
      "  *3 日額基本料270円が別途必要。",
      "  *4 通話の途中で時間帯が変わります。料金は、通話を始めた時間帯のものです。",
      "",
      "  *料金には別途消費税がかかります。",
  };
  const auto first = std::find(lines.begin(), lines.end(), notes[0]);
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(notes.size())),
            notes);
  EXPECT_NE(text.find("*1*2*4"), std::string::npos);

  // The Kansai list at 21:30 on a holiday has no mark, and one band of a table's rest.
  const std::vector<std::string> kansai =
      linesOf(rankingText(Kansai, onKind(DayKind::Holiday, 21, 30)));
  EXPECT_EQ(
      std::count_if(kansai.begin(), kansai.end(),
                    [](const std::string& line) { return line.find("*1") != std::string::npos; }),
      0);
  EXPECT_NE(std::find(kansai.begin(), kansai.end(),
                      "  ＊時間帯の「左記以外」は、その料金表のほかの欄に当たらない時間です。"),
            kansai.end());
}

TEST(PrintRanking, NumbersTheMarksAmongThoseThatOccur) {
  // A call from 18:59 on runs into 平日夜間: the band's mark is the only one, and the first.
  const Question question = {Region::Kansai, {{120, false}, Osaka, Tokyo}, DestinationKind::Mobile};
  const std::string text = rankingText(question, onKind(DayKind::Weekday, 18, 59));
  EXPECT_NE(text.find("\n  *1 通話の途中で時間帯が変わります。"), std::string::npos);
  EXPECT_EQ(text.find("*2"), std::string::npos);
}

TEST(PrintRanking, SaysSoWhenNoPlanIsRanked) {
  const std::string text = captureOutput(
      [](std::FILE* out) { printRanking(out, Kansai, onKind(DayKind::Weekday, 10, 0), {}, {}); });
  EXPECT_NE(text.find("\n\n  料金を計算できるプランがありません。\n\n  *料金には"),
            std::string::npos);
  EXPECT_EQ(text.find("順位"), std::string::npos);
}

// From 18:59, a call of two minutes runs into 平日夜間, but not out of a column that covers
// every moment but 平日9:00-17:00. The cheapest tie; the lower basic charge comes first.
TEST(PrintRankingCsv, AddsTheRankTheMomentTheKindOfDayAndTheBandChangeToThePlainColumns) {
  const Moment moment = onKind(DayKind::Weekday, 18, 59);
  const Question question = {Region::Kansai, {{120, false}, Osaka, Tokyo}, DestinationKind::Mobile};
  const std::string table = captureOutput(
      [&](std::FILE* out) { printRankingCsv(out, question, moment, rankPlans(question, moment)); });
  const std::string start =
      "region,calling_prefecture,called_prefecture,line_called,call_seconds,company,"
      "serving_company,roaming_partner,radio_system,plan,basic_charge_yen,"
      "included_charge_yen,row,time_band,charge_yen,not_in_allowance,"
      "daily_basic_charge_yen,status,rank,moment,day_kind,crosses_band\r\n"
      "関西,大阪府,東京都,携帯電話,120,ツーカーホン関西,,,1.5GHzデジタル(PDC),フリートークL,"
      "5600,2000,携帯電話,左記以外,40,0,0,charged,1,平日 18:59,平日,0\r\n"
      "関西,大阪府,東京都,携帯電話,120,ジェイフォン関西,,,1.5GHzデジタル(PDC),トークパックL,"
      "7300,2400,携帯電話,平日昼間,40,0,0,charged,1,平日 18:59,平日,1\r\n";
  EXPECT_EQ(table.substr(0, start.size()), start);
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 38);  // the header and 37 entries
}

}  // namespace
}  // namespace tarivo

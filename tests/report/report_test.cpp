/*
 * Checks printDurationPhrase's wording of a call's length and the block headings
 * printCompanyBlocks writes for one company. Headings name the serving company after an arrow, or
 * one roaming partner per block. Output is captured and compared as text; headings are the lines
 * starting with ●.
 */
#include "report/report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/output_capture.h"
#include "support/printing.h"
#include "tariff/identifiers.h"
#include "tariff/question.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

using support::captureOutput;

// whole is the call's seconds, and half equal to 1 adds half a second.
struct PhraseCase {
  std::int32_t whole;
  int half;
  const char* phrase;
};

TEST(PrintDurationPhrase, StatesMinutesSecondsAndTheWholeLength) {
  // Under 60 s only seconds are given. From 60 s minutes come first, a zero seconds part is
  // dropped, and the total follows in parentheses: 90 s plus a half gives 1分30.5秒(90.5秒). Minutes
  // never roll into hours: 31622400 s gives 527040 minutes.
  for (const PhraseCase& c :
       {PhraseCase{30, 0, "30秒"}, PhraseCase{0, 1, "0.5秒"}, PhraseCase{60, 0, "1分(60秒)"},
        PhraseCase{60, 1, "1分0.5秒(60.5秒)"}, PhraseCase{75, 0, "1分15秒(75秒)"},
        PhraseCase{90, 1, "1分30.5秒(90.5秒)"}, PhraseCase{3600, 0, "60分(3600秒)"},
        PhraseCase{31622400, 0, "527040分(31622400秒)"}}) {
    // A failure is labelled with the case's seconds.
    SCOPED_TRACE(c.whole);
    EXPECT_EQ(captureOutput([&](std::FILE* out) {
                printDurationPhrase(out, CallDuration(c.whole, c.half == 1));
              }),
              c.phrase);
  }
}

// The lines that open the blocks of one company.
std::vector<std::string> blockHeadings(CompanyId company, Prefecture calling) {
  const std::string text = captureOutput([&](std::FILE* out) {
    ChargeTablePrinter printer(out);
    // The region is not read by a block.
    printCompanyBlocks(printer, out,
                       {Region::Hokkaido, {{75, false}, calling, Tokyo}, DestinationKind::Mobile},
                       company);
  });
  std::vector<std::string> headings;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // rfind at position 0 keeps only lines that begin with ●.
    if (line.rfind("●", 0) == 0) {
      headings.push_back(line);
    }
  }
  return headings;
}

TEST(PrintCompanyBlocks, NamesTheSisterCompanyThatCarriesTheCall) {
  // Calling from the company's own area names no other company. From Tokyo the heading names the
  // company that carries the call.
  EXPECT_EQ(blockHeadings(DocomoKansai, Osaka), std::vector<std::string>{"●NTTドコモ関西"});
  EXPECT_EQ(blockHeadings(DocomoKansai, Tokyo),
            std::vector<std::string>{"●NTTドコモ関西 ( -> NTTドコモ(中央))"});
  EXPECT_EQ(blockHeadings(TukaTokyo, Osaka),
            std::vector<std::string>{"●ツーカーセルラー東京 ( -> ツーカーホン関西)"});
}

TEST(PrintCompanyBlocks, GivesEachRoamingPartnerABlock) {
  // One block per roaming partner, in the order printCompanyBlocks writes them.
  EXPECT_EQ(blockHeadings(Ido, Hokkaido), (std::vector<std::string>{
                                              "●IDO(日本移動通信) : 北海道セルラーにローミング",
                                              "●IDO(日本移動通信) : NTTドコモ北海道にローミング",
                                          }));
  EXPECT_EQ(blockHeadings(JphoneKyushu, Tokyo),
            (std::vector<std::string>{
                "●ジェイフォン九州 : ジェイフォン東京にローミング",
                "●ジェイフォン九州 : ツーカーセルラー東京にローミング",
            }));
}

// NTTドコモ関西 listed, calling from 北海道: NTTドコモ北海道 carries the call and has no 1.5GHz.
TEST(PrintCompanyBlocks, ShowsOneOutOfAreaLineForARadioSystemTheServingCompanyLacks) {
  const std::string text = captureOutput([](std::FILE* out) {
    ChargeTablePrinter printer(out);
    printCompanyBlocks(
        printer, out, {Region::Hokkaido, {{60, false}, Hokkaido, Hokkaido}, DestinationKind::Fixed},
        DocomoKansai);
  });
  // The text starts with a blank line, then the heading, then the first radio system.
  EXPECT_EQ(text.rfind("\n●NTTドコモ関西 ( -> NTTドコモ北海道)\n < 800MHzデジタル(PDC) >\n", 0),
            0u);
  const std::string tail = " < 1.5GHzデジタル(PDC) >\n  営業エリア外です。\n";
  ASSERT_GE(text.size(), tail.size());
  // The 1.5GHz section holds only the out-of-area line and ends the output.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace tarivo

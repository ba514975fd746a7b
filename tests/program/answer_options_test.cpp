// The answers given as options give exactly what the dialogue gives for the same answers:
// the same bytes on standard output (banner, blank line and report, or the range error
// line; or the CSV table) and the same exit status, with nothing on standard error.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "answer_text/name_table.h"
#include "geography/menu_regions.h"
#include "program/command_line.h"
#include "program/program.h"
#include "support/program_run.h"

namespace tarivo {
namespace {

using support::ProgramRun;
using support::runProgramWith;

std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// A name of the prefecture, in one of the forms a person may write, by turns.
std::string prefectureByName(Prefecture prefecture, int turn) {
  const PrefectureNames& names = prefectureNameTable()[index(prefecture)];
  switch (turn % 4) {
    case 0:
      return names.romanized;
    case 1:
      return utf8(names.name.utf8.data());
    case 2:
      return std::string(names.shortName.text);  // Shift-JIS
    default:
      return utf8(names.shortName.utf8.data());
  }
}

struct Length {
  std::string option;  // as given to --seconds
  std::string answer;  // as answered to the dialogue
};

TEST(AnswerOptions, GiveWhatTheDialogueGivesForTheSameAnswers) {
  const Length lengths[] = {
      {"75", "75"},
      {"0.2", "0.2"},
      {"1:00.5", "60.5"},
      {"1分1秒", "61"},
      {"31622400", "31622400"},
      {"31622400.2", "31622400.2"},  // above the maximum: see below
  };
  const char* lineNames[] = {"", "fixed", "携帯", "PHS"};  // by the line's number
  int turn = 0;
  int compared = 0;
  for (const Prefecture calling : allPrefectures()) {
    const Prefecture elsewhere =
        *prefectureFromNumber((index(calling) * 7 + 3) % PrefectureCount + 1);
    for (const Prefecture called : {calling, Prefecture::Tokyo, Prefecture::Okinawa, elsewhere}) {
      for (const int line : {1, 2, 3}) {
        for (const bool csv : {false, true}) {
          for (const bool regionGiven : {false, true}) {
            ++turn;
            const Length& length = lengths[turn % std::size(lengths)];
            // The region: left out, or another region than the caller's own.
            const Region region =
                regionGiven
                    ? *regionFromNumber((index(menuRegionOf(calling)) + turn) % RegionCount + 1)
                    : menuRegionOf(calling);
            std::vector<std::string> options = {"-f",
                                                prefectureByName(calling, turn),
                                                "--to=" + prefectureByName(called, turn + 1),
                                                "-l" + std::string(lineNames[line]),
                                                "--seconds",
                                                length.option};
            if (regionGiven) {
              options.push_back("--region=" + std::to_string(number(region)));
            }
            if (csv) {
              options.push_back("--csv");
            }
            const std::string answers = std::to_string(number(region)) + "\n" +
                                        std::to_string(number(calling)) + "\n" +
                                        std::to_string(number(called)) + "\n" +
                                        std::to_string(line) + "\n" + length.answer + "\n";
            const ProgramRun given = runProgramWith(options, "");
            const ProgramRun asked = runProgramWith(
                csv ? std::vector<std::string>{"--csv"} : std::vector<std::string>{}, answers);
            SCOPED_TRACE(answers);
            if (length.option == "31622400.2") {
              // Never priced: the dialogue writes the range error line (status 1), the
              // command line is refused before anything is written on standard output.
              ASSERT_EQ(asked.status, ExitStatus::Failure);
              ASSERT_EQ(given.status, ExitStatus::BadCommandLine);
              EXPECT_EQ(given.output, "");
              ++compared;
              continue;
            }
            ASSERT_EQ(given.status, asked.status);
            ASSERT_EQ(given.output, asked.output);
            if (csv && given.status == ExitStatus::Failure) {
              // With --csv the range error line is on standard error, as in the dialogue.
              EXPECT_EQ(given.prompts, "エラー: 範囲外の数値です。\n");
            } else {
              EXPECT_EQ(given.prompts, "");
            }
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, PrefectureCount * 4 * 3 * 2 * 2);
}

TEST(AnswerOptions, WithoutARegionTakeTheRegionWhoseMenuListsTheCaller) {
  // 新潟県 is a region of its own; 山梨県 and 長野県 are in 関東・甲信地域.
  const struct {
    const char* from;
    const char* region;
  } cases[] = {{"niigata", "3"}, {"yamanashi", "4"}, {"長野", "4"},
               {"osaka", "7"},   {"okinawa", "11"},  {"hokkaido", "1"}};
  for (const auto& c : cases) {
    const ProgramRun given =
        runProgramWith({"-f", c.from, "-t", "tokyo", "-l", "1", "-s", "30"}, "");
    const ProgramRun withRegion =
        runProgramWith({"-f", c.from, "-t", "tokyo", "-l", "1", "-s", "30", "-r", c.region}, "");
    EXPECT_EQ(given.status, ExitStatus::Success) << c.from;
    EXPECT_EQ(given.output, withRegion.output) << c.from;
  }
}

TEST(AnswerOptions, ReadNoAnswersFromTheInput) {
  const ProgramRun given =
      runProgramWith({"-f", "osaka", "-t", "tokyo", "-l", "2", "-s", "75"}, "1\n1\n1\n1\n1\n");
  const ProgramRun asked = runProgramWith({}, "7\n27\n14\n2\n75\n");
  EXPECT_EQ(given.output, asked.output);
}

}  // namespace
}  // namespace tarivo

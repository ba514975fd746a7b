// The program's entry: banner, questions, final check, report.

#include <cstdio>

#include "driver/answers.h"
#include "driver/dialogue.h"
#include "driver/geography.h"
#include "report/report.h"
#include "tariff/registry.h"

namespace {

constexpr const char* ProgramVersion = "v0.0.16";

}  // namespace

int main() {
  using namespace tarivo;

  std::printf("携帯電話版tarivo(仮称) %s+ratebook.lib %ld \n", ProgramVersion,
              long{newestDataDate()});
  std::printf("Copyright (C) 1999-2026 tarivo 開発チーム\n");
  printIntroduction();

  const Region region = askRegion();
  const Prefecture representative = representativePrefecture(region);
  printPrefectureList();
  const Prefecture caller = askNumberInRange(1, PrefectureCount, "発信元の都道府県? ") - 1;
  printPrefectureList();
  const Prefecture callee = askNumberInRange(1, PrefectureCount, "電話をかける先の都道府県? ") - 1;
  const DestinationKind destination =
      askNumberInRange(1, 3, "通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? ");
  const CallDuration duration = splitCallLength(askCallLength());

  if (!checkAnswers(duration, representative, caller, callee, region, destination)) {
    std::printf("エラー: 範囲外の数値です。\n");
    return 1;
  }
  std::printf("\n");
  printReport(stdout, duration, representative, caller, callee, destination, regionName(region));
  return 0;
}

#include "driver/dialogue.h"

#include <cstdio>
#include <cstdlib>

#include "driver/answer_scanner.h"

namespace tarivo {
namespace {

// Ends the program when the input ends while a question waits for its answer.
[[noreturn]] void endOfInput() {
  std::exit(-1);
}

}  // namespace

void printIntroduction() {
  std::fputs("\n", stderr);
  std::fputs("指定した地域で営業している会社について料金を比較します。\n", stderr);
}

Region askRegion() {
  for (Region region = 0; region < RegionCount; ++region) {
    std::fprintf(stderr, "%d.%s%s\n", region + 1, regionName(region), regionMembers(region));
  }
  return askNumberInRange(1, RegionCount, "どの地域(1-11)? ") - 1;
}

void printPrefectureList() {
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    std::fprintf(stderr, "%2d:%-10s", prefecture + 1, prefectureName(prefecture));
    if (prefecture % 6 == 5) {
      std::fputs("\n", stderr);
    }
  }
  std::fputs("\n", stderr);
}

int askNumberInRange(int low, int high, const char* prompt) {
  long long answer;
  do {
    std::fputs(prompt, stderr);
    answer = readInteger();
  } while (answer < low || answer > high);
  std::fputs("\n", stderr);
  return static_cast<int>(answer);
}

long long readInteger() {
  for (;;) {
    const IntegerScan scan = scanInteger(stdin);
    if (scan.outcome == ScanOutcome::EndOfInput) {
      endOfInput();
    }
    dropRestOfLine(stdin);
    if (scan.outcome == ScanOutcome::Number) {
      return scan.value;
    }
  }
}

double readReal() {
  for (;;) {
    const RealScan scan = scanReal(stdin);
    if (scan.outcome == ScanOutcome::EndOfInput) {
      endOfInput();
    }
    dropRestOfLine(stdin);
    if (scan.outcome == ScanOutcome::Number) {
      return scan.value;
    }
  }
}

double askCallLength() {
  double seconds;
  do {
    std::fputs("通話時間は何秒? ", stderr);
    seconds = readReal();
  } while (!(seconds > 0.0));
  return seconds;
}

}  // namespace tarivo

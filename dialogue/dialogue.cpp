#include "dialogue/dialogue.h"

#include <cerrno>

#include "dialogue/answer_scanner.h"

namespace tarivo {

void Dialogue::printIntroduction() {
  std::fputs("\n", prompts_);
  std::fputs("指定した地域で営業している会社について料金を比較します。\n", prompts_);
}

std::optional<Region> Dialogue::askRegion() {
  for (const Region region : allRegions()) {
    std::fprintf(prompts_, "%d.%s%s\n", number(region), regionName(region), regionMembers(region));
  }
  const std::optional<int> answer = askNumberInRange(1, RegionCount, "どの地域(1-11)? ");
  if (!answer) {
    return std::nullopt;
  }
  return regionFromNumber(*answer);
}

void Dialogue::printPrefectureList() {
  for (const Prefecture prefecture : allPrefectures()) {
    std::fprintf(prompts_, "%2d:%-10s", number(prefecture), prefectureName(prefecture));
    if (index(prefecture) % 6 == 5) {
      std::fputs("\n", prompts_);
    }
  }
  std::fputs("\n", prompts_);
}

std::optional<Prefecture> Dialogue::askPrefecture(const char* prompt) {
  const std::optional<int> answer = askNumberInRange(1, PrefectureCount, prompt);
  if (!answer) {
    return std::nullopt;
  }
  return prefectureFromNumber(*answer);
}

std::optional<DestinationKind> Dialogue::askLine() {
  const std::optional<int> answer =
      askNumberInRange(1, 3, "通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? ");
  if (!answer) {
    return std::nullopt;
  }
  return static_cast<DestinationKind>(*answer);
}

std::optional<int> Dialogue::askNumberInRange(int low, int high, const char* prompt) {
  std::optional<long long> answer;
  do {
    std::fputs(prompt, prompts_);
    answer = readInteger();
    if (!answer) {
      return std::nullopt;
    }
  } while (*answer < low || *answer > high);
  std::fputs("\n", prompts_);
  return static_cast<int>(*answer);
}

std::optional<long long> Dialogue::readInteger() {
  startAnswers();
  for (;;) {
    const IntegerScan scan = scanInteger(answers_);
    if (scan.outcome == ScanOutcome::EndOfInput) {
      noteEndOfAnswers();
      return std::nullopt;
    }
    dropRestOfLine(answers_);
    if (scan.outcome == ScanOutcome::Number) {
      return scan.value;
    }
  }
}

std::optional<double> Dialogue::readReal() {
  startAnswers();
  for (;;) {
    const RealScan scan = scanReal(answers_);
    if (scan.outcome == ScanOutcome::EndOfInput) {
      noteEndOfAnswers();
      return std::nullopt;
    }
    dropRestOfLine(answers_);
    if (scan.outcome == ScanOutcome::Number) {
      return scan.value;
    }
  }
}

std::optional<double> Dialogue::askCallLength() {
  std::optional<double> seconds;
  do {
    std::fputs("通話時間は何秒? ", prompts_);
    seconds = readReal();
    if (!seconds) {
      return std::nullopt;
    }
  } while (!(*seconds > 0.0));
  return seconds;
}

void Dialogue::startAnswers() {
  if (started_) {
    return;
  }
  started_ = true;
  if (!skipByteOrderMark(answers_)) {
    dropRestOfLine(answers_);  // a line that begins with part of a mark holds no number
  }
}

void Dialogue::noteEndOfAnswers() {
  // The scan stopped at the first character it could not get, so errno still tells why.
  readError_ = std::ferror(answers_) != 0 ? (errno != 0 ? errno : EIO) : 0;
}

}  // namespace tarivo

/*
 * Runs the questions over the answer and prompt streams: menus and lists are written, then
 * askNumberInRange or askCallLength loop until readInteger or readReal give an acceptable value.
 * Both readers call startAnswers first, so the byte order mark is handled once, and on end of
 * input they record its cause for readError.
 */
#include "driver/dialogue.h"

#include <cerrno>

#include "driver/answer_scanner.h"

namespace tarivo {

void Dialogue::printIntroduction() {
  std::fputs("\n", prompts_);
  std::fputs("指定した地域で営業している会社について料金を比較します。\n", prompts_);
}

std::optional<Region> Dialogue::askRegion() {
  for (Region region = 0; region < RegionCount; ++region) {
    std::fprintf(prompts_, "%d.%s%s\n", region + 1, regionName(region), regionMembers(region));
  }
  const std::optional<int> answer = askNumberInRange(1, RegionCount, "どの地域(1-11)? ");
  if (!answer) {
    return std::nullopt;
  }
  // The menu shows index + 1, so the answer 7 becomes region index 6.
  return *answer - 1;
}

void Dialogue::printPrefectureList() {
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    std::fprintf(prompts_, "%2d:%-10s", prefecture + 1, prefectureName(prefecture));
    // A line end after every sixth entry (indexes 5, 11, ...); with 47 entries the last line holds
    // five and is ended by the line end below.
    if (prefecture % 6 == 5) {
      std::fputs("\n", prompts_);
    }
  }
  std::fputs("\n", prompts_);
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
  // The loop tests the range on the long long, so an answer like 3000000000 is asked again rather
  // than wrapped, and the cast below sees only values within low..high.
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
    // The rest of the line is dropped before the outcome is tested, so a line without a number is
    // discarded and the next line is scanned.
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
  // The loop's !(seconds > 0.0) test sends a NaN back to the prompt, as it does 0 and negative
  // lengths.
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

#include "dialogue/dialogue.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "dialogue/answer_scanner.h"
#include "text/byte_order_mark.h"

namespace tarivo {

void Dialogue::printIntroduction() {
  std::fputs("\n", prompts_);
  std::fputs("指定した地域で営業している会社について料金を比較します。\n", prompts_);
}

std::optional<Region> Dialogue::askRegion() {
  for (const Region region : allRegions()) {
    std::fprintf(prompts_, "%d.%s%s\n", number(region), regionName(region), regionMembers(region));
  }
  const std::optional<int> answer =
      askNumberInRange(1, RegionCount, "どの地域(1-11)? ", Asked::Region);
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
  const std::optional<int> answer = askNumberInRange(1, PrefectureCount, prompt, Asked::Prefecture);
  if (!answer) {
    return std::nullopt;
  }
  return prefectureFromNumber(*answer);
}

std::optional<DestinationKind> Dialogue::askLine() {
  const std::optional<int> answer =
      askNumberInRange(1, 3, "通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? ", Asked::Line);
  if (!answer) {
    return std::nullopt;
  }
  return static_cast<DestinationKind>(*answer);
}

std::optional<int> Dialogue::askNumberInRange(int low, int high, const char* prompt, Asked asked) {
  std::optional<long long> answer;
  do {
    std::fputs(prompt, prompts_);
    if (typed_) {
      startAnswers();
      if (!readTypedLine()) {
        endTypedAnswers();
        return std::nullopt;
      }
      // Nothing when the line was explained: the prompt is written again.
      answer =
          typed_->integer(notes_, std::string_view(line_, lineSize_), lineCut_, asked, low, high);
      continue;
    }
    answer = readInteger();
    if (!answer) {
      return std::nullopt;
    }
  } while (!answer || *answer < low || *answer > high);
  std::fputs("\n", prompts_);
  return static_cast<int>(*answer);
}

template <typename Number, typename Scan>
std::optional<Number> Dialogue::readNumber(Scan scan) {
  startAnswers();
  for (;;) {
    const auto read = scan(answers_);
    if (read.outcome == ScanOutcome::EndOfInput) {
      noteEndOfAnswers();
      return std::nullopt;
    }
    dropRestOfLine(answers_);
    if (read.outcome == ScanOutcome::Number) {
      return read.value;
    }
  }
}

std::optional<long long> Dialogue::readInteger() {
  return readNumber<long long>([](std::FILE* in) { return scanInteger(in); });
}

std::optional<double> Dialogue::readReal() {
  return readNumber<double>([](std::FILE* in) { return scanReal(in); });
}

std::optional<double> Dialogue::askCallLength() {
  std::optional<double> seconds;
  do {
    std::fputs("通話時間は何秒? ", prompts_);
    if (typed_) {
      startAnswers();
      if (!readTypedLine()) {
        endTypedAnswers();
        return std::nullopt;
      }
      seconds = typed_->callLength(notes_, std::string_view(line_, lineSize_), lineCut_);
      continue;
    }
    seconds = readReal();
    if (!seconds) {
      return std::nullopt;
    }
  } while (!seconds || !(*seconds > 0.0));
  return seconds;
}

void Dialogue::startAnswers() {
  if (started_) {
    return;
  }
  started_ = true;
  if (typed_) {
    // At a terminal the first line is read whole, and a mark at its start taken away there:
    // a full-width character typed first begins with the mark's first byte.
    markBeforeFirstLine_ = true;
    return;
  }
  if (!skipByteOrderMark(answers_)) {
    dropRestOfLine(answers_);  // a line that begins with part of a mark holds no number
  }
}

bool Dialogue::readTypedLine() {
  lineSize_ = 0;
  lineCut_ = false;
  int c = std::getc(answers_);
  if (c == EOF) {
    noteEndOfAnswers();
    return false;
  }
  // A last line without a line end counts as a line; only the line end is not kept, and
  // of a line too long to look at, only its start.
  for (; c != EOF && c != '\n'; c = std::getc(answers_)) {
    if (lineSize_ < TypedLineCapacity) {
      line_[lineSize_++] = static_cast<char>(c);
    } else {
      lineCut_ = true;
    }
  }
  if (markBeforeFirstLine_) {
    markBeforeFirstLine_ = false;
    const std::string_view line = withoutUtf8ByteOrderMark(std::string_view(line_, lineSize_));
    std::memmove(line_, line.data(), line.size());
    lineSize_ = line.size();
  }
  return true;
}

void Dialogue::endTypedAnswers() {
  std::fputs("\n", notes_);
  std::fflush(notes_);
}

void Dialogue::noteEndOfAnswers() {
  // The scan stopped at the first character it could not get, so errno still tells why.
  readError_ = std::ferror(answers_) != 0 ? (errno != 0 ? errno : EIO) : 0;
}

}  // namespace tarivo

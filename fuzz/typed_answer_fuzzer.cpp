// Feeds arbitrary lines to the reading of answers typed at a terminal. The first byte chooses
// the question (its low two bits) and whether the line is given as cut short (bit 2); the
// rest is the line. A line that holds one number must give exactly the number that the same
// line, in its folded forms, gives through a pipe, within the question's range, without a
// word; any other line (taken as a name or a length, or not taken) must be noted in exactly
// one line of valid text, and a blank one not at all. Then the whole
// input is answered, line by line, to the four kinds of question of a dialogue at a
// terminal, which must give answers in range or none, and write valid text.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "answer_text/typed_answers.h"
#include "dialogue/answer_scanner.h"
#include "dialogue/dialogue.h"
#include "fuzz/output_checks.h"
#include "tariff/types.h"
#include "tests/support/memory_stream.h"

namespace {

using fuzzing::isValidText;
using fuzzing::wrong;
using tarivo::Asked;
using tarivo::TypedVerdict;
using tarivo::support::MemoryStream;

// What the piped dialogue reads from the same text: the scanners on a stream of its bytes.
tarivo::IntegerScan pipedInteger(std::string_view text) {
  std::string bytes(text);
  std::FILE* in = fmemopen(bytes.data(), bytes.size(), "r");
  const tarivo::IntegerScan scan = bytes.empty()
                                       ? tarivo::IntegerScan{tarivo::ScanOutcome::EndOfInput, 0}
                                       : tarivo::scanInteger(in);
  if (in != nullptr) {
    std::fclose(in);
  }
  return scan;
}

tarivo::RealScan pipedReal(std::string_view text) {
  std::string bytes(text);
  std::FILE* in = fmemopen(bytes.data(), bytes.size(), "r");
  const tarivo::RealScan scan =
      bytes.empty() ? tarivo::RealScan{tarivo::ScanOutcome::EndOfInput, 0.0} : tarivo::scanReal(in);
  if (in != nullptr) {
    std::fclose(in);
  }
  return scan;
}

void checkNote(const std::string& note, bool expected) {
  if (!expected) {
    if (!note.empty()) {
      wrong("a line taken, or a blank line, was explained");
    }
    return;
  }
  if (note.empty() || note.find('\n') != note.size() - 1 || !isValidText(note)) {
    wrong("a line not taken was not explained in one line of valid text");
  }
}

void judgeOneLine(Asked asked, bool cut, std::string_view line) {
  const tarivo::FoldedText forms = tarivo::asciiForms(line);
  if (forms.size() > 2 * line.size()) {
    wrong("the folded forms of a line are more than twice as long as the line");
  }
  const std::string_view text = forms.view();
  MemoryStream notes;
  if (asked == Asked::CallLength) {
    const std::optional<double> length = tarivo::takeTypedLength(notes.stream(), line, cut);
    const tarivo::TypedLength judgement = tarivo::judgeTypedLength(text, cut);
    if (length && judgement.verdict == TypedVerdict::Taken) {
      const tarivo::RealScan piped = pipedReal(text);
      if (piped.outcome != tarivo::ScanOutcome::Number || !(piped.value == *length) ||
          !(*length > 0.0)) {
        wrong("a length taken is not what the piped reading gives, or not above 0");
      }
    } else if (length && !(*length > 0.0 && *length <= tarivo::MaximumCallSeconds)) {
      wrong("a length taken as written in minutes is not a priced length");
    }
    // A line taken as the piped reading gives it goes without a word; one taken otherwise (a
    // length in minutes) says as what, in one line, as a line not taken says why.
    checkNote(notes.close(),
              judgement.verdict != TypedVerdict::Taken && judgement.verdict != TypedVerdict::Blank);
    return;
  }
  const int high = asked == Asked::Region ? 11 : asked == Asked::Line ? 3 : 47;
  const std::optional<long long> number =
      tarivo::takeTypedInteger(notes.stream(), line, cut, asked, 1, high);
  const tarivo::TypedInteger judgement = tarivo::judgeTypedInteger(text, cut, 1, high);
  if (number && judgement.verdict == TypedVerdict::Taken) {
    const tarivo::IntegerScan piped = pipedInteger(text);
    if (piped.outcome != tarivo::ScanOutcome::Number || piped.value != *number) {
      wrong("a number taken is not what the piped reading gives");
    }
  }
  if (number && (*number < 1 || *number > high)) {
    wrong("a number taken is out of range");
  }
  // A line taken as the piped reading gives it goes without a word; one taken otherwise (a
  // name) says as what, in one line, as a line not taken says why.
  checkNote(notes.close(),
            judgement.verdict != TypedVerdict::Taken && judgement.verdict != TypedVerdict::Blank);
}

void answerDialogue(std::string input) {
  std::FILE* answers = fmemopen(input.data(), input.size(), "r");
  if (answers == nullptr) {
    return;  // an empty input: fmemopen takes none
  }
  MemoryStream prompts;
  MemoryStream notes;
  {
    tarivo::Dialogue dialogue(answers, prompts.stream());
    dialogue.takeTypedAnswers(tarivo::TerminalAnswerRules, notes.stream());
    const std::optional<tarivo::Region> region = dialogue.askRegion();
    const std::optional<tarivo::Prefecture> calling =
        region ? dialogue.askPrefecture("? ") : std::nullopt;
    const std::optional<tarivo::DestinationKind> line = calling ? dialogue.askLine() : std::nullopt;
    const std::optional<double> seconds = line ? dialogue.askCallLength() : std::nullopt;
    if ((region && !tarivo::isValid(*region)) || (calling && !tarivo::isValid(*calling)) ||
        (seconds && !(*seconds > 0.0))) {
      wrong("the dialogue at a terminal gave an answer out of range");
    }
  }
  std::fclose(answers);
  const std::string written = notes.close();
  if (!isValidText(prompts.close()) || !isValidText(written)) {
    wrong("the dialogue at a terminal wrote text that is not valid");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  constexpr Asked Questions[] = {Asked::Region, Asked::Prefecture, Asked::Line, Asked::CallLength};
  const Asked asked = Questions[data[0] & 3u];
  const bool cut = (data[0] & 4u) != 0;
  std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (line.size() > tarivo::TypedLineCapacity) {
    line = line.substr(0, tarivo::TypedLineCapacity);
  }
  judgeOneLine(asked, cut || size - 1 > tarivo::TypedLineCapacity, line);
  answerDialogue(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}

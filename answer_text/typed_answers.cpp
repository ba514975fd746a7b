/*
 * Judges a line typed in answer to one of the dialogue's questions, takes the number or call
 * length it gives, and otherwise writes a note on how to answer. takeTypedInteger and
 * takeTypedLength fold the line's width, let judgeTyped scan it into a verdict, and take it when
 * it is Taken. An uncut line that is not a bare number but reads as a name of the question's list,
 * or as a length with minutes or a unit, is taken too, with a note saying so. Other verdicts
 * except Blank get a note line from printTypedAnswerNote.
 */
#include "answer_text/typed_answers.h"

#include "text/characters.h"
#include "text/encoded_text.h"

#include "answer_text/call_length.h"
#include "answer_text/name_table.h"
#include "answer_text/names.h"
#include "answer_text/outside_text.h"
#include "dialogue/answer_scanner.h"
#include "geography/geography.h"
#include "tariff/types.h"

namespace tarivo {
namespace {

// What follows the first `taken` bytes (no more than the text holds).
std::string_view after(std::string_view text, std::size_t taken) {
  text.remove_prefix(taken);
  return text;
}

bool onlyBlanks(std::string_view text) {
  return trimmed(text).empty();
}

// The name that stands for the number `number` in the question's list.
const char* listedName(Asked asked, int number) {
  switch (asked) {
    case Asked::Region:
      // The number must be in the question's list; both callers check it against low and high
      // first.
      return regionName(*regionFromNumber(number));
    case Asked::Prefecture:
      return prefectureName(*prefectureFromNumber(number));
    case Asked::Line:
      // Lines are numbered from 1; the row's first spelling is the one shown.
      return lineNameTable()[static_cast<std::size_t>(number) - 1].names[0].text.data();
    case Asked::CallLength:
      break;
  }
  return "";
}

// The name the text gives for the question, read as the command line reads it.
NameFault readName(Asked asked, std::string_view text, int& number) {
  switch (asked) {
    case Asked::Region: {
      const NameReading<Region> reading = readRegion(text);
      number = reading.read() ? tarivo::number(reading.value) : 0;
      return reading.fault;
    }
    case Asked::Prefecture: {
      const NameReading<Prefecture> reading = readPrefecture(text);
      number = reading.read() ? tarivo::number(reading.value) : 0;
      return reading.fault;
    }
    case Asked::Line: {
      const NameReading<DestinationKind> reading = readLine(text);
      number = reading.read() ? static_cast<int>(reading.value) : 0;
      return reading.fault;
    }
    case Asked::CallLength:
      break;
  }
  return {};
}

void printRange(std::FILE* notes, int low, int high) {
  std::fprintf(notes, "%dから%dの番号で答えてください。\n", low, high);
}

void printNumberNote(std::FILE* notes, Asked asked, TypedVerdict verdict, std::string_view text,
                     int low, int high) {
  // A name of the list in range gets its number as a hint; this is reached when the line was cut
  // short, since takeTypedInteger takes an uncut one itself. An unknown name with close names has
  // them offered before the range.
  if (verdict == TypedVerdict::NoNumber) {
    int number = 0;
    const NameFault fault = readName(asked, trimmed(text), number);
    if (fault.cause == NameFault::Cause::None && number >= low && number <= high) {
      std::fprintf(notes, "%sは %d です。番号で答えてください。\n", listedName(asked, number),
                   number);
      return;
    }
    if (fault.cause == NameFault::Cause::Unknown && fault.suggestionCount > 0) {
      printNameFault(notes, fault, trimmed(text));
      std::fputs("。", notes);
    }
  } else if (verdict == TypedVerdict::NotWhole) {
    std::fputs("番号のあとに余分な文字があります。", notes);
  }
  printRange(notes, low, high);
}

void printLengthNote(std::FILE* notes, TypedVerdict verdict, std::string_view text) {
  if (verdict == TypedVerdict::OutOfRange) {
    std::fputs("通話時間は 0 秒より長くしてください。\n", notes);
    return;
  }
  // Read again as a length with minutes or a unit, to say what the answer would be in seconds; for
  // example a cut '1:15' gets 75.
  const LengthReading reading = readCallLength(trimmed(text));
  switch (reading.fault) {
    case LengthFault::None:
      if (isPricedLength(reading.duration)) {
        std::fprintf(notes, "%ld%s (秒) と答えてください。\n",
                     long{reading.duration.wholeSeconds()},
                     reading.duration.hasHalfSecond() ? ".5" : "");
      } else {
        std::fprintf(notes, "通話時間は最長 %d 秒です。\n", MaximumCallSeconds);
      }
      return;
    case LengthFault::NotPositive:
      std::fputs("通話時間は 0 秒より長くしてください。\n", notes);
      return;
    case LengthFault::NotALength:
      break;
  }
  std::fputs("通話時間は秒数だけで答えてください (75、10.5 など)。\n", notes);
}

}  // namespace

FoldedText asciiForms(std::string_view line) {
  return widthFolded(line, encodingOf(line));
}

namespace {

// A typed line judged by the scan that reads its number: blank, without a number, with more
// than the number, out of range, or taken. A line cut short is never taken whole.
template <typename Judgement, typename Scan, typename InRange>
Judgement judgeTyped(std::string_view text, bool cut, Scan scan, InRange inRange) {
  // taken counts the bytes the scan consumed; only blanks may follow for the number to stand
  // alone, so '12 ' is judged on 12 and '12分' is NotWhole.
  std::size_t taken = 0;
  const auto scanned = scan(text, taken);
  Judgement judgement{TypedVerdict::NoNumber, {}};
  switch (scanned.outcome) {
    case ScanOutcome::EndOfInput:
      judgement.verdict = TypedVerdict::Blank;
      break;
    case ScanOutcome::NoNumber:
      judgement.verdict = TypedVerdict::NoNumber;
      break;
    case ScanOutcome::Number:
      judgement.value = scanned.value;
      if (!onlyBlanks(after(text, taken))) {
        judgement.verdict = TypedVerdict::NotWhole;
      } else {
        judgement.verdict = inRange(scanned.value) ? TypedVerdict::Taken : TypedVerdict::OutOfRange;
      }
      break;
  }
  // A cut line may hide more after what was read, so every verdict but NoNumber, Blank included,
  // becomes NotWhole. NoNumber stays, and a cut name is then only hinted at in the note.
  if (cut && judgement.verdict != TypedVerdict::NoNumber) {
    judgement.verdict = TypedVerdict::NotWhole;
  }
  return judgement;
}

}  // namespace

TypedInteger judgeTypedInteger(std::string_view text, bool cut, int low, int high) {
  return judgeTyped<TypedInteger>(
      text, cut, [](std::string_view line, std::size_t& taken) { return scanInteger(line, taken); },
      [&](long long value) { return value >= low && value <= high; });
}

TypedLength judgeTypedLength(std::string_view text, bool cut) {
  // Zero and negative lengths are OutOfRange.
  return judgeTyped<TypedLength>(
      text, cut, [](std::string_view line, std::size_t& taken) { return scanReal(line, taken); },
      [](double seconds) { return seconds > 0.0; });
}

void printTypedAnswerNote(std::FILE* notes, Asked asked, TypedVerdict verdict,
                          std::string_view text, int low, int high) {
  // Taken needs no note, and a blank line gets none.
  if (verdict == TypedVerdict::Taken || verdict == TypedVerdict::Blank) {
    return;
  }
  if (asked == Asked::CallLength) {
    printLengthNote(notes, verdict, text);
  } else {
    printNumberNote(notes, asked, verdict, text, low, high);
  }
  std::fflush(notes);
}

std::optional<long long> takeTypedInteger(std::FILE* notes, std::string_view line, bool cut,
                                          Asked asked, int low, int high) {
  // The note quotes the folded line, as both the judgement and the name reading use it.
  const FoldedText forms = asciiForms(line);
  const TypedInteger judgement = judgeTypedInteger(forms.view(), cut, low, high);
  if (judgement.verdict == TypedVerdict::Taken) {
    return judgement.value;
  }
  if (judgement.verdict == TypedVerdict::NoNumber && !cut) {
    // A name of the question's list, which reads one way only: taken, and said so.
    int number = 0;
    const NameFault fault = readName(asked, trimmed(forms.view()), number);
    if (fault.cause == NameFault::Cause::None && number >= low && number <= high) {
      std::fprintf(notes, "%s (%d) として受け付けました。\n", listedName(asked, number), number);
      std::fflush(notes);
      return number;
    }
  }
  printTypedAnswerNote(notes, asked, judgement.verdict, forms.view(), low, high);
  return std::nullopt;
}

std::optional<double> takeTypedLength(std::FILE* notes, std::string_view line, bool cut) {
  const FoldedText forms = asciiForms(line);
  const TypedLength judgement = judgeTypedLength(forms.view(), cut);
  if (judgement.verdict == TypedVerdict::Taken) {
    return judgement.value;
  }
  // A NotWhole line is tried too, as a unit follows the number: '75秒' scans 75, finds 秒 after it,
  // and reads as 75 seconds.
  if (judgement.verdict != TypedVerdict::OutOfRange && !cut) {
    // A length in minutes or with its unit (1:15, 1分15秒, 75秒), which reads one way only:
    // taken as its seconds, and said so.
    const LengthReading reading = readCallLength(trimmed(forms.view()));
    if (reading.fault == LengthFault::None && isPricedLength(reading.duration)) {
      std::fprintf(notes, "%ld%s (秒) として受け付けました。\n",
                   long{reading.duration.wholeSeconds()},
                   reading.duration.hasHalfSecond() ? ".5" : "");
      std::fflush(notes);
      return reading.duration.seconds();
    }
  }
  // A call length's note uses no range, so 0 and 0 are passed.
  printTypedAnswerNote(notes, Asked::CallLength, judgement.verdict, forms.view(), 0, 0);
  return std::nullopt;
}

}  // namespace tarivo

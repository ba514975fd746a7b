/*
 * Turns a LogFault into one line of Japanese text for a person, and holds the table that maps each
 * LogColumn to its header name and Japanese spelling. printLogFault writes the file's name, the
 * line when there is one, then a column prefix (the listed columns, the header's own word, the
 * program's name, or a field position for quote faults), and then a message chosen by the fault's
 * kind. printLogFaults writes the kept faults in order and then a count of the rest. The helpers
 * in the unnamed namespace build the longer messages: the required columns, the choices of an
 * optional column, and a header escaped as read.
 */
#include "call_log/log_fault.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "answer_text/outside_text.h"
#include "call_log/csv_reader.h"
#include "encodings/spelling.h"
#include "tariff/registry.h"
#include "tariff/types.h"
#include "text/characters.h"
#include "text/encoded_text.h"

namespace tarivo {
namespace {

// One column's name in a log's header, paired with its Japanese name.
struct ColumnNames {
  const char* name;
  Spelling japanese;
};

// Indexed by LogColumn's value, so the rows must stay in the enum's order: Start first, Time last.
constexpr ColumnNames Columns[] = {
    {"start", SPELLING("開始日時")},
    {"calling_prefecture", SPELLING("発信地")},
    {"called_prefecture", SPELLING("着信地")},
    {"line", SPELLING("通話先の種類")},
    {"seconds", SPELLING("通話時間")},
    {"distance", SPELLING("距離")},
    {"called_group", SPELLING("相手の会社")},
    {"phs_network", SPELLING("PHSの網")},
    {"date", SPELLING("日付")},
    {"time", SPELLING("時刻")},
};
// This checks only the count of rows; a row out of order would still compile and give a column
// another's name.
static_assert(std::size(Columns) == LogColumnCount);

void printQuoted(std::FILE* out, std::string_view text) {
  std::fputs("'", out);
  printOutsideText(out, text);
  std::fputs("'", out);
}

// The name of an encoding in a message.
const char* encodingName(LogEncoding encoding) {
  // Every enumerator has a case; the empty string after the switch is reached only by a value
  // outside the enum.
  switch (encoding) {
    case LogEncoding::Utf8:
      return "UTF-8";
    case LogEncoding::ShiftJis:
      return "Shift-JIS";
    case LogEncoding::Utf16LittleEndian:
      return "UTF-16 (リトルエンディアン)";
    case LogEncoding::Utf16BigEndian:
      return "UTF-16 (ビッグエンディアン)";
  }
  return "";
}

// Writes a header as it was read: its characters as they are, but a tab as \t and a
// control character, or a byte that is no character of the encoding, as \xNN.
void printHeaderAsRead(std::FILE* out, std::string_view header, Encoding encoding) {
  std::size_t run = 0;  // where the characters not yet written begin
  // Writes the pending run of plain characters, from `run` up to `at`, with one call rather than
  // character by character.
  const auto flush = [&](std::size_t at) {
    if (at > run) {
      printOutsideText(out, bytesAt(header, run, at - run));
    }
  };
  for (std::size_t at = 0; at < header.size();) {
    const auto byte = static_cast<unsigned char>(header[at]);
    // Used to step over a whole character, so a Shift-JIS trail byte in the printable range is
    // never tested as a lead of its own.
    const std::size_t length = characterLength(header, at, encoding);
    bool broken = false;
    if (encoding == Encoding::Utf8) {
      broken = byte >= 0x80 && utf8CharacterLength(header, at) == 0;
    } else if (length == 2) {
      const auto trail = static_cast<unsigned char>(header[at + 1]);
      broken = trail < 0x40 || trail == 0x7f || trail > 0xfc;
    } else {
      // A single byte is broken when it is no Shift-JIS character, or when it is a lead byte that
      // characterLength did not pair with a trail.
      broken = byte == 0x80 || byte == 0xa0 || byte >= 0xfd || isShiftJisLead(byte);
    }
    // Only the one bad byte is escaped, and scanning goes on at the next byte, so a broken lead
    // never swallows the byte after it. For example, 0x09 prints as \t and 0x1B as \x1B.
    if (byte < 0x20 || byte == 0x7f || broken) {
      flush(at);
      if (byte == '\t') {
        std::fputs("\\t", out);
      } else {
        std::fprintf(out, "\\x%02X", static_cast<unsigned>(byte));
      }
      at += 1;
      run = at;
      continue;
    }
    at += length;
  }
  // Writes whatever follows the last escaped byte.
  flush(header.size());
}

// Writes what a value of an optional column may be.
void printDetailChoices(std::FILE* out, LogColumn column) {
  // Only distance, called_group and phs_network have fixed choices; any other column prints
  // nothing.
  switch (column) {
    case LogColumn::Distance:
      std::fputs("近距離 か それ以外 です", out);
      return;
    case LogColumn::CalledGroup: {
      std::fputs("携帯電話の会社のグループ名 (", out);
      const char* separator = "";
      for (const CompanyGroup group : allGroups()) {
        std::fprintf(out, "%s%s", separator, groupName(group));
        separator = "、";
      }
      std::fputs(") です", out);
      return;
    }
    case LogColumn::PhsNetwork:
      std::fputs("依存網 か 独自網 です", out);
      return;
    default:
      return;
  }
}

// The columns every log must have, with their Japanese names.
void printColumnsWanted(std::FILE* out) {
  // Prints one column as its header name followed by its Japanese name in parentheses, for
  // example: start (開始日時).
  const auto column = [&](LogColumn wanted) {
    std::fprintf(out, "%s (%s)", logColumnName(wanted), logColumnJapaneseName(wanted));
  };
  // The message says that start, or else date and time, is needed, and then each of the four
  // required columns.
  std::fputs("必要な列は ", out);
  column(LogColumn::Start);
  std::fputs(" か ", out);
  column(LogColumn::Date);
  std::fputs(" と ", out);
  column(LogColumn::Time);
  for (const LogColumn wanted : {LogColumn::CallingPrefecture, LogColumn::CalledPrefecture,
                                 LogColumn::Line, LogColumn::Seconds}) {
    std::fputs("、", out);
    column(wanted);
  }
}

}  // namespace

// There is no range check: the column must be one of the enum's ten values.
const char* logColumnName(LogColumn column) {
  return Columns[static_cast<int>(column)].name;
}

const char* logColumnJapaneseName(LogColumn column) {
  return Columns[static_cast<int>(column)].japanese.text.data();
}

const Spelling& logColumnJapaneseSpelling(LogColumn column) {
  return Columns[static_cast<int>(column)].japanese;
}

// This relies on the enum's order: CallingPrefecture (1) through Seconds (4) are required. Start,
// Date and Time are checked elsewhere, and Distance (5) gives false.
bool isRequired(LogColumn column) {
  return static_cast<int>(column) >= static_cast<int>(LogColumn::CallingPrefecture) &&
         static_cast<int>(column) <= static_cast<int>(LogColumn::Seconds);
}

void LogFault::keepValue(std::string_view value) {
  // At most value_.size() (MaximumLogFieldBytes, 256) bytes are kept. A value of 300 bytes keeps
  // its first 256, which can cut a multibyte character.
  valueSize_ = std::min(value.size(), value_.size());
  std::memcpy(value_.data(), value.data(), valueSize_);
}

void printLogName(std::FILE* out, const char* fileName) {
  // "-" names standard input, so it is printed as 標準入力 rather than as a file.
  if (std::strcmp(fileName, "-") == 0) {
    std::fputs("標準入力", out);
    return;
  }
  // Most names are printable ASCII, which needs no converter (opening one allocates).
  const bool printable = std::all_of(fileName, fileName + std::strlen(fileName),
                                     [](char c) { return c >= 0x20 && c < 0x7f; });
  if (printable) {
    std::fputs(fileName, out);
  } else {
    printOutsideText(out, fileName);
  }
}

// snprintf cuts a printable name to `size` and ends it with a NUL. A name that needs converting
// and does not fit is replaced by a phrase.
void logNameText(const char* fileName, char* text, std::size_t size) {
  if (std::strcmp(fileName, "-") == 0) {
    std::snprintf(text, size, "%s", "標準入力");
    return;
  }
  const bool printable = std::all_of(fileName, fileName + std::strlen(fileName),
                                     [](char c) { return c >= 0x20 && c < 0x7f; });
  if (printable) {
    std::snprintf(text, size, "%s", fileName);
  } else if (!convertOutsideText(fileName, text, size)) {
    std::snprintf(text, size, "%s", "(長い名前のファイル)");
  }
}

void printLogFault(std::FILE* out, const char* fileName, const LogFault& fault) {
  printLogName(out, fileName);
  // A line of 0 marks a fault of the whole file, so no ":line" is written.
  if (fault.line > 0) {
    std::fprintf(out, ":%" PRIu64, fault.line);
  }
  std::fputs(": ", out);
  // The list of columns is used before the single column. Of a single column, the header's own
  // word (for example 通話時間) is used before the program's name.
  if (!fault.columns.empty()) {
    const char* separator = "";
    for (const LogColumn column : fault.columns) {
      std::fprintf(out, "%s%s", separator, logColumnName(column));
      separator = ", ";
    }
    std::fputs(": ", out);
  } else if (fault.column) {
    if (!fault.columnWord.empty()) {
      printOutsideText(out, fault.columnWord.view());
      std::fputs(": ", out);
    } else {
      std::fprintf(out, "%s: ", logColumnName(*fault.column));
    }
  } else {
    // Quote faults tied to no known column name the field's position, counted from 0 and printed
    // from 1: position 2 gives 3列目.
    switch (fault.kind) {
      case LogFault::Kind::StrayQuote:
      case LogFault::Kind::TextAfterQuote:
      case LogFault::Kind::UnclosedQuote:
        std::fprintf(out, "%" PRIu64 "列目: ", fault.position + 1);
        break;
      default:
        break;
    }
  }

  using Kind = LogFault::Kind;
  // Kind::None prints no message, but the line is still ended below.
  switch (fault.kind) {
    case Kind::None:
      break;
    case Kind::CannotOpen:
      std::fprintf(out, "開けません (%s)", std::strerror(fault.errorNumber));
      break;
    case Kind::ReadFailed:
      std::fprintf(out, "読めません (%s)", std::strerror(fault.errorNumber));
      break;
    case Kind::CopyFailed:
      std::fprintf(out, "一時ファイルに書けません (%s)", std::strerror(fault.errorNumber));
      break;
    case Kind::NoCalls:
      std::fputs("通話の記録がありません (1行目に列名、2行目から1行に1件の通話)", out);
      break;
    case Kind::NotUtf8AfterMark:
      // A UTF-16 log is checked after it has been turned into UTF-8, so the message names the
      // encoding of the mark rather than UTF-8.
      if (fault.encoding == LogEncoding::Utf16LittleEndian ||
          fault.encoding == LogEncoding::Utf16BigEndian) {
        std::fputs("UTF-16のBOMで始まっていますが、この行は正しいUTF-16ではありません", out);
      } else {
        std::fputs("UTF-8のBOMで始まっていますが、この行は正しいUTF-8ではありません", out);
      }
      break;
    case Kind::LineTooLong:
      std::fprintf(out, "行が長すぎます (%" PRIu64 "バイトまで)。この行から先は読みません",
                   MaximumLogLineBytes);
      break;
    case Kind::TooManyColumns:
      std::fprintf(out, "列が多すぎます (%zu列まで)", CsvRecord::KeptColumns);
      break;
    case Kind::MissingHeader:
      std::fputs("1行目が列名ではなく、日付のある通話の記録です。1行目に列名を書いてください (",
                 out);
      printColumnsWanted(out);
      std::fputs(")", out);
      break;
    case Kind::MissingColumn:
      std::fputs("この列がありません (", out);
      printColumnsWanted(out);
      std::fputs("。列名の行は '", out);
      // The header is shown with its bytes escaped according to the encoding it was read in, so a
      // mis-chosen encoding or separator shows up.
      printHeaderAsRead(out, fault.value(), textEncoding(fault.encoding));
      std::fprintf(out, "'、ファイルは%s、区切りは%sとして読みました", encodingName(fault.encoding),
                   fault.separator == LogSeparator::Tab ? "タブ" : "カンマ");
      // Any NUL in the header makes the message suggest UTF-16 without a byte order mark.
      if (fault.value().find('\0') != std::string_view::npos) {
        std::fputs("。NULを含むので、BOMのないUTF-16かもしれません", out);
      }
      std::fputs(")", out);
      break;
    case Kind::DuplicateColumn:
      std::fputs("同じ名前の列が2つあります", out);
      break;
    case Kind::StartAndDateTime:
      std::fputs("start (開始日時) と date (日付)・time (時刻) のどちらかにしてください", out);
      break;
    case Kind::FieldCount:
      // For example, 5 values against a header of 7 prints 値が5個あります (列名は7個).
      std::fprintf(out, "値が%" PRIu64 "個あります (列名は%" PRIu64 "個)", fault.fields,
                   fault.expectedFields);
      break;
    case Kind::StrayQuote:
      std::fputs(
          "\" で始まらない値の中に \" があります (\" を含む値は全体を \" で囲み、"
          "中の \" は \"\" と書きます)",
          out);
      break;
    case Kind::TextAfterQuote:
      std::fputs("\" で閉じた値の後に , や改行以外の文字があります", out);
      break;
    case Kind::UnclosedQuote:
      std::fputs("\" で始まった値が閉じないままファイルが終わっています", out);
      break;
    case Kind::FieldTooLong:
      std::fprintf(out, "値が長すぎます (%zuバイトまで)", MaximumLogFieldBytes);
      break;
    case Kind::WrongEncoding:
      std::fputs("ファイルをShift-JISとして読んでいますが、この値はUTF-8です: ", out);
      printQuoted(out, fault.value());
      break;
    case Kind::Name:
      printNameFault(out, fault.nameFault, fault.value());
      break;
    case Kind::Length:
      printLengthFault(out, fault.lengthFault, fault.value());
      break;
    case Kind::LengthAboveMaximum:
      std::fprintf(out, "通話時間が最長の%d秒 (366日) を超えています: ", MaximumCallSeconds);
      printQuoted(out, fault.value());
      break;
    case Kind::NotADateTime:
      std::fputs("日付と時刻ではありません (例: 1999-12-23 21:30): ", out);
      printQuoted(out, fault.value());
      break;
    case Kind::Moment:
      std::fprintf(out, "%s: ", describeMomentFault(fault.momentFault));
      printQuoted(out, fault.value());
      break;
    case Kind::Detail:
      if (fault.column) {
        printDetailChoices(out, *fault.column);
        std::fputs(": ", out);
      }
      printQuoted(out, fault.value());
      break;
    case Kind::Refused:
      std::fputs("読めません: ", out);
      printQuoted(out, fault.value());
      break;
    case Kind::TooManyCalls:
      std::fprintf(out, "通話が多すぎます (%" PRIu64 "件まで)", MaximumLogCalls);
      break;
  }
  // Every fault ends its own line, whatever its kind.
  std::fputs("\n", out);
}

void printLogFaults(std::FILE* out, const char* fileName, const LogFaultList& faults) {
  // The kept faults are printed first. If 30 were found, 20 are listed and one more line reports
  // the other 10.
  for (std::size_t at = 0; at < faults.listedCount(); ++at) {
    printLogFault(out, fileName, faults.listed(at));
  }
  if (faults.count() > faults.listedCount()) {
    std::fprintf(out, "...ほかに誤りのある記録が%" PRIu64 "件あります\n",
                 faults.count() - faults.listedCount());
  }
}

}  // namespace tarivo

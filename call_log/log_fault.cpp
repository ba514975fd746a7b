#include "call_log/log_fault.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "call_log/csv_reader.h"
#include "answer_text/outside_text.h"
#include "tariff/types.h"

namespace tarivo {
namespace {

constexpr const char* ColumnNames[] = {
    "start",   "calling_prefecture", "called_prefecture", "line",
    "seconds", "distance",           "called_group",      "phs_network",
};
static_assert(std::size(ColumnNames) == LogColumnCount);

void printQuoted(std::FILE* out, std::string_view text) {
  std::fputs("'", out);
  printOutsideText(out, text);
  std::fputs("'", out);
}

// What a value of an optional column may be.
const char* detailChoices(LogColumn column) {
  switch (column) {
    case LogColumn::Distance:
      return "近距離 か それ以外 です";
    case LogColumn::CalledGroup:
      return "携帯電話の会社のグループ名 (NTTドコモ、セルラー、IDO(日本移動通信)、"
             "ツーカー(ツーカーセルラー)、J-フォン(旧デジタルホン)、J-フォン(旧デジタルツーカー)) "
             "です";
    case LogColumn::PhsNetwork:
      return "依存網 か 独自網 です";
    default:
      return "";
  }
}

}  // namespace

const char* logColumnName(LogColumn column) {
  return ColumnNames[static_cast<int>(column)];
}

bool isRequired(LogColumn column) {
  return static_cast<int>(column) <= static_cast<int>(LogColumn::Seconds);
}

void LogFault::keepValue(std::string_view value) {
  valueSize_ = std::min(value.size(), value_.size());
  std::memcpy(value_.data(), value.data(), valueSize_);
}

void printLogName(std::FILE* out, const char* fileName) {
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

void printLogFault(std::FILE* out, const char* fileName, const LogFault& fault) {
  printLogName(out, fileName);
  if (fault.line > 0) {
    std::fprintf(out, ":%" PRIu64, fault.line);
  }
  std::fputs(": ", out);
  if (fault.column) {
    std::fprintf(out, "%s: ", logColumnName(*fault.column));
  } else {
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
      std::fputs("UTF-8のBOMで始まっていますが、この行は正しいUTF-8ではありません", out);
      break;
    case Kind::TooManyColumns:
      std::fprintf(out, "列が多すぎます (%zu列まで)", CsvRecord::KeptColumns);
      break;
    case Kind::MissingColumn:
      std::fputs("この列がありません", out);
      break;
    case Kind::DuplicateColumn:
      std::fputs("同じ名前の列が2つあります", out);
      break;
    case Kind::FieldCount:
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
        std::fprintf(out, "%s: ", detailChoices(*fault.column));
      }
      printQuoted(out, fault.value());
      break;
    case Kind::TooManyCalls:
      std::fprintf(out, "通話が多すぎます (%" PRIu64 "件まで)", MaximumLogCalls);
      break;
  }
  std::fputs("\n", out);
}

}  // namespace tarivo

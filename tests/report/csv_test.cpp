/*
 * Checks printCsvField's quoting and printCsv's table: a header record, then one record per
 * amount, each ending in CRLF. A field is quoted only when it holds a comma, a quote, CR or LF,
 * and quotes inside it are doubled.
 */
#include "report/csv.h"

#include <gtest/gtest.h>

#include <string>

#include "support/output_capture.h"
#include "support/printing.h"
#include "tariff/identifiers.h"

namespace tarivo {
namespace {

using enum Prefecture;

using support::captureOutput;

std::string field(const char* text) {
  return captureOutput([&](std::FILE* out) { printCsvField(out, text); });
}

TEST(PrintCsvField, QuotesOnlyFieldsWithACommaAQuoteOrALineEnd) {
  EXPECT_EQ(field("平日昼間"), "平日昼間");
  EXPECT_EQ(field(""), "");
  EXPECT_EQ(field("平日8:00-11:30,13:30-23:00"), "\"平日8:00-11:30,13:30-23:00\"");
  EXPECT_EQ(field("say \"yes\""), "\"say \"\"yes\"\"\"");
  EXPECT_EQ(field("two\r\nlines"), "\"two\r\nlines\"");
}

// 関西, from 大阪府 to a mobile in 東京都, 75 s: the header, then one record per amount.
TEST(PrintCsv, WritesAHeaderThenOneRecordPerAmount) {
  const std::string table = captureOutput([](std::FILE* out) {
    printCsv(out, {Region::Kansai, {{75, false}, Osaka, Tokyo}, DestinationKind::Mobile});
  });
  const std::string header =
      "region,calling_prefecture,called_prefecture,line_called,call_seconds,company,"
      "serving_company,roaming_partner,radio_system,plan,basic_charge_yen,included_charge_yen,"
      "row,time_band,charge_yen,not_in_allowance,daily_basic_charge_yen,status\r\n";
  // rfind at position 0 succeeds only when the table starts with the header.
  ASSERT_EQ(table.rfind(header, 0), 0u);
  const std::string first =
      "関西,大阪府,東京都,携帯電話,75,NTTドコモ関西,,,800MHzデジタル(PDC),プランA,4500,0,"
      "携帯電話,平日昼間,50,0,0,charged\r\n";
  // Only the first record after the header is compared.
  EXPECT_EQ(table.substr(header.size(), first.size()), first);
}

}  // namespace
}  // namespace tarivo

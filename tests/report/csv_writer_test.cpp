/*
 * Checks that CsvWriter separates fields with commas and ends records with CRLF. It quotes a field
 * holding a comma and writes 64-bit integers in full, negative values and the maximum included.
 */
#include "report/csv_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/output_capture.h"

namespace tarivo {
namespace {

using support::captureOutput;

TEST(CsvWriter, SeparatesFieldsByCommasAndEndsRecordsWithCrLf) {
  const std::string table = captureOutput([](std::FILE* out) {
    CsvWriter csv(out);
    csv.field("plan");
    csv.field("yen");
    csv.endRecord();
    csv.field("a,b");
    csv.field(std::int64_t{-4500});
    // An empty last field leaves the record ending in a comma.
    csv.field("");
    csv.endRecord();
    csv.field(std::numeric_limits<std::int64_t>::max());
    csv.endRecord();
  });
  EXPECT_EQ(table, "plan,yen\r\n\"a,b\",-4500,\r\n9223372036854775807\r\n");
}

}  // namespace
}  // namespace tarivo

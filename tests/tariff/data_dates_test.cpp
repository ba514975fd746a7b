/*
 * Checks that newestDataDate returns the expected stamp.
 */
#include "tariff/data_dates.h"

#include <gtest/gtest.h>

#include "support/printing.h"

namespace tarivo {
namespace {

TEST(DataDates, TheNewestIsTheLatestModuleStamp) {
  EXPECT_EQ(newestDataDate(), 19991206);
}

}  // namespace
}  // namespace tarivo

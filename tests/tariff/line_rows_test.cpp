/*
 * Checks how rowsForLine splits a ChargeResult into the rows shown for one kind of destination
 * line. Each fixture row holds its own distinct constant, so a row taken from the wrong field
 * shows at once.
 */
#include "tariff/line_rows.h"

#include <gtest/gtest.h>

#include "support/printing.h"

namespace tarivo {
namespace {

constexpr ChargeRow Fixed = {1, 1, 1, 1}, ShortDistance = {2, 2, 2, 2}, OtherMobile = {3, 3, 3, 3},
                    GroupMobile = {4, 4, 4, 4}, Phs = {5, 5, 5, 5}, OwnPhs = {6, 6, 6, 6};

// Fills only the fixed, other-mobile and PHS rows, leaving the rows that price some lines apart
// empty.
ChargeResult unsplit() {
  ChargeResult result;
  result.fixedRow = Fixed;
  result.otherMobileRow = OtherMobile;
  result.phsRow = Phs;
  return result;
}

// group defaults to none because only a same-group mobile row carries a company group.
void expectRow(const LineRow& row, RowKind kind, const ChargeRow& yen,
               std::optional<CompanyGroup> group = std::nullopt) {
  EXPECT_EQ(row.kind, kind);
  EXPECT_EQ(row.yen, yen);
  EXPECT_EQ(row.group, group);
}

TEST(RowsForLine, ShowsOneRowPerKindOfLineWhereNothingIsPricedApart) {
  const ChargeResult result = unsplit();
  const LineRows fixed = rowsForLine(result, DestinationKind::Fixed);
  ASSERT_EQ(fixed.size(), 1u);
  expectRow(fixed[0], RowKind::Fixed, Fixed);
  const LineRows mobile = rowsForLine(result, DestinationKind::Mobile);
  ASSERT_EQ(mobile.size(), 1u);
  expectRow(mobile[0], RowKind::Mobile, OtherMobile);
  const LineRows phs = rowsForLine(result, DestinationKind::Phs);
  ASSERT_EQ(phs.size(), 1u);
  expectRow(phs[0], RowKind::Phs, Phs);
}

// Once a row is priced apart, the plain rows are relabelled: the PHS row becomes
// DependentNetworkPhs and comes before OwnNetworkPhs, while the fixed and mobile rows follow their
// split rows as OtherFixed and OtherMobile.
TEST(RowsForLine, ShowsTheRowPricedApartFirstAndTheRestAfterIt) {
  ChargeResult result = unsplit();
  result.shortDistanceRow = ShortDistance;
  result.sameGroupMobile = {CompanyGroup::Cellular, GroupMobile};
  result.ownNetworkPhsRow = OwnPhs;
  const LineRows fixed = rowsForLine(result, DestinationKind::Fixed);
  ASSERT_EQ(fixed.size(), 2u);
  expectRow(fixed[0], RowKind::ShortDistance, ShortDistance);
  expectRow(fixed[1], RowKind::OtherFixed, Fixed);
  const LineRows mobile = rowsForLine(result, DestinationKind::Mobile);
  ASSERT_EQ(mobile.size(), 2u);
  expectRow(mobile[0], RowKind::SameGroupMobile, GroupMobile, CompanyGroup::Cellular);
  expectRow(mobile[1], RowKind::OtherMobile, OtherMobile);
  const LineRows phs = rowsForLine(result, DestinationKind::Phs);
  ASSERT_EQ(phs.size(), 2u);
  expectRow(phs[0], RowKind::DependentNetworkPhs, Phs);
  expectRow(phs[1], RowKind::OwnNetworkPhs, OwnPhs);
}

}  // namespace
}  // namespace tarivo

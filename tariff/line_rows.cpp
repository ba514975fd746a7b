/*
 * Picks the rows of a charge result that the report shows for a kind of line called. Where the
 * result holds the optional split-off row, two rows come back, each marked with the part of the
 * calls it prices. Otherwise one row comes back, marked as the unsplit kind.
 */
#include "tariff/line_rows.h"

namespace tarivo {

LineRows rowsForLine(const ChargeResult& result, DestinationKind line) {
  switch (line) {
    case DestinationKind::Fixed:
      if (result.shortDistanceRow) {
        return {{RowKind::ShortDistance, std::nullopt, *result.shortDistanceRow},
                {RowKind::OtherFixed, std::nullopt, result.fixedRow}};
      }
      return {{RowKind::Fixed, std::nullopt, result.fixedRow}};
    case DestinationKind::Mobile:
      if (result.sameGroupMobile) {
        return {
            {RowKind::SameGroupMobile, result.sameGroupMobile->group, result.sameGroupMobile->row},
            {RowKind::OtherMobile, std::nullopt, result.otherMobileRow}};
      }
      return {{RowKind::Mobile, std::nullopt, result.otherMobileRow}};
    case DestinationKind::Phs:
      if (result.ownNetworkPhsRow) {
        // For PHS the dependent-network row (phsRow) comes first and the split-off own-network row
        // second, the reverse of the fixed and mobile order.
        return {{RowKind::DependentNetworkPhs, std::nullopt, result.phsRow},
                {RowKind::OwnNetworkPhs, std::nullopt, *result.ownNetworkPhsRow}};
      }
      return {{RowKind::Phs, std::nullopt, result.phsRow}};
  }
  return {};
}

}  // namespace tarivo

// The rows of a charge result that price a call to one kind of line, as the report shows
// them: one row, or two where the tariff prices part of those calls apart (short-distance
// fixed lines, the mobiles of one company group, own-network PHS), each with what it
// prices. The printed report, the CSV table and whatever else shows a result read the rows
// from here and only name them.
#pragma once

#include <cstdint>
#include <optional>

#include "base/fixed_list.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

// What a shown row prices.
enum class RowKind : std::uint8_t {
  Fixed,                // every fixed line (the row is not split)
  ShortDistance,        // short-distance fixed lines
  OtherFixed,           // the other fixed lines
  Mobile,               // every mobile (the row is not split)
  SameGroupMobile,      // the mobiles of the row's company group
  OtherMobile,          // the other mobiles
  Phs,                  // every PHS (the row is not split)
  DependentNetworkPhs,  // dependent-network PHS
  OwnNetworkPhs,        // own-network PHS
};

struct LineRow {
  RowKind kind;
  std::optional<CompanyGroup> group;  // the group of a SameGroupMobile row
  ChargeRow yen;
};

using LineRows = FixedList<LineRow, 2>;

// The rows of the result that answer a call to the kind of line, in the order shown.
LineRows rowsForLine(const ChargeResult& result, DestinationKind line);

}  // namespace tarivo

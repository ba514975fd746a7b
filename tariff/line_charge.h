// The charge of a priced result for the line a logged call reaches, in one band: the row
// that the line's details pick where the tariff prices part of those calls apart
// (short-distance fixed lines, the mobiles of one company group, own-network PHS), else the
// higher of the two rows; and the lowest charge the call may really have (the lower of the
// two where the log does not say which applies). It is taken for every call on every plan
// of a bill, so it is defined here, to be inlined.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "tariff/charge_result.h"
#include "tariff/logged_call.h"

namespace tarivo {

struct LineCharge {
  std::int32_t yen;
  std::int32_t lowest;
};

namespace line_charge_detail {

template <typename Detail>
std::optional<bool> isDetail(const std::optional<Detail>& given, Detail first) {
  if (!given) {
    return std::nullopt;
  }
  return *given == first;
}

}  // namespace line_charge_detail

// The charge of a call to a line of the kind. The rows are chosen by address and read after,
// without a branch on which rows the tariff splits: that changes from plan to plan, while
// the line and its details change only from one call to the next.
template <DestinationKind Kind>
LineCharge lineChargeTo(const ChargeResult& result, const CalledLine& line, TimeBand band) {
  using line_charge_detail::isDetail;
  // The row of the part of the calls that the detail names first, and the other; where the
  // tariff does not split the row, both are that one row.
  const ChargeRow* first = nullptr;
  const ChargeRow* second = nullptr;
  std::optional<bool> firstPicked;  // by the line's details
  if constexpr (Kind == DestinationKind::Fixed) {
    second = &result.fixedRow;
    first = result.shortDistanceRow ? &*result.shortDistanceRow : second;
    firstPicked = isDetail(line.distance, Distance::Short);
  } else if constexpr (Kind == DestinationKind::Mobile) {
    second = &result.otherMobileRow;
    first = result.sameGroupMobile ? &result.sameGroupMobile->row : second;
    firstPicked = isDetail(
        line.group, result.sameGroupMobile ? result.sameGroupMobile->group : CompanyGroup::Docomo);
  } else {
    static_assert(Kind == DestinationKind::Phs);
    first = &result.phsRow;
    second = result.ownNetworkPhsRow ? &*result.ownNetworkPhsRow : first;
    firstPicked = isDetail(line.phsNetwork, PhsNetwork::Dependent);
  }
  const int at = index(band);
  const std::int32_t firstYen = (*first)[at];
  const std::int32_t secondYen = (*second)[at];
  if (firstPicked) {
    const std::int32_t yen = *firstPicked ? firstYen : secondYen;
    return {yen, yen};
  }
  return {std::max(firstYen, secondYen), std::min(firstYen, secondYen)};
}

inline LineCharge lineCharge(const ChargeResult& result, const CalledLine& line, TimeBand band) {
  switch (line.kind) {
    case DestinationKind::Fixed:
      return lineChargeTo<DestinationKind::Fixed>(result, line, band);
    case DestinationKind::Mobile:
      return lineChargeTo<DestinationKind::Mobile>(result, line, band);
    case DestinationKind::Phs:
      return lineChargeTo<DestinationKind::Phs>(result, line, band);
  }
  return {0, 0};
}

}  // namespace tarivo

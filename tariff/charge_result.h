// The record through which every charge engine hands the charges of one plan to the
// report: a status, the table format, a charge row for each kind of call, the rows that
// only some tariffs price apart, and what the report notes under the table. A
// default-made record is cleared: charged, plain format, every row 0 and no row priced
// apart. computeCharge gives every call a cleared record of its own; an engine writes into
// the record it is given and nothing else, and passes the same record on when it hands a
// call to another engine.
#pragma once

#include <cstdint>
#include <optional>

#include "tariff/time_bands.h"
#include "tariff/types.h"

namespace tarivo {

enum class ChargeStatus : std::uint8_t {
  Charged,    // the rows hold the charges
  OutOfArea,  // the radio system is not offered where the call is placed
  NotServed,  // no tariff for this combination of company, radio system and partner; the
              // rows stay 0
};

// Mobiles of one company group, priced apart from the others.
struct GroupMobileRow {
  CompanyGroup group;
  ChargeRow row;

  friend constexpr bool operator==(const GroupMobileRow&, const GroupMobileRow&) = default;
};

struct ChargeResult {
  // Clears the record as the initializers below say. It is written out, and not constexpr:
  // for a defaulted or constexpr constructor the compiler clears the whole record, the
  // absent rows included, with a string-store instruction whose start-up alone costs about a
  // tenth of a charge computation; this one stores only the members that have initializers.
  ChargeResult() noexcept {}

  ChargeStatus status = ChargeStatus::Charged;
  TableFormat tableFormat = TableFormat::Plain;
  // The call is not covered by the call charges included in the plan's monthly fee.
  bool notInAllowance = false;
  // Yen per day payable on top of the call charges; 0 for none.
  std::int32_t dailyBasicCharge = 0;

  // Fixed lines; where shortDistanceRow is present, the calls beyond short distance.
  ChargeRow fixedRow = {};
  // Mobiles other than those of sameGroupMobile; all mobiles where it is absent.
  ChargeRow otherMobileRow = {};
  // PHS; where ownNetworkPhsRow is present, dependent-network PHS.
  ChargeRow phsRow = {};

  // The rows that only some tariffs price apart; absent where they do not. (They follow the
  // rows above so that clearing a record stores little more than those.)
  // Short-distance fixed lines.
  std::optional<ChargeRow> shortDistanceRow;
  // Mobiles of one company group.
  std::optional<GroupMobileRow> sameGroupMobile;
  // Own-network PHS.
  std::optional<ChargeRow> ownNetworkPhsRow;

  // Make a row that the tariff prices apart present, and give it, at 0, to be filled.
  ChargeRow& startShortDistanceRow() { return shortDistanceRow.emplace(); }
  ChargeRow& startSameGroupMobileRow(CompanyGroup group) {
    return sameGroupMobile.emplace(GroupMobileRow{group, {}}).row;
  }
  ChargeRow& startOwnNetworkPhsRow() { return ownNetworkPhsRow.emplace(); }

  friend bool operator==(const ChargeResult&, const ChargeResult&) = default;
};

}  // namespace tarivo

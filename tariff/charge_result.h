// The record through which every charge engine hands the charges of one plan to the
// report: a status, flags that choose rows and footnotes, the table format, and one charge
// row per kind of call. computeCharge gives every call a cleared record of its own; an engine
// writes into the record it is given and nothing else, and passes the same record on when it
// hands a call to another engine.
#pragma once

#include <cstdint>

#include "tariff/types.h"

namespace tarivo {

// status
// The rows hold the charges.
constexpr std::int32_t StatusCharged = 0;
// The radio system is not offered where the call is placed.
constexpr std::int32_t StatusOutOfArea = 1;
// No tariff for this combination of company, radio system and partner; the rows stay 0.
constexpr std::int32_t StatusNotServed = 2;

// flags
constexpr std::int32_t FlagPhsSplit = 1;        // PHS split into dependent and own-network rows
constexpr std::int32_t FlagNotInAllowance = 4;  // the call is not covered by the included charges
constexpr std::int32_t FlagFixedSplit = 8;  // fixed lines split into short distance and the rest

struct ChargeResult {
  std::int32_t status;
  std::int32_t flags;
  // The company group whose mobiles have a row of their own, or -1 for none.
  std::int32_t sameGroupMobile;
  // Yen per day payable on top of the call charges; 0 for none.
  std::int32_t dailyBasicCharge;
  std::int32_t tableFormat;
  ChargeRow fixedRow;            // fixed lines; with FlagFixedSplit the calls beyond short distance
  ChargeRow sameGroupMobileRow;  // mobiles of group sameGroupMobile
  ChargeRow otherMobileRow;      // other mobiles, or all mobiles when sameGroupMobile is -1
  ChargeRow phsRow;              // PHS; with FlagPhsSplit dependent-network PHS
  ChargeRow ownNetworkPhsRow;    // own-network PHS, with FlagPhsSplit
  ChargeRow shortDistanceRow;    // short-distance fixed lines, with FlagFixedSplit
};

}  // namespace tarivo

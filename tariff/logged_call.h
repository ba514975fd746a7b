// One call of a log of calls, as the bill prices it: when it started (a date and a time),
// the call itself (length, calling and called prefecture), and what the log says about the
// line called. Where a tariff prices part of the calls to a kind of line apart (short-distance
// fixed lines, the mobiles of one company group, own-network PHS), the log may say which part
// the call belongs to; where it does not say, the bill takes the higher charge.
#pragma once

#include <cstdint>
#include <optional>

#include "calendar/moment.h"
#include "tariff/identifiers.h"
#include "tariff/types.h"

namespace tarivo {

// How far a called fixed line lies, as the tables that price short-distance calls apart
// name it.
enum class Distance : std::uint8_t {
  Short,  // 近距離
  Other,  // それ以外
};

// The network of a called PHS, as the tables that price own-network PHS apart name it.
enum class PhsNetwork : std::uint8_t {
  Dependent,  // 依存網
  Own,        // 独自網
};

// The line called: its kind, and, where known, the part of the calls to that kind it
// belongs to. Only the detail of the call's kind is looked at.
struct CalledLine {
  DestinationKind kind = DestinationKind::Fixed;
  std::optional<Distance> distance;      // fixed lines
  std::optional<CompanyGroup> group;     // mobiles: the company group of the called mobile
  std::optional<PhsNetwork> phsNetwork;  // PHS

  friend bool operator==(const CalledLine&, const CalledLine&) = default;
};

struct LoggedCall {
  // On a date, FirstSupportedDate..LastSupportedDate; 1970-01-01 00:00 until one is given.
  Moment start = Moment::onDate(Date(), TimeOfDay());
  Call call;  // no longer than MaximumCallSeconds
  CalledLine line;
};

}  // namespace tarivo

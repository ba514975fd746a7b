// The small value types that every part of the tariff library shares: the call and the
// plan that a charge is asked for, and the rows and records from which charges are
// computed. Plain values only; the fixed sets that they name are in tariff/identifiers.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/fixed_list.h"
#include "geography/geography.h"
#include "tariff/identifiers.h"
#include "tariff/time_bands.h"

namespace tarivo {

// A data stamp whose decimal digits read YYYYMMDD.
using DataDate = std::int32_t;

// The length of a call, as a count of half seconds, the step in which lengths are asked and
// priced. It is no number of seconds or of yen, and mixes with neither: its measures are read
// through the members below. Its whole seconds fit 32 bits (the lengths a reader may make,
// far beyond the lengths that are priced).
class CallDuration {
 public:
  constexpr CallDuration() = default;
  // `whole` seconds, and half a second more with `half`: a length as it is written ({75,
  // false} for 75 s, {10, true} for 10.5 s).
  constexpr CallDuration(std::int32_t whole, bool half)
      : halves_(2 * std::int64_t{whole} + (half ? 1 : 0)) {}
  // The half second is a flag, never a number: {75, 0} does not compile.
  template <typename Number>
  CallDuration(std::int32_t, Number) = delete;
  // A count of half seconds whose half fits 32 bits.
  static constexpr CallDuration ofHalfSeconds(std::int64_t halves) {
    CallDuration duration;
    duration.halves_ = halves;
    return duration;
  }

  constexpr std::int64_t halfSeconds() const { return halves_; }
  // The whole seconds, without the half second.
  constexpr std::int32_t wholeSeconds() const { return static_cast<std::int32_t>(halves_ >> 1); }
  constexpr bool hasHalfSecond() const { return (halves_ & 1) != 0; }
  // The whole seconds with the half second counted as one more: the length in the integer
  // pricing, for a length that is priced.
  constexpr std::int32_t countedSeconds() const {
    return static_cast<std::int32_t>((halves_ + 1) >> 1);
  }
  // The length in seconds, exactly.
  constexpr double seconds() const { return static_cast<double>(halves_) * 0.5; }

  friend constexpr bool operator==(CallDuration, CallDuration) = default;

 private:
  std::int64_t halves_ = 0;
};

// The longest call priced: 366 days of 86,400 seconds. Every charge of a call up to this
// length, its half second counting as one, fits 32 bits; longer calls are not priced.
constexpr int MaximumCallSeconds = 31'622'400;

// True when the call, its half second counting as one, is no longer than
// MaximumCallSeconds, with whole seconds not negative.
constexpr bool isPricedLength(CallDuration duration) {
  return duration.halfSeconds() >= 0 &&
         duration.halfSeconds() <= 2 * std::int64_t{MaximumCallSeconds};
}

// Rounds a length in seconds up to the next multiple of half a second: a remainder above 0.5
// gives the next whole second, a remainder up to 0.5 sets the half-second flag. A length
// whose whole seconds do not fit 32 bits comes back as the largest whole count with the flag
// set, which is no priced length.
constexpr CallDuration splitCallLength(double seconds) {
  constexpr std::int32_t MaxWhole = 2'147'483'647;
  constexpr CallDuration TooLong = {MaxWhole, true};
  // 2^31 and beyond (infinity included) cannot be held; NaN falls here too.
  if (!(seconds < 2147483648.0)) {
    return TooLong;
  }
  if (seconds <= -2147483648.0) {
    return {-MaxWhole - 1, false};
  }
  const auto whole = static_cast<std::int32_t>(seconds);
  const double remainder = seconds - whole;
  if (remainder > 0.5) {
    if (whole == MaxWhole) {
      return TooLong;
    }
    return {whole + 1, false};
  }
  return {whole, remainder > 0.0};
}

// The call whose charges are asked for. The kind of line called is not part of it: every
// charge is worked out for fixed lines, mobiles and PHS alike.
struct Call {
  CallDuration duration;
  Prefecture calling;  // where the call is made from
  Prefecture called;   // the prefecture of the line called
};

// The plan that prices a call: a subscriber's company, its radio system and the plan's
// 0-based position in the company's plan list for that radio system, and the roaming
// partner whose network carries the call, if the call roams.
struct Plan {
  CompanyId company;
  NetworkKind network;
  int index;
  std::optional<CompanyId> partner;
};

// Lists of companies and of radio systems, as the registry keeps them.
using CompanyList = FixedList<CompanyId, 4>;
using NetworkKinds = FixedList<NetworkKind, NetworkKindCount>;

// The display names of a company's plans on one radio system, in plan-index order.
using PlanNameList = std::span<const char* const>;

// The names of a list of plan records (each with its `name`), held in place so that an
// engine hands them out as a PlanNameList; gathered by namesOf when the program is built.
template <std::size_t Capacity>
struct PlanNameArray {
  std::array<const char*, Capacity> names = {};
  std::size_t count = 0;

  constexpr PlanNameList list() const { return {names.data(), count}; }
};

template <typename Records>
constexpr PlanNameArray<Records::capacity()> namesOf(const Records& records) {
  PlanNameArray<Records::capacity()> names;
  for (const auto& record : records) {
    names.names[names.count++] = record.name;
  }
  return names;
}

// The most plans an engine lists for one radio system of a company (ツーカー's and J-フォン's
// lists); each engine's tables are checked against it when they are compiled.
constexpr std::size_t MostPlansOfARadioSystem = 11;

// Charges in yen, one per time band (row[index(band)]).
using ChargeRow = std::array<std::int32_t, TimeBandCount>;

// Seconds of call time that one charging unit buys, one per time band.
using UnitTimeRow = std::array<float, TimeBandCount>;

// The price of one unit in each time band, with a selector that the owning engine reads to
// choose its calculator.
struct PriceRecord {
  PriceSelector selector;
  std::array<std::int16_t, TimeBandCount> yen;
};

// A flat unit: `yen` for every started `seconds` of call time, the same in every band.
struct FlatUnitPrice {
  std::int16_t yen;
  std::int16_t seconds;
};

// A plan's monthly basic charge and the call charges included in it (0 = none), in yen.
struct PlanFee {
  std::int16_t basicCharge;
  std::int16_t includedCharge;
};

}  // namespace tarivo

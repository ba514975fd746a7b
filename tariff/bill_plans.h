// The plans a bill compares, and what one logged call costs on each of them.
//
// The plans are those the report lists for the companies of the home region: for each
// company, each of its radio systems and each plan of its list, in the report's order. A
// call is priced on a plan exactly as the report prices that call for that plan: where the
// company's group has a company in the calling prefecture, on the company itself (a sister
// company may carry the call); elsewhere on each roaming partner that offers the plan's radio
// system, taking the partner that charges least for the call (of equal charges, the first);
// its daily basic charge and whether its charge is covered by the included call charges come
// with it.
// The charge is the one of the row for the line called, in the band of the minute the call
// starts. A plan whose radio system is out of area where the call is made, or that has no
// partner there, cannot carry the call.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "base/fixed_list.h"
#include "calendar/moment.h"
#include "tariff/charge.h"
#include "tariff/charge_result.h"
#include "tariff/line_charge.h"
#include "tariff/logged_call.h"
#include "tariff/plan_walk.h"
#include "tariff/types.h"

namespace tarivo {

// A plan of the subscriber's own list (its Plan without a partner).
using CandidatePlan = ListedPlan;

// More than any region has (44 for 中部), as the tables are checked when the program is
// built (tariff/bill_plans.cpp).
constexpr int MostCandidatePlans = 48;
using CandidatePlans = FixedList<CandidatePlan, MostCandidatePlans>;

// The plans of the region's companies, in the report's order.
CandidatePlans candidatePlans(Region region);

// The band of each table format (by TableFormat) at the minute (0..1439) of a day of the
// kind: the band in which a call that starts then is priced whole (bandAt).
using StartBands = std::array<TimeBand, TableFormatCount>;
StartBands startBands(DayKind day, int minuteOfDay);

// The networks on which a plan prices a call made in a prefecture, in the report's order:
// the company's own (none: a sister company may carry it), or each roaming partner that
// offers the plan's radio system there. Empty where the plan has no way to carry the call.
using Carriers = FixedList<std::optional<CompanyId>, 2>;
static_assert(Carriers::capacity() >= Blocks::capacity(), "a carrier for every block");
Carriers carriersOf(const Plan& plan, Prefecture calling);

// The plan priced on each of those networks (the plan with the network's partner), in the
// same order: how the plan prices every call made in the prefecture.
using CarrierCharges = FixedList<PlanCharges, Carriers::capacity()>;
CarrierCharges carrierChargesOf(const Plan& plan, Prefecture calling);

// What a call costs on a plan that carries it.
struct CallCharge {
  std::int32_t yen = 0;
  std::int32_t dailyBasicCharge = 0;  // payable once on each day with such a call
  bool notInAllowance = false;        // not covered by the plan's included call charges
  bool upperBound = false;            // the log did not say which of two rows applies, and
                                      // the higher charge was taken

  friend bool operator==(const CallCharge&, const CallCharge&) = default;
};

// The charge of a call to a line of the kind `Line` (the kind of `line`) on a plan, or nothing
// when the plan cannot carry it: the charge of the carrier that charges least (of equal
// charges, the first).
// `carriers` are carrierChargesOf(the plan, the calling prefecture), `bands`
// startBands(the call's start). Every call of a bill is priced here on every plan, so it is
// defined here, to be inlined.
template <DestinationKind Line>
std::optional<CallCharge> chargeOnPlan(const CarrierCharges& carriers, const Call& call,
                                       const CalledLine& line, const StartBands& bands) {
  if (carriers.size() == 1) {
    // The company's own network, or a single partner: most plans wherever a call is made.
    // Priced without the comparison below, the whole bill takes 9.7% fewer instructions (bill
    // benchmark: 290 million, 318 million without; `--bill` of 18,300 calls: 8.3%; cachegrind,
    // Release; benchmarks/SPEED.md).
    const ChargeResult result = carriers.front().of(call);
    if (result.status != ChargeStatus::Charged) {
      return std::nullopt;
    }
    const LineCharge charge = lineChargeTo<Line>(result, line, bands[index(result.tableFormat)]);
    return CallCharge{charge.yen, result.dailyBasicCharge, result.notInAllowance,
                      charge.lowest < charge.yen};
  }
  CallCharge cheapest;
  bool carried = false;
  std::int32_t lowest = 0;  // the least any carrier may really charge
  for (std::size_t at = 0; at < carriers.size(); ++at) {
    const ChargeResult result = carriers[at].of(call);
    if (result.status != ChargeStatus::Charged) {
      continue;  // out of area there, or no tariff for it
    }
    const LineCharge charge = lineChargeTo<Line>(result, line, bands[index(result.tableFormat)]);
    if (!carried || charge.yen < cheapest.yen) {
      cheapest.yen = charge.yen;
      cheapest.notInAllowance = result.notInAllowance;
      cheapest.dailyBasicCharge = result.dailyBasicCharge;
    }
    lowest = carried ? std::min(lowest, charge.lowest) : charge.lowest;
    carried = true;
  }
  if (!carried) {
    return std::nullopt;
  }
  // The call may cost less than the charge taken where some carrier, or the row the log
  // does not pick, may charge less.
  cheapest.upperBound = lowest < cheapest.yen;
  return cheapest;
}

}  // namespace tarivo

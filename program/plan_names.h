// Reads the plan a person has now, as --current names it: the plan's name as the report
// prints it, optionally with the radio system (800MHz, 1.5GHz, TACS or アナログ, cdmaOne) and
// the company (ドコモ, セルラー, IDO, ツーカー, ジェイフォン, or docomo, cellular, ido, tuka,
// j-phone, or the company's name as the report prints it), in any order, separated by blanks
// or '/'. Full-width and half-width letters and digits are the same, and so are upper and
// lower case. The plan is looked up among the plans of the home region's companies.
#pragma once

#include <cstdio>
#include <string_view>

#include "tariff/bill_plans.h"
#include "tariff/fixed_list.h"

namespace tarivo {

struct PlanNameReading {
  enum class Outcome {
    Found,      // `plan` is the one plan named
    Empty,      // no plan name was given (perhaps only a company or a radio system)
    Unknown,    // no plan reads so; `plans` holds the closest, if any are close
    Ambiguous,  // more than one plan reads so; `plans` holds every one of them
  };
  Outcome outcome = Outcome::Empty;
  int plan = 0;  // with Found: the plan's position among the candidates
  FixedList<int, MostCandidatePlans> plans;

  bool read() const { return outcome == Outcome::Found; }
};

// The plan that the text names among the plans (those of the home region's companies).
PlanNameReading readPlanName(std::string_view text, const CandidatePlans& plans);

// Writes, in the program's text encoding, what is wrong with the text given to --current, as
// one line or (for a name that fits several plans) a line and one line for each plan.
void printPlanNameFault(std::FILE* out, const PlanNameReading& reading, const CandidatePlans& plans,
                        std::string_view text);

}  // namespace tarivo

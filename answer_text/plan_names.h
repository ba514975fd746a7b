// Reads the plan a person has now, as --current names it: the plan's name as the report
// prints it (its closing プラン may be left out: 長得 for 長得プラン), optionally with the radio
// system (any form the outputs print, アナログ TACS, 800MHzデジタル(PDC), 800MHz, 1.5GHz,
// cdmaOne, or a shorter one, 800, 1.5G, アナログ) and the company (its name as the outputs
// print it, its group's, or ドコモ, セルラー, IDO, ツーカー, ジェイフォン, docomo, cellular,
// tuka, j-phone), in any order, separated by blanks or '/'. So every form in which the
// program prints a plan (the CSV's columns, the report's heading, a chart's legend, an
// answer's sentence) reads back as that plan. Width, kana and case do not matter
// (text/fold.h). The plan is looked up among the plans of the home region's companies.
#pragma once

#include <cstdio>
#include <string_view>

#include "base/fixed_list.h"
#include "tariff/bill_plans.h"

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

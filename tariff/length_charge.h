// What the call of a ranked entry would cost were it shorter or longer: the same plan, the
// same row of the kind of line called and the same band (the column that covers the moment
// the call starts), for another length. Charts of the charge against the call's length read
// their figures from here.
#pragma once

#include <cstdint>
#include <optional>

#include "tariff/charge.h"
#include "tariff/question.h"
#include "tariff/ranking.h"
#include "tariff/types.h"

namespace tarivo {

// Prices one entry's call at any length, with the plan's engine looked up once.
class EntryLengthCharges {
 public:
  EntryLengthCharges(const RankedEntry& entry, const Question& question)
      : entry_(&entry), pricer_(entry.plan), question_(&question) {}

  // The entry's charge for a call of the length (1 half second up to MaximumCallSeconds);
  // nothing when the plan does not price that call, or prices it without the entry's row.
  std::optional<std::int32_t> at(CallDuration duration) const;

 private:
  const RankedEntry* entry_;
  PlanCharges pricer_;
  const Question* question_;
};

}  // namespace tarivo

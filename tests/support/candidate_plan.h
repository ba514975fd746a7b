// Finds a plan among a home region's candidate plans by its company, radio system and name
// (as the report prints it), for tests that look at one plan's figures.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "tariff/bill_plans.h"

namespace tarivo::support {

// The plan's position among the plans; a test failure, and 0, when there is none.
inline int planPosition(const CandidatePlans& plans, CompanyId company, NetworkKind network,
                        const char* name) {
  for (std::size_t at = 0; at < plans.size(); ++at) {
    if (plans[at].plan.company == company && plans[at].plan.network == network &&
        std::strcmp(plans[at].name, name) == 0) {
      return static_cast<int>(at);
    }
  }
  ADD_FAILURE() << "no such plan: " << name;
  return 0;
}

}  // namespace tarivo::support

// How many plans the tables list where the fixed lists of the walk hold them, counted from
// the tables when the program is built. The capacities of those lists are checked against
// these counts beside the code that fills them, so that a table that outgrows a list fails
// to build instead of ending the program.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "geography/geography.h"
#include "tariff/engines/by_group.h"
#include "tariff/plan_walk.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// The plans that the company lists on the radio system; none where it has no list.
constexpr std::size_t listedPlanCount(CompanyId company, NetworkKind network) {
  const std::optional<PlanNameList> names = engineOf(company).planNames(company, network);
  return names ? names->size() : 0;
}

// The most plans that the companies of one prefecture list on all their radio systems. A
// region compares the companies of one of its prefectures, so no region's bill compares
// more plans than this.
constexpr std::size_t mostPlansOfAPrefecture() {
  std::size_t most = 0;
  for (const Prefecture prefecture : allPrefectures()) {
    std::size_t plans = 0;
    for (const CompanyId company : companiesInPrefecture(prefecture)) {
      for (const NetworkKind network : networkKindsOf(company)) {
        plans += listedPlanCount(company, network);
      }
    }
    most = std::max(most, plans);
  }
  return most;
}

// The plans that each company lists on each radio system.
using PlanCounts = std::array<std::array<std::size_t, NetworkKindCount>, CompanyCount>;
constexpr PlanCounts listedPlanCounts() {
  PlanCounts counts = {};
  for (const CompanyId company : allCompanies()) {
    for (const NetworkKind network : networkKindsOf(company)) {
      counts[index(company)][index(network)] = listedPlanCount(company, network);
    }
  }
  return counts;
}

// The most plans that the walk of one question prices: those of the radio systems of every
// block of the companies of one prefecture, for calls made in any prefecture. The plans of
// each company's blocks are counted once for each calling prefecture and then summed for
// the companies of each prefecture, which keeps the count well within the evaluation that
// compilers allow at build time.
constexpr std::size_t mostPlansOfAQuestion() {
  const PlanCounts listed = listedPlanCounts();
  std::array<std::array<std::size_t, PrefectureCount>, CompanyCount> ofBlocks = {};
  for (const CompanyId company : allCompanies()) {
    for (const Prefecture calling : allPrefectures()) {
      for (const Block& block : blocksOf(company, calling)) {
        for (const NetworkKind network : radioSystemsOf(block)) {
          ofBlocks[index(company)][index(calling)] += listed[index(company)][index(network)];
        }
      }
    }
  }
  std::size_t most = 0;
  for (const Prefecture home : allPrefectures()) {
    for (const Prefecture calling : allPrefectures()) {
      std::size_t plans = 0;
      for (const CompanyId company : companiesInPrefecture(home)) {
        plans += ofBlocks[index(company)][index(calling)];
      }
      most = std::max(most, plans);
    }
  }
  return most;
}

}  // namespace tarivo

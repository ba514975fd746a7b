// The order in which the plans that answer a question are priced, written once for every
// form the answer takes (the report, the CSV table, and whatever else compares the plans):
// the companies of the region, the blocks of each company (its own, or one per roaming
// partner in the calling prefecture), the radio systems of each block and the plans of
// each radio system. Each layer can be used on its own: the blocks of a company for a
// calling prefecture, the radio systems of a block, the plans of a radio system; the walk
// puts them together and prices each plan for the call.
#pragma once

#include <optional>

#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/charge_result.h"
#include "tariff/question.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// The companies whose plans answer a question about the region: those of its
// representative prefecture.
const CompanyList& companiesOf(Region region);

// One block of a company's plans for calls made in one prefecture: the company's own, or
// one per roaming partner there.
struct Block {
  CompanyId company;                 // the subscriber's company
  std::optional<CompanyId> serving;  // the sister company that carries the calls of its own
                                     // block, where that is not the company itself
  std::optional<CompanyId> partner;  // the roaming partner whose network carries the calls
                                     // of a roaming block

  friend constexpr bool operator==(const Block&, const Block&) = default;
};

// A company's own block, or one per roaming partner (at most two).
using Blocks = FixedList<Block, 2>;

// The blocks of the company for calls made in the calling prefecture: one of its own where
// its group has a company there, else one per roaming partner, in the partners' order.
constexpr Blocks blocksOf(CompanyId company, Prefecture calling) {
  const Partners& partners = roamingPartners(company, calling);
  Blocks blocks;
  if (partners.empty()) {
    // The company's own block; a sister company may carry the call.
    const std::optional<CompanyId> carrying = groupCompanyInPrefecture(groupOf(company), calling);
    const std::optional<CompanyId> serving = carrying == company ? std::nullopt : carrying;
    blocks.push_back({company, serving, std::nullopt});
    return blocks;
  }
  for (const CompanyId partner : partners) {
    blocks.push_back({company, std::nullopt, partner});
  }
  return blocks;
}
static_assert(Blocks::capacity() >= Partners::capacity(), "a block for every roaming partner");

// The radio systems of a block: the company's own, or those it has in common with the
// partner, in the company's order.
constexpr NetworkKinds radioSystemsOf(const Block& block) {
  return block.partner ? commonNetworkKinds(block.company, *block.partner)
                       : networkKindsOf(block.company);
}

// A plan as its radio system lists it: the Plan that prices it, its name and its monthly
// charges. Every listed plan has its charges.
struct ListedPlan {
  Plan plan;
  const char* name;
  PlanFee fee;
};

// The plans of one radio system of a block, in list order (their partner that of the block).
using PlanList = FixedList<ListedPlan, MostPlansOfARadioSystem>;

// The plan list of the radio system of the block, or nothing where the engine has none (or,
// as no table has, a plan of the list without monthly charges).
std::optional<PlanList> plansOf(const Block& block, NetworkKind network);

// Receives the parts of the answer in the order they are shown:
//   beginBlock(block): a block of a company;
//   beginRadioSystem(network): a radio system of the block, then one of
//   noPlans(): the radio system has no plan list;
//   plan(listed, result): each plan of the radio system, with the charges of the call,
//       and after them perhaps
//   outOfArea(): the radio system is not offered where the call is placed; no further plan
//       of it comes.
template <typename Visitor>
concept PlanVisitor = requires(Visitor visitor, const Block& block, NetworkKind network,
                               const ListedPlan& listed, const ChargeResult& result) {
  visitor.beginBlock(block);
  visitor.beginRadioSystem(network);
  visitor.noPlans();
  visitor.outOfArea();
  visitor.plan(listed, result);
};

// One radio system of a block, with its plans priced for the call.
template <PlanVisitor Visitor>
void walkRadioSystem(const Call& call, const Block& block, NetworkKind network, Visitor& visitor) {
  visitor.beginRadioSystem(network);
  const std::optional<PlanList> plans = plansOf(block, network);
  if (!plans) {
    visitor.noPlans();
    return;
  }
  for (const ListedPlan& listed : *plans) {
    const ChargeResult result = computeCharge(call, listed.plan);
    if (result.status == ChargeStatus::OutOfArea) {
      visitor.outOfArea();
      return;
    }
    visitor.plan(listed, result);
  }
}

// The blocks of one company, for the call.
template <PlanVisitor Visitor>
void walkCompany(const Call& call, CompanyId company, Visitor& visitor) {
  for (const Block& block : blocksOf(company, call.calling)) {
    visitor.beginBlock(block);
    for (const NetworkKind network : radioSystemsOf(block)) {
      walkRadioSystem(call, block, network, visitor);
    }
  }
}

// The blocks of every company of the question's region, in order.
template <PlanVisitor Visitor>
void walkQuestion(const Question& question, Visitor& visitor) {
  for (const CompanyId company : companiesOf(question.region)) {
    walkCompany(question.call, company, visitor);
  }
}

}  // namespace tarivo

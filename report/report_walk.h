// The order in which the answer to a question is shown, walked once for every form it is
// written in (the printed report, the CSV table): the companies of the region, the blocks of
// each company (its own, or one per roaming partner in the calling prefecture), the radio
// systems of each block and the plans of each radio system with the charges of the call.
#pragma once

#include "report/question.h"
#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/charge_result.h"
#include "tariff/registry.h"
#include "tariff/types.h"

namespace tarivo {

// Receives the parts of the answer in the order they are shown:
//   beginBlock(company, serving, partner): a block of the company; `serving` is the sister
//       company that carries the call where the block names one, else -1; `partner` is the
//       roaming partner of a roaming block, else -1;
//   beginRadioSystem(network);
//   noPlans(): the radio system has no plan list;
//   outOfArea(): the radio system is not offered where the call is placed; no further plan
//       of it comes;
//   plan(name, plan, result): one plan of the radio system, with the charges of the call.
template <typename Writer>
concept ReportWriter = requires(Writer writer, CompanyId company, NetworkKind network,
                                const char* name, const Plan& plan, const ChargeResult& result) {
  writer.beginBlock(company, company, company);
  writer.beginRadioSystem(network);
  writer.noPlans();
  writer.outOfArea();
  writer.plan(name, plan, result);
};

// The radio systems of one block with their plans.
template <ReportWriter Writer>
void walkRadioSystems(const Question& question, IdList networks, CompanyId company,
                      CompanyId partner, Writer& writer) {
  for (NetworkKind network : networks) {
    writer.beginRadioSystem(network);
    const PlanNameList plans = planNames(company, network);
    if (plans == nullptr) {
      writer.noPlans();
      continue;
    }
    for (int index = 0; plans[index] != nullptr; ++index) {
      const Plan plan = {company, network, index, partner};
      const ChargeResult result = computeCharge(question.call, plan);
      if (result.status == StatusOutOfArea) {
        writer.outOfArea();
        break;
      }
      writer.plan(plans[index], plan, result);
    }
  }
}

// The blocks of one company.
template <ReportWriter Writer>
void walkCompanyBlocks(const Question& question, CompanyId company, Writer& writer) {
  const Prefecture calling = question.call.calling;
  const IdList partners = roamingPartners(company, calling);
  if (partners.empty()) {
    // The company's own block; a sister company may carry the call.
    const CompanyId serving = groupCompanyInPrefecture(groupOf(company), calling);
    writer.beginBlock(company, serving >= 0 && serving != company ? serving : -1, -1);
    walkRadioSystems(question, networkKindsOf(company), company, -1, writer);
    return;
  }
  for (CompanyId partner : partners) {
    writer.beginBlock(company, -1, partner);
    walkRadioSystems(question, commonNetworkKinds(company, partner), company, partner, writer);
  }
}

// The blocks of every company of the question's region, in order.
template <ReportWriter Writer>
void walkReport(const Question& question, Writer& writer) {
  for (CompanyId company : companiesInPrefecture(representativePrefecture(question.region))) {
    walkCompanyBlocks(question, company, writer);
  }
}

}  // namespace tarivo

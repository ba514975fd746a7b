/*
 * Walks the answer in display order and passes each part to a writer. The companies come from the
 * region's representative prefecture. A company gets its own block or one block per roaming
 * partner in the calling prefecture. Each block lists its radio systems, and each system lists its
 * plans with their computed charges.
 */
#include "report/report_walk.h"

#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// The radio systems of one block with their plans.
void walkRadioSystems(const Question& question, IdList networks, CompanyId company,
                      CompanyId partner, ReportWriter& writer) {
  for (NetworkKind network : networks) {
    writer.beginRadioSystem(network);
    const PlanNameList plans = planNames(company, network);
    // A system without a plan list reports noPlans, and the walk goes on to the next system.
    if (plans == nullptr) {
      writer.noPlans();
      continue;
    }
    // The list ends at a null name, and the index identifies the plan.
    for (int index = 0; plans[index] != nullptr; ++index) {
      const Plan plan = {company, network, index, partner};
      const ChargeResult result = computeCharge(question.call, plan);
      // Out of area ends this system's plans, but later systems are still walked.
      if (result.status == StatusOutOfArea) {
        writer.outOfArea();
        break;
      }
      writer.plan(plans[index], plan, result);
    }
  }
}

}  // namespace

void walkCompanyBlocks(const Question& question, CompanyId company, ReportWriter& writer) {
  const Prefecture calling = question.call.calling;
  const IdList partners = roamingPartners(company, calling);
  if (partners.empty()) {
    // The company's own block; a sister company may carry the call.
    const CompanyId serving = groupCompanyInPrefecture(groupOf(company), calling);
    // A serving company is passed only when the group has one in the calling prefecture and it
    // differs from this company; otherwise -1.
    writer.beginBlock(company, serving >= 0 && serving != company ? serving : -1, -1);
    walkRadioSystems(question, networkKindsOf(company), company, -1, writer);
    return;
  }
  for (CompanyId partner : partners) {
    writer.beginBlock(company, -1, partner);
    // A roaming block covers only the radio systems that both companies share.
    walkRadioSystems(question, commonNetworkKinds(company, partner), company, partner, writer);
  }
}

void walkReport(const Question& question, ReportWriter& writer) {
  for (CompanyId company : companiesInPrefecture(representativePrefecture(question.region))) {
    walkCompanyBlocks(question, company, writer);
  }
}

}  // namespace tarivo

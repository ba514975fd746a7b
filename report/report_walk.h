// The order in which the answer to a question is shown, walked once for every form it is
// written in (the printed report, the CSV table): the companies of the region, the blocks of
// each company (its own, or one per roaming partner in the calling prefecture), the radio
// systems of each block and the plans of each radio system with the charges of the call.
#pragma once

#include "report/question.h"
#include "tariff/charge_result.h"
#include "tariff/types.h"

namespace tarivo {

// Receives the parts of the answer in the order they are shown.
class ReportWriter {
 public:
  virtual ~ReportWriter() = default;

  // A block of the company. `serving` is the sister company that carries the call where the
  // block names one, else -1; `partner` is the roaming partner of a roaming block, else -1.
  virtual void beginBlock(CompanyId company, CompanyId serving, CompanyId partner) = 0;

  virtual void beginRadioSystem(NetworkKind network) = 0;

  // The radio system has no plan list.
  virtual void noPlans() = 0;

  // The radio system is not offered where the call is placed; no further plan of it comes.
  virtual void outOfArea() = 0;

  // One plan of the radio system, with the charges of the call.
  virtual void plan(const char* name, const Plan& plan, const ChargeResult& result) = 0;
};

// Walks the blocks of one company.
void walkCompanyBlocks(const Question& question, CompanyId company, ReportWriter& writer);

// Walks the blocks of every company of the question's region, in order.
void walkReport(const Question& question, ReportWriter& writer);

}  // namespace tarivo

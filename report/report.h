// The report written after the dialogue: a heading that names the companies of the chosen
// region and restates the question, one block per company (or per roaming partner of the
// company) with its radio systems, plans and charge tables, and the closing notes.
#pragma once

#include <cstdio>

#include "report/charge_table.h"
#include "tariff/question.h"
#include "tariff/types.h"

namespace tarivo {

// Writes the whole report for the companies of the region's representative prefecture.
void printReport(std::FILE* out, const Question& question);

// Writes the block of the company, or one block per roaming partner in the calling
// prefecture.
void printCompanyBlocks(ChargeTablePrinter& printer, std::FILE* out, const Question& question,
                        CompanyId company);

// Writes the call length as the heading states it, such as "1分15秒(75秒)".
void printDurationPhrase(std::FILE* out, CallDuration duration);

}  // namespace tarivo

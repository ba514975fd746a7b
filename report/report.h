// The report written after the dialogue: a heading that names the companies of the chosen
// region and restates the question, one block per company (or per roaming partner of the
// company) with its radio systems, plans and charge tables, and the closing notes.
#pragma once

#include <cstddef>
#include <cstdio>

#include "report/charge_table.h"
#include "tariff/plan_walk.h"
#include "tariff/question.h"
#include "tariff/types.h"

namespace tarivo {

// Writes the whole report for the companies of the region's representative prefecture.
void printReport(std::FILE* out, const Question& question);

// Writes the lines of the heading that restate the question: the companies of the region,
// then the call, up to "間の" and its line end.
void printQuestionLines(std::FILE* out, const Question& question);

// Writes the block of the company, or one block per roaming partner in the calling
// prefecture.
void printCompanyBlocks(ChargeTablePrinter& printer, std::FILE* out, const Question& question,
                        CompanyId company);

// Writes the name of the block as its heading gives it, after the block's mark, into `name`:
// the company, and the sister company that carries its calls (" ( -> X)") or the roaming
// partner (" : Xにローミング").
void blockName(const Block& block, char* name, std::size_t size);

// The same name in its four parts, none of them null: the company, then " : " or " ( -> ",
// the other company, and "にローミング" or ")"; the last three are empty for a company on
// its own.
struct BlockNameParts {
  const char* company;
  const char* joiner;
  const char* other;
  const char* closer;
};
BlockNameParts blockNameParts(const Block& block);

// Room for the name of any block.
constexpr std::size_t BlockNameSize = 96;

// Writes the call length as the heading states it, such as "1分15秒(75秒)".
void printDurationPhrase(std::FILE* out, CallDuration duration);

}  // namespace tarivo

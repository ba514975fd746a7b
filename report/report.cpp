/*
 * Writes the text report: the heading that restates the question, a note on the time bands, every
 * block of the answer, then the closing notes. The walk hands blocks, radio systems and plans to
 * BlockPrinter, which writes each as it arrives. One ChargeTablePrinter serves every block, and
 * its table header is forgotten at each block start. blockNameParts picks a block's heading, and
 * blockName formats that heading into a caller's buffer.
 */
#include "report/report.h"

#include <cstdint>

#include "geography/geography.h"
#include "report/closing_notes.h"
#include "tariff/plan_walk.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// Prints the blocks as the walk hands them over.
class BlockPrinter {
 public:
  BlockPrinter(ChargeTablePrinter& printer, std::FILE* out, DestinationKind line)
      : printer_(printer), out_(out), line_(line) {}

  void beginBlock(const Block& block) {
    std::fputs("\n", out_);
    // Clears the shared printer's table header at each block start, so a block does not rely on a
    // header printed under an earlier block.
    printer_.forgetTableHeader();
    // Printed in its parts, with no copy into a buffer first: the copy made whole reports
    // 0.7% slower (instructions of the report benchmark).
    const BlockNameParts name = blockNameParts(block);
    std::fprintf(out_, "●%s%s%s%s\n", name.company, name.joiner, name.other, name.closer);
  }

  void beginRadioSystem(NetworkKind network) {
    std::fprintf(out_, " < %s >\n", networkKindName(network));
  }

  // Written in place of plans when the radio system has no plan list.
  void noPlans() { std::fputs("        (データ異常)\n", out_); }

  void outOfArea() { std::fputs("  営業エリア外です。\n", out_); }

  // The plan line comes first, then the charge table, laid out for the question's kind of line.
  void plan(const ListedPlan& listed, const ChargeResult& result) {
    printer_.printPlanLine(listed.name, listed.fee);
    printer_.printChargeTable(result, line_);
  }

 private:
  ChargeTablePrinter& printer_;
  std::FILE* out_;
  DestinationKind line_;
};

}  // namespace

void printReport(std::FILE* out, const Question& question) {
  ChargeTablePrinter printer(out);
  printQuestionLines(out, question);
  std::fputs("通話料金を表示します(単位:円)。\n", out);
  std::fputs("\n", out);
  std::fputs(
      "＊特に指定がない場合、平日昼間は平日8:00-19:00, 平日夜間は平日19:00-23:00,\n"
      "休日は土曜・日曜日・祝日の昼間と夜間(8:00-23:00), 深夜は毎日23:00-翌8:00\n"
      "を指します。\n",
      out);
  // The same printer is shared with every block the walk produces, so header state carries across
  // blocks unless beginBlock clears it.
  BlockPrinter blocks(printer, out, question.line);
  walkQuestion(question, blocks);
  std::fputs("\n", out);
  printClosingNotes(out);
}

void printQuestionLines(std::FILE* out, const Question& question) {
  std::fprintf(out, "%sで営業している会社\n", regionName(question.region));
  for (const CompanyId company : companiesOf(question.region)) {
    std::fprintf(out, "        %s\n", companyName(company));
  }
  std::fputs("について、", out);
  std::fprintf(out, "%sから%sの%sへの", prefectureName(question.call.calling),
               prefectureName(question.call.called), lineName(question.line));
  printDurationPhrase(out, question.call.duration);
  std::fputs("間の\n", out);
}

void printCompanyBlocks(ChargeTablePrinter& printer, std::FILE* out, const Question& question,
                        CompanyId company) {
  BlockPrinter blocks(printer, out, question.line);
  walkCompany(question.call, company, blocks);
}

BlockNameParts blockNameParts(const Block& block) {
  // A roaming partner is checked before a serving sister company, so a block that names both is
  // headed as roaming.
  if (block.partner) {
    return {companyName(block.company), " : ", companyName(*block.partner), "にローミング"};
  }
  if (block.serving) {
    return {companyName(block.company), " ( -> ", companyName(*block.serving), ")"};
  }
  // The empty strings keep all four parts non-null, so they can go straight into %s.
  return {companyName(block.company), "", "", ""};
}

void blockName(const Block& block, char* name, std::size_t size) {
  const BlockNameParts parts = blockNameParts(block);
  // snprintf cuts a long name to fit `size`; BlockNameSize gives room for any block's name.
  std::snprintf(name, size, "%s%s%s%s", parts.company, parts.joiner, parts.other, parts.closer);
}

// Example: 75.5 s gives whole=75, minutes=1, rest=15, which prints "1分15.5秒(75.5秒)". 60 s prints
// "1分(60秒)", 30 s prints "30秒" with no bracketed total, and 0 s with no half second prints
// nothing.
void printDurationPhrase(std::FILE* out, CallDuration duration) {
  const std::int32_t whole = duration.wholeSeconds();
  const std::int32_t minutes = whole / 60;
  const std::int32_t rest = whole - 60 * minutes;
  const char* half = duration.hasHalfSecond() ? ".5" : "";
  if (minutes >= 1) {
    // Widened to long to match %ld.
    std::fprintf(out, "%ld分", long{minutes});
  }
  // The seconds part is skipped only for a whole number of minutes; a half second alone still
  // prints as "0.5秒".
  if (rest > 0 || duration.hasHalfSecond()) {
    std::fprintf(out, "%ld%s秒", long{rest}, half);
  }
  if (minutes >= 1) {
    std::fprintf(out, "(%ld%s秒)", long{whole}, half);
  }
}

}  // namespace tarivo

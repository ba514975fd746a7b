#include "report/report.h"

#include <cstdint>

#include "geography/geography.h"
#include "report/closing_notes.h"
#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr const char* DestinationNames[4] = {"", "一般加入電話", "携帯電話", "PHS"};

// The radio systems of one block with their plans and charge tables.
void printNetworks(ChargeTablePrinter& printer, std::FILE* out, IdList networks,
                   const Question& question, CompanyId company, CompanyId partner) {
  for (NetworkKind network : networks) {
    std::fprintf(out, " < %s >\n", networkKindName(network));
    const PlanNameList plans = planNames(company, network);
    if (plans == nullptr) {
      std::fputs("        (データ異常)\n", out);
      continue;
    }
    for (int index = 0; plans[index] != nullptr; ++index) {
      const Plan plan = {company, network, index, partner};
      const ChargeResult result = computeCharge(question.call, plan);
      if (result.status == StatusOutOfArea) {
        std::fputs("  営業エリア外です。\n", out);
        break;
      }
      printer.printPlanLine(plans[index], plan);
      printer.printChargeTable(result, question.line);
    }
  }
}

}  // namespace

void printReport(std::FILE* out, const Question& question) {
  ChargeTablePrinter printer(out);
  const IdList companies = companiesInPrefecture(representativePrefecture(question.region));
  std::fprintf(out, "%sで営業している会社\n", regionName(question.region));
  for (CompanyId company : companies) {
    std::fprintf(out, "        %s\n", companyName(company));
  }
  std::fputs("について、", out);
  std::fprintf(out, "%sから%sの%sへの", prefectureName(question.call.calling),
               prefectureName(question.call.called), DestinationNames[question.line]);
  printDurationPhrase(out, question.call.duration);
  std::fputs("間の\n通話料金を表示します(単位:円)。\n", out);
  std::fputs("\n", out);
  std::fputs(
      "＊特に指定がない場合、平日昼間は平日8:00-19:00, 平日夜間は平日19:00-23:00,\n"
      "休日は土曜・日曜日・祝日の昼間と夜間(8:00-23:00), 深夜は毎日23:00-翌8:00\n"
      "を指します。\n",
      out);
  for (CompanyId company : companies) {
    printCompanyBlocks(printer, out, question, company);
  }
  std::fputs("\n", out);
  printClosingNotes(out);
}

void printCompanyBlocks(ChargeTablePrinter& printer, std::FILE* out, const Question& question,
                        CompanyId company) {
  const Prefecture calling = question.call.calling;
  const IdList partners = roamingPartners(company, calling);
  if (partners.empty()) {
    std::fputs("\n", out);
    printer.forgetTableHeader();
    std::fprintf(out, "●%s", companyName(company));
    const CompanyId serving = groupCompanyInPrefecture(groupOf(company), calling);
    if (serving >= 0 && serving != company) {
      std::fprintf(out, " ( -> %s)\n", companyName(serving));
    } else {
      std::fputs("\n", out);
    }
    printNetworks(printer, out, networkKindsOf(company), question, company, -1);
    return;
  }
  for (CompanyId partner : partners) {
    std::fputs("\n", out);
    printer.forgetTableHeader();
    std::fprintf(out, "●%s", companyName(company));
    std::fprintf(out, " : %sにローミング\n", companyName(partner));
    printNetworks(printer, out, commonNetworkKinds(company, partner), question, company, partner);
  }
}

void printDurationPhrase(std::FILE* out, CallDuration duration) {
  const std::int32_t minutes = duration.whole / 60;
  const std::int32_t rest = duration.whole - 60 * minutes;
  const char* half = duration.half == 1 ? ".5" : "";
  if (minutes >= 1) {
    std::fprintf(out, "%ld分", long{minutes});
  }
  if (rest + duration.half > 0) {
    std::fprintf(out, "%ld%s秒", long{rest}, half);
  }
  if (minutes >= 1) {
    std::fprintf(out, "(%ld%s秒)", long{duration.whole}, half);
  }
}

}  // namespace tarivo

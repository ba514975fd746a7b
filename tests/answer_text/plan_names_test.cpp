#include "answer_text/plan_names.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <string>

#include "support/output_capture.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

using Outcome = PlanNameReading::Outcome;

// The plans of 関東・甲信地域's companies.
const CandidatePlans& kantoPlans() {
  static const CandidatePlans plans = candidatePlans(Region::KantoKoshin);
  return plans;
}

// The position of the plan among them.
int kantoPlan(CompanyId company, NetworkKind network, const char* name) {
  const CandidatePlans& plans = kantoPlans();
  for (std::size_t at = 0; at < plans.size(); ++at) {
    if (plans[at].plan.company == company && plans[at].plan.network == network &&
        std::strcmp(plans[at].name, name) == 0) {
      return static_cast<int>(at);
    }
  }
  ADD_FAILURE() << "no such plan";
  return -1;
}

struct FoundCase {
  const char* text;  // as typed, in UTF-8
  CompanyId company;
  NetworkKind network;
  const char* plan;
};

TEST(ReadPlanName, FindsThePlanByItsNameWithTheRadioSystemAndTheCompanyInAnyOrder) {
  using enum CompanyId;
  using enum NetworkKind;
  const FoundCase cases[] = {
      {"しゃべローワイドプラン", TukaTokyo, Pdc1500MHz, "しゃべローワイドプラン"},
      {"ドコモ 800MHz プランA", DocomoCentral, Pdc800MHz, "プランA"},
      {"800MHz/docomo/プランA", DocomoCentral, Pdc800MHz, "プランA"},
      {"プランA 1.5GHz", DocomoCentral, Pdc1500MHz, "プランA"},
      {"NTTドコモ(中央) 800MHzデジタル(PDC) プランA", DocomoCentral, Pdc800MHz, "プランA"},
      {"ＤＯＣＯＭＯ　８００ＭＨＺ　プランＡ", DocomoCentral, Pdc800MHz, "プランA"},
      {"  ido   tacs イーザ ", Ido, AnalogTacs, "イーザ"},
      {"アナログ IDO イーザ", Ido, AnalogTacs, "イーザ"},
      {"cdmaone コミコミoneファースト", Ido, CdmaOne, "コミコミOneファースト"},
      {"j-phone ローコールプラン", JphoneTokyo, Pdc1500MHz, "ローコールプラン"},
      {"ツーカー ファミリープラン", TukaTokyo, Pdc1500MHz, "ファミリープラン"},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.text);
    const PlanNameReading reading = readPlanName(c.text, kantoPlans());
    ASSERT_EQ(reading.outcome, Outcome::Found);
    EXPECT_EQ(reading.plan, kantoPlan(c.company, c.network, c.plan));
  }
}

std::string faultOf(const char* text) {
  const PlanNameReading reading = readPlanName(text, kantoPlans());
  return support::captureOutput(
      [&](std::FILE* out) { printPlanNameFault(out, reading, kantoPlans(), text); });
}

TEST(ReadPlanName, ListsEveryPlanThatAnAmbiguousNameFits) {
  const PlanNameReading reading = readPlanName("プランA", kantoPlans());
  ASSERT_EQ(reading.outcome, Outcome::Ambiguous);
  ASSERT_EQ(reading.plans.size(), 2u);
  EXPECT_EQ(faultOf("プランA"),
            "'プランA' に当たるプランが2個あります。方式か会社も指定してください:\n"
            "  NTTドコモ(中央) 800MHz プランA\n"
            "  NTTドコモ(中央) 1.5GHz プランA\n");
  // IDO's イーザ is on two radio systems.
  EXPECT_EQ(readPlanName("ido イーザ", kantoPlans()).outcome, Outcome::Ambiguous);
}

TEST(ReadPlanName, OffersTheClosestNamesForAnUnknownOne) {
  EXPECT_EQ(faultOf("しゃべローワイズ"),
            "この地域の会社にそのプランはありません: 'しゃべローワイズ' (ツーカーセルラー東京 "
            "1.5GHz しゃべロープラン?)\n");
  // Not among these companies' plans at all: nothing close.
  EXPECT_EQ(faultOf("ちょっとコール"),
            "この地域の会社にそのプランはありません: 'ちょっとコール'\n");
  // The radio system narrows the plans: there is no 800MHz プランC.
  EXPECT_EQ(readPlanName("800MHz プランC", kantoPlans()).outcome, Outcome::Unknown);
}

TEST(ReadPlanName, RefusesACompanyOrARadioSystemWithoutAPlan) {
  EXPECT_EQ(readPlanName("ドコモ 800MHz", kantoPlans()).outcome, Outcome::Empty);
  EXPECT_EQ(readPlanName("", kantoPlans()).outcome, Outcome::Empty);
  EXPECT_EQ(faultOf(" / "), "プラン名がありません: ' / '\n");
}

TEST(ReadPlanName, ReadsShiftJisAsWellAsUtf8) {
  // "プランＢ" in Shift-JIS (full-width B).
  const char shiftJis[] = "\x83\x76\x83\x89\x83\x93\x82\x61";
  const PlanNameReading reading = readPlanName(shiftJis, kantoPlans());
  ASSERT_EQ(reading.outcome, Outcome::Found);
  EXPECT_EQ(reading.plan, kantoPlan(CompanyId::DocomoCentral, NetworkKind::Pdc800MHz, "プランB"));
}

}  // namespace
}  // namespace tarivo

namespace tarivo {
namespace {

// The program's text (Shift-JIS) as a UTF-8 terminal would send it back.
std::string inUtf8(const std::string& text) {
  std::string converted(4 * text.size() + 1, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* out = converted.data();
  std::size_t outLeft = converted.size();
  iconv_t converter = iconv_open("UTF-8", "CP932");
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  converted.resize(converted.size() - outLeft);
  return converted;
}

// Every form in which the program prints a plan reads back as that plan: the CSV's columns
// and the report's heading (company, radio system, plan), the charts' legends (the same,
// with a split row's label), the answers' sentences (the radio system's short form), in the
// program's encoding and in UTF-8, for every plan of every region.
TEST(ReadPlanName, ReadsBackEveryFormInWhichTheProgramPrintsAPlan) {
  for (const Region region : allRegions()) {
    const CandidatePlans plans = candidatePlans(region);
    for (std::size_t at = 0; at < plans.size(); ++at) {
      const CandidatePlan& plan = plans[at];
      char phrase[PlanPhraseSize];
      planPhrase(plan.plan.company, plan.plan.network, plan.name, nullptr, phrase, sizeof phrase);
      const std::string heading = std::string(companyName(plan.plan.company)) + " " +
                                  networkKindName(plan.plan.network) + " " + plan.name;
      for (const std::string& form : {heading, heading + " (近距離)", std::string(phrase),
                                      std::string(phrase) + " (それ以外)"}) {
        for (const std::string& typed : {form, inUtf8(form)}) {
          const PlanNameReading reading = readPlanName(typed, plans);
          ASSERT_EQ(reading.outcome, Outcome::Found) << inUtf8(form) << " in " << number(region);
          EXPECT_EQ(reading.plan, static_cast<int>(at)) << inUtf8(form);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarivo

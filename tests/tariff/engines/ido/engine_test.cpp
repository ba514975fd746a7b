/*
 * Checks the Ido engine through thin wrappers that fill a ChargeResult with computeIdoCharge or
 * look up idoPlanFee, and compares the resulting four-band ChargeRows with expected yen. Plans are
 * chosen by index within each radio system's list, so the same number means a different plan on
 * Pdc800MHz, AnalogTacs and CdmaOne. Roaming onto a Docomo company is checked against
 * computeDocomoCharge called with the mapped Docomo plan. Combinations the engine does not price
 * are expected to come back with status NotServed.
 */
#include "tariff/engines/ido/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_names.h"
#include "support/printing.h"
#include "tariff/engines/docomo/engine.h"
#include "tariff/identifiers.h"

namespace tarivo {
namespace {

using enum Prefecture;
using enum CompanyId;

// Indices into the Pdc800MHz plan list checked in ListsPlansPerRadioSystem; Economy shares index 3
// with Eza because コミコミOneエコノミー is the fourth name in the CdmaOne list.
constexpr int Otegoro = 0, Okigaru = 1, Offtime = 2, Eza = 3, KomikomiL = 4, KomikomiS = 5,
              Economy = 3;

// The result is zero-initialised before the engine fills it, with Ido as the subscriber; partner
// names the company carrying a roaming call and is empty on Ido's own network.
ChargeResult idoCharge(CallDuration duration, Prefecture calling, Prefecture called,
                       NetworkKind network, int plan,
                       std::optional<CompanyId> partner = std::nullopt) {
  ChargeResult result{};
  computeIdoCharge(result, {duration, calling, called}, {Ido, network, plan, partner});
  return result;
}

std::optional<PlanFee> idoFee(NetworkKind network, int plan) {
  return idoPlanFee({Ido, network, plan, std::nullopt});
}

using support::names;

// A row holding one amount in all four bands, for plans whose price does not vary by band.
ChargeRow allBands(std::int32_t yen) {
  return {yen, yen, yen, yen};
}

TEST(IdoFlatUnits, ChargeAtLeastOneUnitEvenForACallOfLengthZero) {
  EXPECT_EQ(idoCharge({0, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, Eza).fixedRow,
            allBands(100));
  EXPECT_EQ(idoCharge({0, false}, Tokyo, Tokyo, NetworkKind::CdmaOne, Economy).fixedRow,
            allBands(10));
  // おてごろプラン is priced by area units rather than a flat unit, so a call of no length costs nothing
  // here, while イーザ and the CdmaOne economy plan still bill one unit.
  EXPECT_EQ(idoCharge({0, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, Otegoro).fixedRow,
            allBands(0));
}

TEST(IdoFlatUnits, KomikomiPlanSChargesEveryStarted15Seconds) {
  struct Case {
    CallDuration duration;
    std::int32_t yen;
  };
  // 10 yen per started 15 s, with the half second counted: 15 s is one unit, 15.5 s two, 30 s two,
  // 31 s three.
  for (const Case& c : {Case{{15, false}, 10}, Case{{15, true}, 20}, Case{{30, false}, 20},
                        Case{{31, false}, 30}}) {
    SCOPED_TRACE(c.duration.halfSeconds());
    const ChargeResult result =
        idoCharge(c.duration, Tokyo, Osaka, NetworkKind::Pdc800MHz, KomikomiS);
    EXPECT_EQ(result.fixedRow, allBands(c.yen));
    EXPECT_EQ(result.otherMobileRow, allBands(c.yen));
    EXPECT_EQ(result.phsRow, allBands(c.yen));
  }
}

TEST(IdoArea, FixedLinesBySamePrefectureNearAndFar) {
  // おてごろプラン, 60 s: units 18 / 28.5 / 31 / 42.5, 16 / 25 / 27.5 / 37.5 and 12 / 20 / 20
  // / 27.5 s.
  EXPECT_EQ(idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, Otegoro).fixedRow,
            (ChargeRow{40, 30, 20, 20}));
  EXPECT_EQ(idoCharge({60, false}, Tokyo, Aichi, NetworkKind::Pdc800MHz, Otegoro).fixedRow,
            (ChargeRow{40, 30, 30, 20}));
  EXPECT_EQ(idoCharge({60, false}, Tokyo, Kyoto, NetworkKind::Pdc800MHz, Otegoro).fixedRow,
            (ChargeRow{40, 30, 30, 20}));
  // Each amount is 10 yen per started unit: 60 s over 12 s units is exactly five units, 50 yen,
  // while over 27.5 s units it is 2.2, rounded up to three units, 30 yen.
  EXPECT_EQ(idoCharge({60, false}, Tokyo, Osaka, NetworkKind::Pdc800MHz, Otegoro).fixedRow,
            (ChargeRow{50, 30, 30, 30}));
}

TEST(IdoArea, MobilesHaveOneRow) {
  for (Prefecture called : {Tokyo, Aichi, Osaka}) {
    const ChargeResult result =
        idoCharge({60, false}, Tokyo, called, NetworkKind::Pdc800MHz, Otegoro);
    // Mobile destinations are priced alike whatever prefecture is called, so no separate
    // same-group row is produced.
    EXPECT_FALSE(result.sameGroupMobile.has_value());
    EXPECT_EQ(result.otherMobileRow, (ChargeRow{40, 30, 30, 20}));  // 16 / 26.5 / 29 / 40 s
  }
}

TEST(IdoPlans, OkigaruUsesItsOwnUnitTable) {
  // At 15 yen a unit, 60 s over 12 s units is five units, 75 yen; over 34 s units it is two units,
  // 30 yen.
  const ChargeResult result = idoCharge({60, false}, Tokyo, Osaka, NetworkKind::Pdc800MHz, Okigaru);
  EXPECT_EQ(result.fixedRow, (ChargeRow{75, 45, 45, 30}));        // 12 / 25 / 25 / 34 s at 15 yen
  EXPECT_EQ(result.otherMobileRow, (ChargeRow{60, 30, 30, 30}));  // 16 / 30 / 30 / 40 s
}

TEST(IdoDocomoRoaming, UsesTheMappedDocomoPlanAndADailyBasicCharge) {
  ChargeResult planA{};
  // The Docomo engine's result for its plan 0 is the reference: an おてごろプラン subscriber roaming on
  // DocomoKansai must get the same rows, plus a daily basic charge.
  computeDocomoCharge(planA, {{75, false}, Osaka, Tokyo},
                      {DocomoKansai, NetworkKind::Pdc800MHz, 0, std::nullopt});
  const ChargeResult otegoro =
      idoCharge({75, false}, Osaka, Tokyo, NetworkKind::Pdc800MHz, Otegoro, DocomoKansai);
  EXPECT_EQ(otegoro.otherMobileRow, planA.otherMobileRow);
  EXPECT_EQ(otegoro.fixedRow, planA.fixedRow);
  EXPECT_EQ(otegoro.dailyBasicCharge, 270);
  EXPECT_FALSE(otegoro.notInAllowance);

  ChargeResult planB{};
  // コミコミプランS maps to Docomo plan 1 and, unlike おてごろプラン, is flagged notInAllowance.
  computeDocomoCharge(planB, {{75, false}, Osaka, Tokyo},
                      {DocomoKansai, NetworkKind::Pdc800MHz, 1, std::nullopt});
  const ChargeResult komikomiS =
      idoCharge({75, false}, Osaka, Tokyo, NetworkKind::Pdc800MHz, KomikomiS, DocomoKansai);
  EXPECT_EQ(komikomiS.otherMobileRow, planB.otherMobileRow);
  EXPECT_EQ(komikomiS.dailyBasicCharge, 210);
  EXPECT_TRUE(komikomiS.notInAllowance);
  // The daily basic charge follows the Ido plan: 270 yen for おてごろ and コミコミL, 210 for コミコミS and
  // イーザ.
  EXPECT_EQ(idoCharge({75, false}, Osaka, Tokyo, NetworkKind::Pdc800MHz, KomikomiL, DocomoKansai)
                .dailyBasicCharge,
            270);
  EXPECT_EQ(idoCharge({75, false}, Osaka, Tokyo, NetworkKind::Pdc800MHz, Eza, DocomoKansai)
                .dailyBasicCharge,
            210);
}

TEST(IdoDocomoRoaming, KeepsTheShortDistanceSplitInsideHokkaido) {
  const ChargeResult result =
      idoCharge({60, false}, Hokkaido, Hokkaido, NetworkKind::Pdc800MHz, Okigaru, DocomoHokkaido);
  // For a call within Hokkaido, the roaming result keeps a short-distance row alongside the daily
  // charge.
  EXPECT_TRUE(result.shortDistanceRow.has_value());
  EXPECT_EQ(result.dailyBasicCharge, 210);
}

TEST(IdoDocomoRoaming, IsNotServedOnOtherRadioSystems) {
  // Roaming on Docomo is priced only on Pdc800MHz; the third case has no partner while calling
  // from Osaka, and the fourth uses Pdc1500MHz, for which Ido lists no plans.
  EXPECT_EQ(
      idoCharge({75, false}, Osaka, Tokyo, NetworkKind::AnalogTacs, Otegoro, DocomoKansai).status,
      ChargeStatus::NotServed);
  EXPECT_EQ(
      idoCharge({75, false}, Osaka, Tokyo, NetworkKind::CdmaOne, Otegoro, DocomoKansai).status,
      ChargeStatus::NotServed);
  EXPECT_EQ(idoCharge({75, false}, Osaka, Tokyo, NetworkKind::Pdc800MHz, Otegoro).status,
            ChargeStatus::NotServed);
  EXPECT_EQ(idoCharge({75, false}, Tokyo, Tokyo, NetworkKind::Pdc1500MHz, Otegoro).status,
            ChargeStatus::NotServed);
}

TEST(IdoPlans, ListsPlansPerRadioSystem) {
  EXPECT_EQ(names(idoPlanNames(Ido, NetworkKind::Pdc800MHz)),
            (std::vector<std::string>{"おてごろプラン(標準)", "おきがるプラン(セレクトI)",
                                      "おふたいむプラン(セレクトII)", "イーザ", "コミコミプランL",
                                      "コミコミプランS"}));
  EXPECT_EQ(names(idoPlanNames(Ido, NetworkKind::AnalogTacs)).size(), 4u);
  EXPECT_EQ(names(idoPlanNames(Ido, NetworkKind::CdmaOne)),
            (std::vector<std::string>{"コミコミOneファースト", "コミコミOneビジネス",
                                      "コミコミOneスタンダード", "コミコミOneエコノミー"}));
  EXPECT_FALSE(idoPlanNames(Ido, NetworkKind::Pdc1500MHz).has_value());
}

TEST(IdoPlans, PlanFeesFollowRadioSystemAndPlan) {
  // Each fee is found by the plan's index within its radio system, so index 3 on Pdc800MHz is イーザ
  // and index 5 is コミコミプランS.
  EXPECT_EQ(idoFee(NetworkKind::AnalogTacs, 2)->basicCharge, 3600);
  EXPECT_EQ(idoFee(NetworkKind::Pdc800MHz, 3)->basicCharge, 2000);
  EXPECT_EQ(idoFee(NetworkKind::Pdc800MHz, 4)->includedCharge, 2700);
  EXPECT_EQ(idoFee(NetworkKind::Pdc800MHz, 5)->basicCharge, 3900);
  EXPECT_EQ(idoFee(NetworkKind::Pdc800MHz, 5)->includedCharge, 1200);
  EXPECT_EQ(idoFee(NetworkKind::CdmaOne, 0)->basicCharge, 32000);
  EXPECT_EQ(idoFee(NetworkKind::CdmaOne, 0)->includedCharge, 27000);
  EXPECT_EQ(idoFee(NetworkKind::CdmaOne, 1)->includedCharge, 8400);
  EXPECT_EQ(idoFee(NetworkKind::CdmaOne, 3)->basicCharge, 4500);
  EXPECT_FALSE(idoFee(NetworkKind::Pdc1500MHz, 0).has_value());
}

TEST(IdoPlans, CdmaOnePlansChargeTenYenPerTheirUnit) {
  // 41 s: two units of 40 s, three of 30 s, three of 20 s, three of 15 s.
  const std::int32_t expected[4] = {20, 20, 30, 30};
  // The loop index is the CdmaOne plan index; each amount is started units times 10 yen, so 41 s
  // in 20 s units is three units, 30 yen.
  for (int plan = 0; plan < 4; ++plan) {
    EXPECT_EQ(idoCharge({41, false}, Tokyo, Tokyo, NetworkKind::CdmaOne, plan).fixedRow,
              allBands(expected[plan]))
        << plan;
  }
}

TEST(IdoPlans, OfftimeChargesSixteenYenByDay) {
  // 64 yen is four units at 16 yen in the first band, while the later bands keep 10 yen units; the
  // PHS row's 80 is five units at 16 yen.
  EXPECT_EQ(idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, Offtime).fixedRow,
            (ChargeRow{64, 30, 20, 20}));
  EXPECT_EQ(idoCharge({60, false}, Tokyo, Tokyo, NetworkKind::Pdc800MHz, Offtime).phsRow,
            (ChargeRow{80, 30, 30, 30}));
}

}  // namespace
}  // namespace tarivo

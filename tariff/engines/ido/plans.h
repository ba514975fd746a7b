// The plans of IDO (company 17) as it lists them: the plan names of each radio system and
// their monthly charges. Constant data, held in a header so that the plan lists can be
// walked when the program is built, as the checks of the lists' capacities do.
#pragma once

#include <iterator>
#include <optional>

#include "tariff/types.h"

namespace tarivo::ido {

// clang-format off

// ---- Plans ----------------------------------------------------------------------------

inline constexpr const char* Plans800[] = {
    /* 0 */ "おてごろプラン(標準)",
    /* 1 */ "おきがるプラン(セレクトI)",
    /* 2 */ "おふたいむプラン(セレクトII)",
    /* 3 */ "イーザ",
    /* 4 */ "コミコミプランL",
    /* 5 */ "コミコミプランS",
};
inline constexpr const char* AnalogPlans[] = {
    /* 0 */ "おてごろプラン(標準)",
    /* 1 */ "おきがるプラン(セレクトI)",
    /* 2 */ "おふたいむプラン(セレクトII)",
    /* 3 */ "イーザ",
};
inline constexpr const char* CdmaOnePlans[] = {
    /* 0 */ "コミコミOneファースト",
    /* 1 */ "コミコミOneビジネス",
    /* 2 */ "コミコミOneスタンダード",
    /* 3 */ "コミコミOneエコノミー",
};

// Monthly basic charge / included call charges; analog and 800MHz share one list.
inline constexpr PlanFee Fees[6] = {
    /* 0 おてごろプラン(標準)         */ {4600, 0},
    /* 1 おきがるプラン(セレクトI)    */ {3500, 0},
    /* 2 おふたいむプラン(セレクトII) */ {3600, 0},
    /* 3 イーザ                       */ {2000, 0},
    /* 4 コミコミプランL              */ {5700, 2700},
    /* 5 コミコミプランS              */ {3900, 1200},
};
inline constexpr PlanFee CdmaOneFees[4] = {
    /* 0 コミコミOneファースト   */ {32000, 27000},
    /* 1 コミコミOneビジネス     */ {12500, 8400},
    /* 2 コミコミOneスタンダード */ {7500, 4500},
    /* 3 コミコミOneエコノミー   */ {4500, 1600},
};

// clang-format on

// Every listed plan has its monthly charges, and no list is longer than any list can be.
static_assert(std::size(Plans800) <= std::size(Fees));
static_assert(std::size(AnalogPlans) <= std::size(Fees));
static_assert(std::size(CdmaOnePlans) <= std::size(CdmaOneFees));
static_assert(std::size(Plans800) <= MostPlansOfARadioSystem);
static_assert(std::size(AnalogPlans) <= MostPlansOfARadioSystem);
static_assert(std::size(CdmaOnePlans) <= MostPlansOfARadioSystem);

// The plans on 800MHz, analog or cdmaOne; nothing for 1.5GHz.
constexpr std::optional<PlanNameList> planList(NetworkKind network) {
  switch (network) {
    case NetworkKind::Pdc800MHz:
      return Plans800;
    case NetworkKind::AnalogTacs:
      return AnalogPlans;
    case NetworkKind::CdmaOne:
      return CdmaOnePlans;
    default:
      return std::nullopt;
  }
}

// The monthly charges of a listed plan on 800MHz, analog or cdmaOne.
constexpr const PlanFee& planFee(NetworkKind network, int plan) {
  return network == NetworkKind::CdmaOne ? CdmaOneFees[plan] : Fees[plan];
}

}  // namespace tarivo::ido

// Passing one kind of identifier where another is meant does not compile. Each check below
// asks whether a call would compile, and is decided when the tests are built: a right call
// must compile, a mixed-up one must not.

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "geography/geography.h"
#include "tariff/areas.h"
#include "tariff/calculators.h"
#include "tariff/charge.h"
#include "tariff/engines/cellular/tables.h"
#include "tariff/engines/docomo/tables.h"
#include "tariff/engines/ido/tables.h"
#include "tariff/engines/tuka_jphone/routines.h"
#include "tariff/engines/tuka_jphone/tables.h"
#include "tariff/plan_walk.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// A company where a prefecture is meant.
template <typename Place>
concept NamesAPrefecture = requires(Place place) {
  prefectureName(place);
};
static_assert(NamesAPrefecture<Prefecture>);
static_assert(!NamesAPrefecture<CompanyId>);
static_assert(!NamesAPrefecture<Region>);
static_assert(!NamesAPrefecture<int>);

template <typename Subscriber, typename Place>
concept AsksForRoamingPartners = requires(Subscriber subscriber, Place place) {
  roamingPartners(subscriber, place);
};
static_assert(AsksForRoamingPartners<CompanyId, Prefecture>);
static_assert(!AsksForRoamingPartners<Prefecture, CompanyId>);
static_assert(!AsksForRoamingPartners<CompanyId, CompanyId>);

template <typename Group, typename Place>
concept FindsAGroupsCompany = requires(Group group, Place place) {
  groupCompanyInPrefecture(group, place);
};
static_assert(FindsAGroupsCompany<CompanyGroup, Prefecture>);
static_assert(!FindsAGroupsCompany<CompanyGroup, CompanyId>);
static_assert(!FindsAGroupsCompany<CompanyId, Prefecture>);

template <typename Calling, typename Called>
concept MakesACall = requires(Calling calling, Called called) {
  Call{CallDuration{}, calling, called};
};
static_assert(MakesACall<Prefecture, Prefecture>);
static_assert(!MakesACall<CompanyId, Prefecture>);
static_assert(!MakesACall<Prefecture, int>);

template <typename Place, typename Company>
concept BlocksACompany = requires(Place place, Company company) {
  blocksOf(company, place);
};
static_assert(BlocksACompany<Prefecture, CompanyId>);
static_assert(!BlocksACompany<CompanyId, Prefecture>);

// A radio system where a plan index is meant, and a number where a radio system is meant.
template <typename Company, typename Network, typename Index>
concept MakesAPlan = requires(Company company, Network network, Index index) {
  Plan{company, network, index, std::nullopt};
};
static_assert(MakesAPlan<CompanyId, NetworkKind, int>);
static_assert(!MakesAPlan<CompanyId, NetworkKind, NetworkKind>);
static_assert(!MakesAPlan<CompanyId, int, int>);
static_assert(!MakesAPlan<NetworkKind, CompanyId, int>);

template <typename Index>
concept IndexesAPlanList = requires(const docomo::PlanRecords& plans, Index index) {
  plans[index];
};
static_assert(IndexesAPlanList<int>);
static_assert(!IndexesAPlanList<NetworkKind>);
static_assert(!IndexesAPlanList<CompanyId>);

template <typename Company, typename Network>
concept ListsPlans = requires(Company company, Network network) {
  planNames(company, network);
};
static_assert(ListsPlans<CompanyId, NetworkKind>);
static_assert(!ListsPlans<NetworkKind, CompanyId>);
static_assert(!ListsPlans<CompanyId, int>);

// The roaming partner is a company or nothing, never a number standing for none.
template <typename Partner>
concept RoamsWith = requires(Partner partner) {
  Plan{CompanyId::Ido, NetworkKind::Pdc800MHz, 0, partner};
};
static_assert(RoamsWith<CompanyId>);
static_assert(RoamsWith<std::nullopt_t>);
static_assert(!RoamsWith<int>);

// A call's length is a count of half seconds, which is no number of yen: a length where yen
// are meant does not compile, nor yen (or seconds) where a length is meant.
template <typename Yen>
concept PricesAStartedUnit = requires(Yen yen) {
  StartedUnitPrice{60, yen};
};
static_assert(PricesAStartedUnit<std::int32_t>);
static_assert(!PricesAStartedUnit<CallDuration>);

template <typename Yen>
concept FillsAChargeRow = requires(ChargeRow row, Yen yen) {
  row[0] = yen;
};
static_assert(FillsAChargeRow<std::int32_t>);
static_assert(!FillsAChargeRow<CallDuration>);
static_assert(!std::is_convertible_v<CallDuration, std::int64_t>);
static_assert(!std::is_convertible_v<CallDuration, double>);

template <typename Length>
concept PricesALength = requires(Length length, ChargeRow row, const UnitTimeRow& units,
                                 const PriceRecord& price) {
  computeUnitCharges(length, row, units, price);
};
static_assert(PricesALength<CallDuration>);
static_assert(!PricesALength<std::int32_t>);
static_assert(!PricesALength<double>);

// A length is written as whole seconds and a flag for the half second, never as two numbers.
template <typename Whole, typename Half>
concept WritesALength = requires(Whole whole, Half half) {
  CallDuration{whole, half};
};
static_assert(WritesALength<std::int32_t, bool>);
static_assert(!WritesALength<std::int32_t, int>);
static_assert(!WritesALength<CallDuration, bool>);

// A rate row that a table may not have is no row: it cannot be priced with until it is
// looked at.
template <typename Units>
concept PricesWithUnits = requires(Units units, ChargeRow row, const PriceRecord& price) {
  computeUnitCharges(CallDuration{}, row, units, price);
};
static_assert(PricesWithUnits<UnitTimeRow>);
static_assert(!PricesWithUnits<std::optional<UnitTimeRow>>);
static_assert(!PricesWithUnits<cellular::UnitTable::value_type>);
static_assert(!PricesWithUnits<tuka_jphone::RateTable::value_type>);
static_assert(std::is_same_v<tuka_jphone::RateTable::value_type, std::optional<UnitTimeRow>>);

// A flat unit is {yen, seconds} of its own, neither a price per band nor IDO's choice of the
// two.
template <typename Price>
concept PricesAFlatUnit = requires(Price price, ChargeRow row) {
  computeFlatUnitCharges(CallDuration{}, row, price);
};
static_assert(PricesAFlatUnit<FlatUnitPrice>);
static_assert(!PricesAFlatUnit<PriceRecord>);
static_assert(!PricesAFlatUnit<ido::PlanPrice>);

template <typename Price>
concept PricesPerBand = requires(Price price, ChargeRow row, const UnitTimeRow& units) {
  computeUnitCharges(CallDuration{}, row, units, price);
};
static_assert(PricesPerBand<PriceRecord>);
static_assert(!PricesPerBand<FlatUnitPrice>);
static_assert(!PricesPerBand<ido::PlanPrice>);

// A plan list that may be missing is looked at before its names are read.
template <typename List>
concept NamesPlans = requires(List list) {
  { list[0] } -> std::convertible_to<const char*>;
  list.size();
};
static_assert(NamesPlans<PlanNameList>);
static_assert(!NamesPlans<std::optional<PlanNameList>>);
static_assert(!NamesPlans<decltype(planNames(CompanyId::Ido, NetworkKind::Pdc800MHz))>);

}  // namespace
}  // namespace tarivo

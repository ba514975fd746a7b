// Passing one kind of identifier where another is meant does not compile. Each check below
// asks whether a call would compile, and is decided when the tests are built: a right call
// must compile, a mixed-up one must not.

#include <optional>

#include "geography/geography.h"
#include "tariff/areas.h"
#include "tariff/charge.h"
#include "tariff/engines/docomo/tables.h"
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

}  // namespace
}  // namespace tarivo

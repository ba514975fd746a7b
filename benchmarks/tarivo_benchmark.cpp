// Speed of the two things the program does: pricing a plan for a call, and writing whole
// reports. Built with the plain build; run by hand (build/.../benchmarks/tarivo_benchmark).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "geography/geography.h"
#include "report/report.h"
#include "support/every_plan.h"
#include "tariff/charge.h"

namespace tarivo {
namespace {

struct PricingRequest {
  support::PricedPlan priced;
  Prefecture called;
};

// Every plan the report reaches, for every called prefecture.
const std::vector<PricingRequest>& everyPricingRequest() {
  static const std::vector<PricingRequest> requests = [] {
    std::vector<PricingRequest> all;
    support::forEachPricedPlan(
        [&](const support::PricedPlan& priced) {
          for (const Prefecture called : allPrefectures()) {
            all.push_back({priced, called});
          }
        },
        [](CompanyId, NetworkKind) {});
    return all;
  }();
  return requests;
}

void computeChargeOverEveryPlan(benchmark::State& state) {
  const std::vector<PricingRequest>& requests = everyPricingRequest();
  const CallDuration duration = {75, false};
  for (auto _ : state) {
    for (const PricingRequest& r : requests) {
      const ChargeResult result =
          computeCharge({duration, r.priced.calling, r.called}, r.priced.plan);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
}
BENCHMARK(computeChargeOverEveryPlan)->Unit(benchmark::kMillisecond);

// Whole reports, for every region, every sixth calling and called prefecture, each kind of
// line and three lengths, written to the null device.
void wholeReportsIntoANullStream(benchmark::State& state) {
  std::FILE* null = std::fopen("/dev/null", "w");
  const CallDuration durations[] = {{10, true}, {61, false}, {3600, false}};
  std::int64_t reports = 0;
  for (auto _ : state) {
    for (const Region region : allRegions()) {
      for (int calling = 0; calling < PrefectureCount; calling += 6) {
        for (int called = 3; called < PrefectureCount; called += 6) {
          for (const DestinationKind line :
               {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
            for (const CallDuration& duration : durations) {
              const Call call = {duration, static_cast<Prefecture>(calling),
                                 static_cast<Prefecture>(called)};
              printReport(null, {region, call, line});
              ++reports;
            }
          }
        }
      }
    }
  }
  std::fclose(null);
  state.SetItemsProcessed(reports);
}
BENCHMARK(wholeReportsIntoANullStream)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarivo

BENCHMARK_MAIN();

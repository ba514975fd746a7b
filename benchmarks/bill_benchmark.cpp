// Speed of the bill of a log of calls: a log generated here (mostly calls made in 関東・甲信,
// some while travelling, every kind of line, at any hour of a year) priced on every plan of
// 関東・甲信, against the computeCharge calls alone that the same calls and plans take. The
// reading of the log and the totals should add no more than a quarter. What each speed layer of
// the bill is worth, measured with these: benchmarks/SPEED.md.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "call_log/call_log.h"
#include "tariff/bill_book.h"
#include "tariff/charge.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr int LogCalls = 20'000;
constexpr Region Home = Region::KantoKoshin;

// The log as CSV text, and its calls as read.
struct GeneratedLog {
  std::string text;
  std::vector<LoggedCall> calls;
};

class Collector {
 public:
  explicit Collector(std::vector<LoggedCall>& calls) : calls_(calls) {}
  void begin(Region) { calls_.clear(); }
  void add(const LoggedCall& call) { calls_.push_back(call); }

 private:
  std::vector<LoggedCall>& calls_;
};

const GeneratedLog& generatedLog() {
  static const GeneratedLog log = [] {
    GeneratedLog generated;
    std::mt19937 random(17);
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const char* lines[] = {"一般加入電話", "携帯電話", "PHS"};
    const char* distances[] = {"", "近距離", "それ以外"};
    const char* groups[] = {"", "NTTドコモ", "IDO(日本移動通信)", "セルラー"};
    // In the program's own encoding, Shift-JIS, like its names.
    generated.text =
        "start,calling_prefecture,called_prefecture,line,seconds,distance,called_group,"
        "phs_network\n";
    std::vector<std::string> records;
    for (int call = 0; call < LogCalls; ++call) {
      // Nine calls in ten from the home region's prefectures (7 to 14 and 16), the others
      // from anywhere.
      constexpr int Kanto[] = {7, 8, 9, 10, 11, 12, 13, 14, 16};
      const int calling = pick(10) < 9 ? Kanto[pick(9)] : pick(PrefectureCount);
      const int called = pick(3) < 2 ? Kanto[pick(9)] : pick(PrefectureCount);
      const int month = 1 + pick(12);
      char record[256];
      // Whole seconds, as phones log them; one call in ten to the tenth of a second.
      char seconds[16];
      std::snprintf(seconds, sizeof seconds, pick(10) == 0 ? "%d.%d" : "%d", 1 + pick(600),
                    pick(10));
      std::snprintf(record, sizeof record, "2000-%02d-%02d %02d:%02d,%s,%s,%s,%s,%s,%s,\n", month,
                    1 + pick(28), pick(24), pick(60),
                    prefectureName(static_cast<Prefecture>(calling)),
                    prefectureName(static_cast<Prefecture>(called)), lines[pick(3)], seconds,
                    distances[pick(3)], groups[pick(4)]);
      records.emplace_back(record);
    }
    // In the order of their starts, as a phone's log lists its calls.
    std::sort(records.begin(), records.end());
    for (const std::string& record : records) {
      generated.text += record;
    }
    std::FILE* in = fmemopen(generated.text.data(), generated.text.size(), "rb");
    Collector collector(generated.calls);
    readCallLog("-", in, Home, CallReceiver(collector));
    std::fclose(in);
    return generated;
  }();
  return log;
}

// The computeCharge calls alone: for each call, every plan of the region on every block
// that carries its radio system where the call is made.
void computeChargeAloneForTheLog(benchmark::State& state) {
  const std::vector<LoggedCall>& calls = generatedLog().calls;
  const CandidatePlans plans = candidatePlans(Home);
  std::vector<std::pair<Call, Plan>> requests;
  for (const LoggedCall& call : calls) {
    for (const CandidatePlan& candidate : plans) {
      for (const std::optional<CompanyId>& partner :
           carriersOf(candidate.plan, call.call.calling)) {
        Plan plan = candidate.plan;
        plan.partner = partner;
        requests.emplace_back(call.call, plan);
      }
    }
  }
  for (auto _ : state) {
    for (const auto& [call, plan] : requests) {
      benchmark::DoNotOptimize(computeCharge(call, plan));
    }
  }
  state.counters["calls_per_second"] = benchmark::Counter(
      static_cast<double>(calls.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
}
BENCHMARK(computeChargeAloneForTheLog)->Unit(benchmark::kMillisecond);

// The totals alone: the calls already read, priced on every plan and added up.
void totalsOfTheLogsCalls(benchmark::State& state) {
  const std::vector<LoggedCall>& calls = generatedLog().calls;
  static BillBook book;
  for (auto _ : state) {
    book.begin(Home);
    for (const LoggedCall& call : calls) {
      book.add(call);
    }
    benchmark::DoNotOptimize(book.ranking());
  }
  state.counters["calls_per_second"] = benchmark::Counter(
      static_cast<double>(calls.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(totalsOfTheLogsCalls)->Unit(benchmark::kMillisecond);

// The reading alone: the log read from a file (the home region given), each
// call handed to a receiver that keeps nothing.
void readingTheLog(benchmark::State& state) {
  const std::string& text = generatedLog().text;
  std::FILE* in = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), in);
  std::fflush(in);
  struct Counter {
    std::int64_t talkHalfSeconds = 0;
    void begin(Region) {}
    void add(const LoggedCall& call) { talkHalfSeconds += call.call.duration.halfSeconds(); }
  } counter;
  for (auto _ : state) {
    std::rewind(in);
    benchmark::DoNotOptimize(readCallLog("-", in, Home, CallReceiver(counter)));
  }
  benchmark::DoNotOptimize(counter.talkHalfSeconds);
  std::fclose(in);
  state.counters["calls_per_second"] =
      benchmark::Counter(static_cast<double>(LogCalls) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(readingTheLog)->Unit(benchmark::kMillisecond);

// The whole bill: the log read from a file (the home region found from the
// calls, or given), every call priced on every plan, the totals, and the ranking.
void billOfTheLog(benchmark::State& state, std::optional<Region> region) {
  const std::string& text = generatedLog().text;
  // A file, as a log usually is (a stream in memory reads byte by byte when unbuffered).
  std::FILE* in = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), in);
  std::fflush(in);
  static BillBook book;
  for (auto _ : state) {
    std::rewind(in);
    const LogReading reading = readCallLog("-", in, region, CallReceiver(book));
    if (reading.fault.any() || reading.region != Home) {
      state.SkipWithError("the generated log was not read as expected");
      break;
    }
    benchmark::DoNotOptimize(book.ranking());
  }
  std::fclose(in);
  state.counters["calls_per_second"] =
      benchmark::Counter(static_cast<double>(LogCalls) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(billOfTheLog, regionFromTheCalls, std::nullopt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(billOfTheLog, regionGiven, Home)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarivo

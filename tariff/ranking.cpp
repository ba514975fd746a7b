#include "tariff/ranking.h"

#include <algorithm>
#include <optional>

#include "tariff/charge.h"
#include "tariff/moment_band.h"
#include "tariff/plan_counts.h"

namespace tarivo {

// Every plan the walk prices makes at most one entry for each row it shows.
static_assert(LineRows::capacity() * mostPlansOfAQuestion() <= RankingCapacity,
              "the entries of every question fit in the ranking");

namespace {

// Takes the plans as the walk prices them, and makes an entry of each row shown.
class EntryCollector {
 public:
  EntryCollector(const Question& question, const Moment& moment,
                 FixedList<RankedEntry, RankingCapacity>& entries)
      : question_(question), moment_(moment), entries_(entries) {}

  void beginBlock(const Block& block) { block_ = block; }
  void beginRadioSystem(NetworkKind network) { network_ = network; }
  void noPlans() {}
  void outOfArea() {}

  void plan(const ListedPlan& listed, const ChargeResult& result) {
    if (result.status != ChargeStatus::Charged) {
      return;  // no tariff priced the call: its zeros are no price
    }
    const MomentBand at = bandOf(result.tableFormat);
    for (const LineRow& row : rowsForLine(result, question_.line)) {
      entries_.push_back({.rank = 0,
                          .position = static_cast<int>(entries_.size()),
                          .block = block_,
                          .network = network_,
                          .planName = listed.name,
                          .plan = listed.plan,
                          .fee = listed.fee,
                          .row = row,
                          .tableFormat = result.tableFormat,
                          .column = &columnOf(result.tableFormat, at.band),
                          .charge = row.yen[index(at.band)],
                          .runsPastBand = at.runsPastBand,
                          .notInAllowance = result.notInAllowance,
                          .dailyBasicCharge = result.dailyBasicCharge});
    }
  }

 private:
  // The band of the format at the moment, worked out once for each format.
  MomentBand bandOf(TableFormat format) {
    std::optional<MomentBand>& band = bands_[index(format)];
    if (!band) {
      band = momentBand(format, moment_, question_.call.duration);
    }
    return *band;
  }

  const Question& question_;
  const Moment& moment_;
  FixedList<RankedEntry, RankingCapacity>& entries_;
  Block block_ = {};
  NetworkKind network_ = {};
  std::array<std::optional<MomentBand>, TableFormatCount> bands_{};
};

}  // namespace

void Ranking::keepTopRanks(int top) {
  std::size_t kept = 0;
  while (kept < entries_.size() && entries_[kept].rank <= top) {
    ++kept;
  }
  entries_.truncate(kept);
}

Ranking rankPlans(const Question& question, const Moment& moment) {
  Ranking ranking;
  EntryCollector collector(question, moment, ranking.entries_);
  walkQuestion(question, collector);

  // In the ranking's order, which decides every tie (std::sort is not stable, and
  // std::stable_sort may allocate).
  std::sort(
      ranking.entries_.begin(), ranking.entries_.end(),
      [](const RankedEntry& a, const RankedEntry& b) { return rankedBefore(a.key(), b.key()); });
  for (std::size_t i = 0; i < ranking.entries_.size(); ++i) {
    RankedEntry& entry = ranking.entries_[i];
    const bool tied = i > 0 && shareRank(ranking.entries_[i - 1].key(), entry.key());
    entry.rank = tied ? ranking.entries_[i - 1].rank : static_cast<int>(i) + 1;
  }
  return ranking;
}

CheapestByLength cheapestByLength(const Question& question, const Moment& moment) {
  CheapestByLength cheapest;
  for (const CallDuration length : ComparedLengths) {
    Question atLength = question;
    atLength.call.duration = length;
    const Ranking ranking = rankPlans(atLength, moment);
    if (ranking.empty()) {
      continue;
    }
    int others = 0;
    while (static_cast<std::size_t>(others) + 1 < ranking.size() &&
           ranking[static_cast<std::size_t>(others) + 1].rank == 1) {
      ++others;
    }
    cheapest.push_back({length, ranking[0], others});
  }
  return cheapest;
}

}  // namespace tarivo

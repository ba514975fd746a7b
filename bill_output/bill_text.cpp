#include "bill_output/bill_text.h"

#include <algorithm>
#include <cstring>

#include "call_log/log_fault.h"
#include "report/closing_notes.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr const char* UpperBoundMark = "※";

long long wide(std::int64_t value) {
  return static_cast<long long>(value);
}

// The bytes a number takes in decimal.
int digitsOf(std::int64_t value) {
  char text[24];
  return std::snprintf(text, sizeof text, "%lld", wide(value));
}

int bytesOf(const char* text) {
  return static_cast<int>(std::strlen(text));
}

// The widths of the columns of the plan lines: each as wide as its heading and its widest
// value.
struct Widths {
  int rank = bytesOf("順位");
  int average = bytesOf("月額平均");
  int basic = bytesOf("基本使用料");
  int calls = bytesOf("通話料");
  int daily = bytesOf("日額基本料");
  int unusable = 0;
  int company = bytesOf("会社");
  int network = bytesOf("方式");
};

Widths widthsOf(const BillBook& book, const BillRanking& shown) {
  Widths widths;
  for (const RankedPlan& ranked : shown) {
    const PlanBill bill = book.planBill(ranked.plan);
    widths.rank = std::max(widths.rank, digitsOf(ranked.rank));
    widths.average = std::max(widths.average, digitsOf(bill.average));
    widths.basic = std::max(widths.basic, digitsOf(bill.basicCharges));
    widths.calls = std::max(widths.calls, digitsOf(bill.chargesAfterIncluded));
    widths.daily = std::max(widths.daily, digitsOf(bill.dailyCharges));
  }
  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    const Plan& priced = book.plans()[plan].plan;
    widths.company = std::max(widths.company, bytesOf(companyName(priced.company)));
    widths.network = std::max(widths.network, bytesOf(networkKindName(priced.network)));
    widths.unusable =
        std::max(widths.unusable,
                 digitsOf(static_cast<std::int64_t>(book.unusableCalls(static_cast<int>(plan)))));
  }
  return widths;
}

void printDate(std::FILE* out, Date date) {
  std::fprintf(out, "%d年%d月%d日", date.year(), date.month(), date.day());
}

void printMonth(std::FILE* out, int month) {
  std::fprintf(out, "%d年%d月", 1970 + month / 12, month % 12 + 1);
}

void printHeading(std::FILE* out, const BillBook& book, const BillSource& source) {
  std::fprintf(out, "%sで営業している会社のプランで、", regionName(book.region()));
  printLogName(out, source.fileName);
  std::fputs(" の通話をかけた場合の\n月額料金を、安い順に表示します(単位:円)。\n\n", out);
  std::fprintf(out, "  地域: %s", regionName(book.region()));
  if (source.regionInferred) {
    std::fputs(" (発信元の都道府県が最も多い地域。--region で変えられます)", out);
  }
  std::fputs("\n  期間: ", out);
  printDate(out, book.firstDay());
  std::fputs("から", out);
  printDate(out, book.lastDay());
  std::fprintf(out, "まで (%dか月)\n", book.monthCount());
  std::fprintf(out, "  通話: %llu件、通話時間の合計 ",
               static_cast<unsigned long long>(book.callCount()));
  printTalkTime(out, book.talkHalfSeconds());
  std::fputs("\n\n", out);
  if (book.monthCount() > 1) {
    std::fprintf(out, "基本使用料・通話料・日額基本料は%dか月分の合計です。\n", book.monthCount());
  }
}

void printRankedPlans(std::FILE* out, const BillBook& book, const BillRanking& shown,
                      const Widths& widths) {
  std::fprintf(out, "%*s  %*s    %*s  %*s  %*s  %-*s  %-*s  %s\n", widths.rank, "順位",
               widths.average, "月額平均", widths.basic, "基本使用料", widths.calls, "通話料",
               widths.daily, "日額基本料", widths.company, "会社", widths.network, "方式",
               "プラン");
  if (shown.empty()) {
    std::fputs("  (すべての通話をかけられるプランはありません)\n", out);
  }
  for (const RankedPlan& ranked : shown) {
    const CandidatePlan& candidate = book.plans()[ranked.plan];
    const PlanBill bill = book.planBill(ranked.plan);
    std::fprintf(
        out, "%*d  %*lld%-2s  %*lld  %*lld  %*lld  %-*s  %-*s  %s\n", widths.rank, ranked.rank,
        widths.average, wide(bill.average), book.upperBound(ranked.plan) ? UpperBoundMark : "",
        widths.basic, wide(bill.basicCharges), widths.calls, wide(bill.chargesAfterIncluded),
        widths.daily, wide(bill.dailyCharges), widths.company, companyName(candidate.plan.company),
        widths.network, networkKindName(candidate.plan.network), candidate.name);
  }
}

void printUnusablePlans(std::FILE* out, const BillBook& book, const Widths& widths) {
  bool any = false;
  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    const std::uint64_t unusable = book.unusableCalls(static_cast<int>(plan));
    if (unusable == 0) {
      continue;
    }
    if (!any) {
      std::fputs(
          "\n次のプランでは、この記録の通話の一部をかけられません (かけられない通話の件数):\n",
          out);
      any = true;
    }
    const Plan& priced = book.plans()[plan].plan;
    std::fprintf(out, "  %*llu件  %-*s  %-*s  %s\n", widths.unusable,
                 static_cast<unsigned long long>(unusable), widths.company,
                 companyName(priced.company), widths.network, networkKindName(priced.network),
                 book.plans()[plan].name);
  }
}

void printNotes(std::FILE* out, const BillBook& book, const BillRanking& shown) {
  std::fputs("\n", out);
  const bool anyMark = std::any_of(shown.begin(), shown.end(), [&](const RankedPlan& ranked) {
    return book.upperBound(ranked.plan);
  });
  if (anyMark) {
    std::fputs(
        "  ※料金は上限です: 料金表が近距離とそれ以外、同じ会社の携帯電話とそれ以外、\n"
        "依存網と独自網のPHSで分かれている通話で、記録にそのどちらかがない (distance、\n"
        "called_group、phs_network の列がないか空) ものは、高いほうの料金で計算しています。\n",
        out);
  }
  std::fputs(
      "  *毎月の料金は、基本使用料 + 通話料 + 日額基本料です。通話料は、その月の通話\n"
      "料金から基本使用料込みの無料通話分を差し引いた額 (0円未満にはしません) に、無料\n"
      "通話分に含まれない通話の料金を加えたものです。\n",
      out);
  std::fputs("  *月額平均は、", out);
  printMonth(out, book.firstMonth());
  std::fputs("から", out);
  printMonth(out, book.lastMonth());
  std::fputs(
      "までの毎月の料金 (通話のない月は基本使用料) の\n"
      "合計を月数で割り、1円未満を四捨五入したものです。\n"
      "  *通話料金は、通話を始めた時刻の時間帯の料金です (通話中に時間帯が変わっても同じ)。\n"
      "  *ローミングで通話できる会社が2つある地域では、通話ごとに安いほうの料金です。\n"
      "  *日額基本料は、日額基本料のかかる通話をした日ごとに1回 (その日の最も高い額) 数え\n"
      "ています。\n",
      out);
  printClosingNotes(out);
}

}  // namespace

void printTalkTime(std::FILE* out, std::int64_t halfSeconds) {
  const std::int64_t seconds = halfSeconds / 2;
  const char* half = halfSeconds % 2 == 1 ? ".5" : "";
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::int64_t rest = seconds % 60;
  if (hours > 0) {
    std::fprintf(out, "%lld時間", wide(hours));
  }
  if (minutes > 0) {
    std::fprintf(out, "%lld分", wide(minutes));
  }
  if (rest > 0 || halfSeconds % 2 == 1 || seconds == 0) {
    std::fprintf(out, "%lld%s秒", wide(rest), half);
  }
  if (seconds >= 60) {
    std::fprintf(out, "(%lld%s秒)", wide(seconds), half);
  }
}

void printBillText(std::FILE* out, const BillBook& book, const BillSource& source,
                   std::optional<int> top) {
  const BillRanking ranking = book.ranking();
  BillRanking shown;
  for (const RankedPlan& ranked : ranking) {
    if (!top || ranked.rank <= *top) {
      shown.push_back(ranked);
    }
  }
  const Widths widths = widthsOf(book, shown);
  printHeading(out, book, source);
  printRankedPlans(out, book, shown, widths);
  printUnusablePlans(out, book, widths);
  printNotes(out, book, shown);
}

}  // namespace tarivo

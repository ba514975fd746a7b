/*
 * Draws the bill book's ranked plans as an SVG chart of horizontal stacked bars, one row per plan.
 * writeBillChart first filters the ranking by options.top. It then scans the shown plans for the
 * highest average, which sets the yen scale, and for any upper bound, which decides whether the
 * hatch's legend item appears. The hatch pattern is defined once in <defs> and used through its
 * id. The title, description, heading, legend and lower axis are written before the bars, so the
 * bars are painted over the grid lines. Attributes are chained between start() and enter() or
 * empty(), and each enter() is matched by a leave().
 */
#include "chart/bill_chart.h"

#include <algorithm>
#include <cstring>

#include "chart/axes.h"
#include "chart/chart_style.h"
#include "chart/svg_writer.h"
#include "geography/geography.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr int PictureWidth = 1'200;
constexpr double BarsTop = 110;
// Each row is 8 px taller than its bar, leaving 4 px above and below it.
constexpr double RowHeight = 24;
constexpr double BarHeight = 16;
// Plan labels end 10 px left of where the bars begin; the 150 px to the right of the bars hold the
// totals.
constexpr double LabelRight = 540;
constexpr double BarsLeft = 550;
constexpr double BarsWidth = 500;
// The hatched end of a bill that is an upper bound.
constexpr double HatchedEnd = 14;

// The legend and the bars refer to this pattern by the literal url(#upper-bound-hatch), which must
// keep matching this id.
constexpr const char* HatchId = "upper-bound-hatch";
constexpr const char* UpperBoundMark = "※";

// The parts of a bar, left to right.
struct Part {
  const char* name;    // as the data-part attribute gives it: the CSV table's column
  const char* label;   // in the legend
  const char* colour;  // from the palette
};
// This is the order the parts are stacked in. It must match the totals array in writeBillChart:
// basic charge, then charges after the included calls, then daily charges.
constexpr Part Parts[] = {
    {"basic_charge_yen", "基本使用料", "#0072B2"},
    {"call_charge_after_included_yen", "通話料 (無料通話分を超えた分)", "#E69F00"},
    {"daily_basic_charges_yen", "日額基本料", "#009E73"},
};

// Year, month and day as plain numbers without padding, written as one text part.
void writeDate(SvgWriter& svg, Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%d年%d月%d日", date.year(), date.month(), date.day());
  svg.textPart(text);
}

// Written twice, into <title> and into the visible heading, so the two read alike.
void writeTitle(SvgWriter& svg, const BillBook& book) {
  svg.textPart(regionName(book.region()));
  svg.textPart("で営業している会社のプランで、記録の通話");
  char calls[48];
  std::snprintf(calls, sizeof calls, "%llu件 (", static_cast<unsigned long long>(book.callCount()));
  svg.textPart(calls);
  writeDate(svg, book.firstDay());
  svg.textPart("から");
  writeDate(svg, book.lastDay());
  svg.textPart("まで) をかけた場合の月額料金");
}

// A 5×5 tile in the picture's own units, turned 45°: a white square with a 2.5-wide line along its
// left side, so the repeated tiles form diagonal stripes. The two leave() calls close the pattern,
// then the defs.
void defineHatch(SvgWriter& svg) {
  svg.start("defs").enter();
  svg.start("pattern")
      .attribute("id", HatchId)
      .attribute("width", "5")
      .attribute("height", "5")
      .attribute("patternUnits", "userSpaceOnUse")
      .attribute("patternTransform", "rotate(45)")
      .enter();
  svg.start("rect")
      .attribute("width", "5")
      .attribute("height", "5")
      .attribute("fill", "#ffffff")
      .empty();
  svg.start("line")
      .attribute("x1", "0")
      .attribute("y1", "0")
      .attribute("x2", "0")
      .attribute("y2", "5")
      .attribute("stroke", FrameColour)
      .attribute("stroke-width", "2.5")
      .empty();
  svg.leave();
  svg.leave();
}

void drawLegend(SvgWriter& svg, bool upperBounds, bool comparison) {
  svg.start("g").attribute("class", "legend").enter();
  double x = 20;
  const double y = 78;
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the colours, then the text
  const auto item = [&](const char* fill, const char* stroke, const char* label, double width) {
    svg.start("rect")
        .coordinate("x", x)
        .coordinate("y", y - 11)
        .attribute("width", "22")
        .attribute("height", "13")
        .attribute("fill", fill);
    if (stroke != nullptr) {
      svg.attribute("stroke", stroke).attribute("stroke-width", "2");
    }
    svg.empty();
    svg.start("text").coordinate("x", x + 28).coordinate("y", y).text(label);
    x += width;
  };
  for (const Part& part : Parts) {
    svg.start("g").attribute("class", "legend-part").attribute("data-part", part.name).enter();
    // The width is 7 px for each byte strlen counts in the label, not each character, plus 50 px
    // for the swatch and gap.
    item(part.colour, nullptr, part.label, static_cast<double>(std::strlen(part.label)) * 7 + 50);
    svg.leave();
  }
  // The hatch item appears only when some shown bar is an upper bound, and the outline item only
  // with a comparison.
  if (upperBounds) {
    item("url(#upper-bound-hatch)", nullptr, "※ 上限 (記録に区別がなく高いほうの料金)", 330);
  }
  if (comparison) {
    item("none", FrameColour, "現在のプラン", 130);
  }
  svg.leave();
}

void planAttributes(SvgWriter& svg, const CandidatePlan& candidate) {
  svg.attribute("data-company", companyName(candidate.plan.company))
      .attribute("data-radio-system", networkKindName(candidate.plan.network))
      .attribute("data-plan", candidate.name);
}

}  // namespace

void writeBillChart(std::FILE* out, const BillBook& book, const BillChartOptions& options) {
  // With no top, every ranked plan is shown; otherwise only those ranked top or better.
  BillRanking shown;
  for (const RankedPlan& ranked : book.ranking()) {
    if (!options.top || ranked.rank <= *options.top) {
      shown.push_back(ranked);
    }
  }
  const double months = book.monthCount();
  // Starting at 1 keeps the scale positive when nothing is shown. The +1 pushes the top strictly
  // past every average. An average of 3000 with a 500 step gives a top of 3500, not 3000, so the
  // longest bar stops short of the last grid line.
  std::int64_t highest = 1;
  bool anyUpperBound = false;
  for (const RankedPlan& ranked : shown) {
    const PlanBill bill = book.planBill(ranked.plan);
    highest = std::max(highest, bill.average + 1);
    anyUpperBound = anyUpperBound || book.upperBound(ranked.plan);
  }
  // Counts over every plan in the book, not only the shown ones. A plan with any unusable call is
  // mentioned only in the note at the foot.
  int unusable = 0;
  for (std::size_t plan = 0; plan < book.plans().size(); ++plan) {
    unusable += book.unusableCalls(static_cast<int>(plan)) > 0 ? 1 : 0;
  }

  // At least one row, so an empty chart still has room for its message.
  const std::size_t rows = std::max<std::size_t>(shown.size(), 1);
  const Area area{BarsLeft, BarsTop, BarsWidth, RowHeight * static_cast<double>(rows)};
  const Scale scale = yenScale(highest, 6);
  // The 80 px below the bars hold the tick labels (+16), the axis label (+36) and the note (+62).
  const int height = static_cast<int>(area.bottom() + 80);

  SvgWriter svg(out);
  svg.beginDocument(PictureWidth, height);
  svg.start("title").attribute("id", "chart-title").beginText();
  writeTitle(svg, book);
  svg.endText();
  svg.start("desc").attribute("id", "chart-desc").beginText();
  svg.textPart(
      "すべての通話をかけられるプランを月額平均の安い順に並べた横棒グラフ。"
      "棒は月額平均の内訳 (基本使用料、無料通話分を超えた通話料、日額基本料) を積み上げ、"
      "端に月額平均 (円) を書く。端が斜線で※のあるものは上限の料金。");
  if (options.comparison) {
    svg.textPart("枠で囲んだ棒は現在のプランで、各棒に現在のプランとの差を書く。");
  }
  svg.endText();
  svg.background(PictureWidth, height);
  defineHatch(svg);

  beginHeading(svg);
  writeTitle(svg, book);
  svg.endText();
  beginSubheading(svg);
  char period[96];
  std::snprintf(period, sizeof period, "月額平均 (%dか月) とその内訳、安い順 (単位:円)",
                book.monthCount());
  svg.textPart(period);
  svg.endText();
  drawLegend(svg, anyUpperBound, options.comparison.has_value());
  drawYenAxisBelow(svg, area, scale, "月額平均 (円)");

  svg.start("g").attribute("class", "bars").enter();
  if (shown.empty()) {
    svg.start("text")
        .coordinate("x", area.left + 10)
        .coordinate("y", area.top + 16)
        .text("すべての通話をかけられるプランはありません");
  }
  // Each bar is centred in its row: (24 − 16) / 2 = 4 px down.
  double top = area.top + (RowHeight - BarHeight) / 2;
  for (const RankedPlan& ranked : shown) {
    const CandidatePlan& candidate = book.plans()[ranked.plan];
    const PlanBill bill = book.planBill(ranked.plan);
    const bool upperBound = book.upperBound(ranked.plan);
    // All the bar's attributes are added before enter() opens its group.
    svg.start("g").attribute("class", "bill-bar");
    planAttributes(svg, candidate);
    svg.integer("data-rank", ranked.rank)
        .integer("data-average-bill-yen", bill.average)
        .integer("data-months", book.monthCount())
        .integer("data-upper-bound", upperBound ? 1 : 0);
    if (options.comparison) {
      // difference is indexed by the plan's position in plans(), as ranked.plan is.
      svg.integer("data-difference-yen", options.comparison->difference[ranked.plan])
          .integer("data-current", options.comparison->currentPlan == ranked.plan ? 1 : 0);
    }
    svg.enter();

    char label[160];
    std::snprintf(label, sizeof label, "%d位 %s %s %s", ranked.rank,
                  companyName(candidate.plan.company), networkKindName(candidate.plan.network),
                  candidate.name);
    svg.start("text")
        .coordinate("x", LabelRight)
        .coordinate("y", top + 12)
        .attribute("text-anchor", "end")
        .text(label);

    // Each part's width comes from its total divided by the month count. The running sum is mapped
    // rather than each part alone, so the parts abut and the bar ends at the sum of the three
    // averages. Example: with a top of 3500, a part of 6000 over 3 months spans 500 × 2000 / 3500
    // ≈ 285.7 px.
    const std::int64_t totals[] = {bill.basicCharges, bill.chargesAfterIncluded, bill.dailyCharges};
    double x = area.left;
    double sum = 0;
    for (std::size_t part = 0; part < 3; ++part) {
      sum += static_cast<double>(totals[part]) / months;
      const double end = xOf(area, scale, sum);
      svg.start("rect")
          .attribute("class", "bar-part")
          .attribute("data-part", Parts[part].name)
          .integer("data-yen", totals[part])
          .coordinate("x", x)
          .coordinate("y", top)
          .coordinate("width", end - x)
          .coordinate("height", BarHeight)
          .attribute("fill", Parts[part].colour)
          .empty();
      x = end;
    }
    if (upperBound) {
      // The hatch covers the bar's last 14 px, or the whole bar if it is shorter, so it never
      // starts left of the area.
      const double hatched = std::min(HatchedEnd, x - area.left);
      svg.start("rect")
          .attribute("class", "upper-bound")
          .coordinate("x", x - hatched)
          .coordinate("y", top)
          .coordinate("width", hatched)
          .coordinate("height", BarHeight)
          .attribute("fill", "url(#upper-bound-hatch)")
          .empty();
    }
    // Only the current plan's bar gets this outline, 2 px wider than the bar on every side.
    if (options.comparison && options.comparison->currentPlan == ranked.plan) {
      svg.start("rect")
          .attribute("class", "current-plan")
          .coordinate("x", area.left - 2)
          .coordinate("y", top - 2)
          .coordinate("width", x - area.left + 4)
          .coordinate("height", BarHeight + 4)
          .attribute("fill", "none")
          .attribute("stroke", FrameColour)
          .attribute("stroke-width", "2")
          .empty();
    }
    char total[96];
    // The comparison is appended only when this first write succeeded and fit, so total + used
    // stays inside the buffer. %+lld always shows a sign: a plan 300 yen dearer reads +300円, and
    // an equal one reads +0円.
    int used = std::snprintf(total, sizeof total, "%lld円%s", static_cast<long long>(bill.average),
                             upperBound ? UpperBoundMark : "");
    if (options.comparison && used > 0 && static_cast<std::size_t>(used) < sizeof total) {
      const std::int64_t difference = options.comparison->difference[ranked.plan];
      if (options.comparison->currentPlan == ranked.plan) {
        std::snprintf(total + used, sizeof total - used, " (現在のプラン)");
      } else {
        std::snprintf(total + used, sizeof total - used, " (%+lld円)",
                      static_cast<long long>(difference));
      }
    }
    // The total is written 6 px past the bar's end.
    svg.start("text")
        .attribute("class", "bill-total")
        .coordinate("x", x + 6)
        .coordinate("y", top + 12)
        .text(total);
    svg.leave();
    // Each shown plan takes the next row down, in ranking order.
    top += RowHeight;
  }
  svg.leave();

  // The note sits below the axis label, in muted text.
  if (unusable > 0) {
    char note[160];
    std::snprintf(note, sizeof note,
                  "ほかに%d個のプランは、この記録の通話の一部をかけられないので並べていません。",
                  unusable);
    svg.start("text")
        .coordinate("x", 20)
        .coordinate("y", area.bottom() + 62)
        .attribute("fill", MutedTextColour)
        .text(note);
  }
  svg.endDocument();
}

}  // namespace tarivo

#include "chart/length_chart.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/moment_text.h"
#include "chart/axes.h"
#include "chart/chart_style.h"
#include "chart/svg_writer.h"
#include "geography/geography.h"
#include "report/charge_table.h"
#include "report/report.h"
#include "tariff/length_charge.h"
#include "tariff/ranking.h"
#include "tariff/registry.h"

namespace tarivo {
namespace {

// The lengths drawn: at most this many, evenly spaced; 30 minutes are drawn second by
// second, which is finer than a pixel.
constexpr int MostSamples = 1'800;
// The samples, and the length asked among them.
constexpr std::size_t MostLengths = MostSamples + 1;
// The shortest scale of lengths: 30 minutes.
constexpr std::int64_t ShortestScaleSeconds = 1'800;
// How many entries the legend names for the length asked, besides the cheapest at each
// length.
constexpr std::size_t CheapestNamed = 5;

constexpr int PictureWidth = 1'100;
constexpr double RowHeight = 20;

std::int64_t halvesOf(CallDuration duration) {
  return duration.halfSeconds();
}

CallDuration durationOf(std::int64_t halves) {
  return CallDuration::ofHalfSeconds(halves);
}

// The lengths drawn: the scale of the x axis, and the samples on it, evenly spaced from one
// step after 0, with the length asked among them. A sample's charge is drawn over the
// stretch from the sample before (the charge of every call a little shorter, down to it).
class Lengths {
 public:
  explicit Lengths(CallDuration asked) {
    const std::int64_t askedHalves = halvesOf(asked);
    const std::int64_t wanted = std::min<std::int64_t>(
        std::max(ShortestScaleSeconds, (askedHalves + 1) / 2 * 2), MaximumCallSeconds);
    scale_ = secondsScale(wanted, 6);
    const std::int64_t longest = std::min<std::int64_t>(scale_.top, MaximumCallSeconds) * 2;
    const std::int64_t step = (longest + MostSamples - 1) / MostSamples;
    for (std::int64_t halves = step; halves <= longest; halves += step) {
      if (askedHalves < halves && (samples_ == 0 || halves_[samples_ - 1] < askedHalves)) {
        halves_[samples_++] = askedHalves;
      }
      halves_[samples_++] = halves;
    }
  }

  const Scale& scale() const { return scale_; }
  int samples() const { return samples_; }
  std::int64_t halvesAt(int sample) const { return halves_[sample]; }
  // Where the stretch of the sample begins.
  std::int64_t halvesBefore(int sample) const { return sample == 0 ? 0 : halves_[sample - 1]; }

 private:
  Scale scale_{};
  std::array<std::int64_t, MostLengths> halves_{};
  int samples_ = 0;
};

// The figures of one chart: the ranking at its moment, each entry's charge at each length
// drawn, and the cheapest entry at each length (the one the ranking would put first: the
// lower basic charge, then the report's order).
class Figures {
 public:
  void compute(const Question& question, const Moment& moment, const Lengths& lengths) {
    ranking_ = rankPlans(question, moment);
    samples_ = lengths.samples();
    highest_ = 1;
    for (std::size_t entry = 0; entry < ranking_.size(); ++entry) {
      const EntryLengthCharges charges(ranking_[entry], question);
      for (int sample = 0; sample < samples_; ++sample) {
        const std::optional<std::int32_t> charge = charges.at(durationOf(lengths.halvesAt(sample)));
        charges_[entry][sample] = charge;
        if (charge) {
          highest_ = std::max<std::int64_t>(highest_, *charge);
        }
      }
    }
    for (int sample = 0; sample < samples_; ++sample) {
      std::optional<std::size_t> best;
      for (std::size_t entry = 0; entry < ranking_.size(); ++entry) {
        if (charges_[entry][sample] && (!best || cheaper(entry, *best, sample))) {
          best = entry;
        }
      }
      cheapest_[sample] = best;
    }
  }

  const Ranking& ranking() const { return ranking_; }
  int samples() const { return samples_; }
  std::optional<std::int32_t> charge(std::size_t entry, int sample) const {
    return charges_[entry][sample];
  }
  std::optional<std::size_t> cheapest(int sample) const { return cheapest_[sample]; }
  std::int64_t highest() const { return highest_; }

  // True when the entry is the cheapest at some length.
  bool cheapestSomewhere(std::size_t entry) const {
    for (int sample = 0; sample < samples_; ++sample) {
      if (cheapest_[sample] == entry) {
        return true;
      }
    }
    return false;
  }

 private:
  bool cheaper(std::size_t entry, std::size_t other, int sample) const {
    const std::int32_t a = *charges_[entry][sample];
    const std::int32_t b = *charges_[other][sample];
    if (a != b) {
      return a < b;
    }
    const RankedEntry& x = ranking_[entry];
    const RankedEntry& y = ranking_[other];
    return x.fee.basicCharge != y.fee.basicCharge ? x.fee.basicCharge < y.fee.basicCharge
                                                  : x.position < y.position;
  }

  Ranking ranking_;
  int samples_ = 0;
  std::int64_t highest_ = 0;  // set by compute, at least 1
  std::array<std::array<std::optional<std::int32_t>, MostLengths>, RankingCapacity> charges_{};
  std::array<std::optional<std::size_t>, MostLengths> cheapest_{};
};

// Held in place: a few megabytes, more than the stack should carry. Made of zero bytes, so that
// it takes zero-filled memory, not room in the program.
constinit Figures figures;

// The entries the legend names, by their place in the report's order, in the order named;
// the n-th named has the n-th colour.
class NamedEntries {
 public:
  // Names the five cheapest at the length asked and those cheapest somewhere, in rank order.
  void nameFrom(const Figures& figures) {
    const Ranking& ranking = figures.ranking();
    for (std::size_t entry = 0; entry < ranking.size(); ++entry) {
      if (entry < CheapestNamed || figures.cheapestSomewhere(entry)) {
        name(ranking[entry]);
      }
    }
  }

  std::optional<std::size_t> colourOf(const RankedEntry& entry) const {
    return order_[static_cast<std::size_t>(entry.position)];
  }
  std::size_t size() const { return count_; }
  const RankedEntry& operator[](std::size_t n) const { return entries_[n]; }

 private:
  void name(const RankedEntry& entry) {
    std::optional<std::size_t>& order = order_[static_cast<std::size_t>(entry.position)];
    if (!order) {
      order = count_;
      entries_[count_++] = entry;
    }
  }

  std::array<std::optional<std::size_t>, RankingCapacity> order_{};
  std::array<RankedEntry, RankingCapacity> entries_{};
  std::size_t count_ = 0;
};

// The row as the CSV table names it: its label, or the kind of line called.
void rowText(const RankedEntry& entry, const Question& question, char* text, std::size_t size) {
  rowLabel(entry.row, text, size);
  if (text[0] == '\0') {
    std::snprintf(text, size, "%s", lineName(question.line));
  }
}

// The entry's plan, in the attributes named after the CSV table's columns.
void entryAttributes(SvgWriter& svg, const RankedEntry& entry, const Question& question) {
  const Block& block = entry.block;
  char row[RowLabelSize];
  rowText(entry, question, row, sizeof row);
  svg.attribute("data-company", companyName(block.company))
      .attribute("data-serving-company", block.serving ? companyName(*block.serving) : "")
      .attribute("data-roaming-partner", block.partner ? companyName(*block.partner) : "")
      .attribute("data-radio-system", networkKindName(entry.network))
      .attribute("data-plan", entry.planName)
      .attribute("data-row", row)
      .attribute("data-time-band", entry.column->heading);
}

// The entry as the legend names it: the block, the radio system, the plan and the row where
// the plan's rows are split.
void writeEntryName(SvgWriter& svg, const RankedEntry& entry) {
  char name[BlockNameSize];
  blockName(entry.block, name, sizeof name);
  svg.textPart(name);
  svg.textPart(" ");
  svg.textPart(networkKindName(entry.network));
  svg.textPart(" ");
  svg.textPart(entry.planName);
  char row[RowLabelSize];
  rowLabel(entry.row, row, sizeof row);
  if (row[0] != '\0') {
    svg.textPart(" (");
    svg.textPart(row);
    svg.textPart(")");
  }
}

// The call as the report's heading restates it: 大阪府から東京都の携帯電話への1分15秒(75秒)間の.
void writeCallPhrase(SvgWriter& svg, const Question& question) {
  svg.textPart(prefectureName(question.call.calling));
  svg.textPart("から");
  svg.textPart(prefectureName(question.call.called));
  svg.textPart("の");
  svg.textPart(lineName(question.line));
  svg.textPart("への");
  // Digits, 分, 秒 and parentheses: nothing to escape.
  printDurationPhrase(svg.stream(), question.call.duration);
  svg.textPart("間の");
}

void writeDurationText(SvgWriter& svg, CallDuration duration) {
  printDurationPhrase(svg.stream(), duration);
}

// Where a chart's figures are drawn.
struct Plot {
  Area area;
  Scale lengths;  // seconds
  Scale yen;
};

double xAtHalves(const Plot& plot, std::int64_t halves) {
  return xOf(plot.area, plot.lengths, static_cast<double>(halves) / 2);
}

// The step line of one entry, through every sample it has a charge at.
void writePath(SvgWriter& svg, const Plot& plot, const Lengths& lengths, std::size_t entry) {
  svg.beginAttribute("d");
  char step[64];
  std::optional<std::int32_t> last;
  for (int sample = 0; sample < figures.samples(); ++sample) {
    const std::optional<std::int32_t> charge = figures.charge(entry, sample);
    const double from = xAtHalves(plot, lengths.halvesBefore(sample));
    if (charge && charge != last) {
      const double y = yOf(plot.area, plot.yen, *charge);
      if (last) {
        std::snprintf(step, sizeof step, "H%.1fV%.1f", from, y);
      } else {
        std::snprintf(step, sizeof step, "M%.1f %.1f", from, y);
      }
      svg.raw(step);
    } else if (!charge && last) {
      std::snprintf(step, sizeof step, "H%.1f", from);
      svg.raw(step);
    }
    last = charge;
  }
  if (last) {
    std::snprintf(step, sizeof step, "H%.1f",
                  xAtHalves(plot, lengths.halvesAt(figures.samples() - 1)));
    svg.raw(step);
  }
  svg.endAttribute();
}

void strokeOf(SvgWriter& svg, const NamedEntries& named, const RankedEntry& entry) {
  const std::optional<std::size_t> colour = named.colourOf(entry);
  if (!colour) {
    svg.attribute("stroke", OtherPlanColour).attribute("stroke-width", "1");
    return;
  }
  svg.attribute("stroke", planColour(*colour)).attribute("stroke-width", "1.5");
  if (planDashed(*colour)) {
    svg.attribute("stroke-dasharray", "6 3");
  }
}

void drawEntryLines(SvgWriter& svg, const Plot& plot, const Lengths& lengths,
                    const NamedEntries& named, const Question& question) {
  const Ranking& ranking = figures.ranking();
  svg.start("g").attribute("class", "plans").attribute("fill", "none").enter();
  // The grey lines first, under the named ones; each group from the most expensive up.
  for (const bool namedOnes : {false, true}) {
    for (std::size_t entry = ranking.size(); entry-- > 0;) {
      if (named.colourOf(ranking[entry]).has_value() != namedOnes) {
        continue;
      }
      svg.start("path").attribute("class", namedOnes ? "plan-line named" : "plan-line other");
      entryAttributes(svg, ranking[entry], question);
      svg.integer("data-charge-yen", ranking[entry].charge)
          .integer("data-rank", ranking[entry].rank);
      strokeOf(svg, named, ranking[entry]);
      writePath(svg, plot, lengths, entry);
      svg.empty();
    }
  }
  svg.leave();
}

// The cheapest entry at each length, in bold, a stretch per entry; and a mark where it
// changes.
void drawCheapest(SvgWriter& svg, const Plot& plot, const Lengths& lengths,
                  const NamedEntries& named, const Question& question) {
  const Ranking& ranking = figures.ranking();
  svg.start("g").attribute("class", "cheapest").attribute("fill", "none").enter();
  int sample = 0;
  while (sample < figures.samples()) {
    const std::optional<std::size_t> entry = figures.cheapest(sample);
    int end = sample + 1;
    while (end < figures.samples() && figures.cheapest(end) == entry) {
      ++end;
    }
    if (entry) {
      const RankedEntry& cheapest = ranking[*entry];
      svg.start("path").attribute("class", "cheapest-line");
      entryAttributes(svg, cheapest, question);
      svg.coordinate("data-from-seconds", static_cast<double>(lengths.halvesBefore(sample)) / 2)
          .coordinate("data-to-seconds", static_cast<double>(lengths.halvesAt(end - 1)) / 2)
          .attribute("stroke", planColour(named.colourOf(cheapest).value_or(0)))
          .attribute("stroke-width", "4")
          .attribute("stroke-opacity", "0.8");
      svg.beginAttribute("d");
      char step[64];
      std::optional<std::int32_t> last;
      for (int at = sample; at < end; ++at) {
        const std::int32_t charge = *figures.charge(*entry, at);
        const double from = xAtHalves(plot, lengths.halvesBefore(at));
        const double y = yOf(plot.area, plot.yen, charge);
        if (!last) {
          std::snprintf(step, sizeof step, "M%.1f %.1f", from, y);
          svg.raw(step);
        } else if (charge != *last) {
          std::snprintf(step, sizeof step, "H%.1fV%.1f", from, y);
          svg.raw(step);
        }
        last = charge;
      }
      std::snprintf(step, sizeof step, "H%.1f", xAtHalves(plot, lengths.halvesAt(end - 1)));
      svg.raw(step);
      svg.endAttribute().empty();
    }
    sample = end;
  }
  // The marks: where a stretch begins after another.
  for (int at = 1; at < figures.samples(); ++at) {
    const std::optional<std::size_t> entry = figures.cheapest(at);
    if (!entry || !figures.cheapest(at - 1) || entry == figures.cheapest(at - 1)) {
      continue;
    }
    const RankedEntry& cheapest = ranking[*entry];
    const std::int32_t charge = *figures.charge(*entry, at);
    svg.start("circle").attribute("class", "change-point");
    entryAttributes(svg, cheapest, question);
    svg.coordinate("data-seconds", static_cast<double>(lengths.halvesAt(at)) / 2)
        .integer("data-charge-yen", charge)
        .coordinate("cx", xAtHalves(plot, lengths.halvesBefore(at)))
        .coordinate("cy", yOf(plot.area, plot.yen, charge))
        .attribute("r", "4")
        .attribute("fill", "#ffffff")
        .attribute("stroke", planColour(named.colourOf(cheapest).value_or(0)))
        .attribute("stroke-width", "2")
        .empty();
  }
  svg.leave();
}

void drawAskedLength(SvgWriter& svg, const Plot& plot, CallDuration asked) {
  const double x = xAtHalves(plot, halvesOf(asked));
  svg.start("g").attribute("class", "asked-length").enter();
  svg.start("line")
      .attribute("class", "asked-length-line")
      .coordinate("data-seconds", static_cast<double>(halvesOf(asked)) / 2)
      .coordinate("x1", x)
      .coordinate("x2", x)
      .coordinate("y1", plot.area.top)
      .coordinate("y2", plot.area.bottom())
      .attribute("stroke", FrameColour)
      .attribute("stroke-dasharray", "4 3")
      .empty();
  svg.start("text")
      .coordinate("x", x + 4)
      .coordinate("y", plot.area.top + 12)
      .attribute("fill", MutedTextColour)
      .beginText();
  writeDurationText(svg, asked);
  svg.endText();
  svg.leave();
}

// One chart of the figures, with its axes.
void drawPlot(SvgWriter& svg, const Plot& plot, const Lengths& lengths, const NamedEntries& named,
              const Question& question) {
  drawYenAxis(svg, plot.area, plot.yen, "料金 (円)");
  drawLengthAxis(svg, plot.area, plot.lengths);
  drawEntryLines(svg, plot, lengths, named, question);
  drawCheapest(svg, plot, lengths, named, question);
  drawAskedLength(svg, plot, question.call.duration);
}

Plot plotIn(const Area& area, const Lengths& lengths) {
  return {area, lengths.scale(), yenScale(figures.highest(), 6)};
}

// A short line in the legend, as a figure of the chart is drawn.
void legendSwatch(SvgWriter& svg, double x, double y, const char* colour, const char* width,
                  bool dashed) {
  svg.start("line")
      .coordinate("x1", x)
      .coordinate("x2", x + 24)
      .coordinate("y1", y)
      .coordinate("y2", y)
      .attribute("stroke", colour)
      .attribute("stroke-width", width);
  if (dashed) {
    svg.attribute("stroke-dasharray", "6 3");
  }
  svg.empty();
}

// Where the legend goes: from its top left corner, `columns` items to a row, each column
// `columnWidth` wide.
struct LegendLayout {
  double left;
  double top;
  std::size_t columns;
  double columnWidth;
};

// The legend: each named entry (with its rank and charge at the moment, when `ranks`), then
// the other figures.
void drawLegend(SvgWriter& svg, const LegendLayout& layout, const NamedEntries& named,
                const Question& question, bool ranks) {
  svg.start("g").attribute("class", "legend").enter();
  std::size_t item = 0;
  const auto place = [&](double& x, double& y) {
    const std::size_t row = item / layout.columns;
    const std::size_t column = item % layout.columns;
    x = layout.left + layout.columnWidth * static_cast<double>(column);
    y = layout.top + RowHeight * static_cast<double>(row);
    ++item;
  };
  double x = 0;
  double y = 0;
  for (std::size_t n = 0; n < named.size(); ++n) {
    const RankedEntry& entry = named[n];
    place(x, y);
    svg.start("g").attribute("class", "legend-plan");
    entryAttributes(svg, entry, question);
    svg.enter();
    legendSwatch(svg, x, y - 4, planColour(n), "3", planDashed(n));
    svg.start("text").coordinate("x", x + 30).coordinate("y", y).beginText();
    if (ranks) {
      char figure[48];
      std::snprintf(figure, sizeof figure, "%d位 %ld円 ", entry.rank, long{entry.charge});
      svg.textPart(figure);
    }
    writeEntryName(svg, entry);
    svg.endText();
    svg.leave();
  }
  place(x, y);
  legendSwatch(svg, x, y - 4, OtherPlanColour, "1", false);
  svg.start("text").coordinate("x", x + 30).coordinate("y", y).text("その他のプラン");
  place(x, y);
  legendSwatch(svg, x, y - 4, FrameColour, "4", false);
  svg.start("text")
      .coordinate("x", x + 30)
      .coordinate("y", y)
      .text("太線: その長さで最も安いプラン (丸は入れ替わる長さ)");
  place(x, y);
  legendSwatch(svg, x, y - 4, FrameColour, "1", true);
  svg.start("text").coordinate("x", x + 30).coordinate("y", y).beginText();
  writeDurationText(svg, question.call.duration);
  svg.textPart("の通話");
  svg.endText();
  svg.leave();
}

void writeHeading(SvgWriter& svg, const Question& question, const char* secondLine,
                  const Moment* moment) {
  beginHeading(svg);
  svg.textPart(regionName(question.region));
  svg.textPart("で営業している会社について、");
  writeCallPhrase(svg, question);
  svg.textPart("通話料金と通話時間");
  svg.endText();
  beginSubheading(svg);
  if (moment != nullptr) {
    svg.textPart("通話を");
    svg.textPart(headingText(*moment).c_str());
    svg.textPart("に始めたときの、");
  }
  svg.textPart(secondLine);
  svg.endText();
}

void writeTitleAndDescription(SvgWriter& svg, const Question& question, const Moment* moment,
                              const char* description) {
  svg.start("title").attribute("id", "chart-title").beginText();
  svg.textPart(regionName(question.region));
  svg.textPart("で営業している会社について、");
  writeCallPhrase(svg, question);
  svg.textPart("通話料金と通話時間");
  if (moment != nullptr) {
    svg.textPart(" (通話を");
    svg.textPart(headingText(*moment).c_str());
    svg.textPart("に開始)");
  }
  svg.endText();
  svg.start("desc").attribute("id", "chart-desc").text(description);
}

// The bands of the report's opening note, each with a moment in it.
struct BandMoment {
  const char* band;
  DayKind day;
  int hour;
};
constexpr BandMoment BandMoments[] = {
    {"平日昼間", DayKind::Weekday, 12},
    {"平日夜間", DayKind::Weekday, 20},
    {"休日", DayKind::Holiday, 12},
    {"深夜", DayKind::Weekday, 2},
};

Moment momentOf(const BandMoment& band) {
  return Moment::onKindOfDay(band.day, *TimeOfDay::fromHourMinute(band.hour, 0));
}

}  // namespace

void writeLengthChart(std::FILE* out, const Question& question, const Moment& moment) {
  const Lengths lengths(question.call.duration);
  figures.compute(question, moment, lengths);
  NamedEntries named;
  named.nameFrom(figures);

  const Area area{80, 90, 960, 400};
  const double legendTop = area.bottom() + 70;
  const double legendRows = static_cast<double>(named.size() + 3);
  const int height = static_cast<int>(legendTop + RowHeight * legendRows);
  SvgWriter svg(out);
  svg.beginDocument(PictureWidth, height);
  writeTitleAndDescription(
      svg, question, &moment,
      "各プランの通話料金 (円、縦軸) を通話時間 (横軸) ごとに階段状の線で示す。"
      "太線はその長さで最も安いプラン、丸は最も安いプランが入れ替わる長さ、縦の破線は尋ねた通話時間"
      "。"
      "凡例は、どこかの長さで最も安いプランと、尋ねた通話時間で安い5つのプランを、順位と料金ととも"
      "に挙げる。"
      "ほかのプランは灰色の細線。");
  svg.background(PictureWidth, height);
  writeHeading(svg, question, "各プランの料金表で通話を始めた時間帯の料金 (単位:円)", &moment);
  drawPlot(svg, plotIn(area, lengths), lengths, named, question);
  drawLegend(svg, {30, legendTop, 1, 0}, named, question, true);
  svg.endDocument();
}

void writeBandLengthCharts(std::FILE* out, const Question& question) {
  const Lengths lengths(question.call.duration);
  // First the entries that each band's chart names, so that every chart colours them alike.
  NamedEntries named;
  for (const BandMoment& band : BandMoments) {
    figures.compute(question, momentOf(band), lengths);
    named.nameFrom(figures);
  }

  constexpr double PanelWidth = 540;
  constexpr double PanelHeight = 330;
  constexpr double PanelsTop = 70;
  const double legendTop = PanelsTop + 2 * PanelHeight + 20;
  const std::size_t legendRows = (named.size() + 3 + 1) / 2;
  const int height = static_cast<int>(legendTop + RowHeight * static_cast<double>(legendRows) + 10);
  SvgWriter svg(out);
  svg.beginDocument(PictureWidth, height);
  writeTitleAndDescription(
      svg, question, nullptr,
      "4つの時間帯 (平日 12:00、平日 20:00、休日 12:00、2:00 に始めた通話) ごとに、"
      "各プランの通話料金 (円、縦軸) を通話時間 (横軸) ごとに階段状の線で示す。"
      "太線はその長さで最も安いプラン、丸は最も安いプランが入れ替わる長さ、縦の破線は尋ねた通話時間"
      "。"
      "凡例は、どれかの時間帯のどこかの長さで最も安いプランと、尋ねた通話時間で安い5つのプランを挙"
      "げる。"
      "ほかのプランは灰色の細線。");
  svg.background(PictureWidth, height);
  writeHeading(svg, question,
               "時間帯ごとに、各プランの料金表でその時刻に始めた通話の料金 (単位:円)", nullptr);
  int panel = 0;
  for (const BandMoment& band : BandMoments) {
    const Moment moment = momentOf(band);
    figures.compute(question, moment, lengths);
    const int row = panel / 2;
    const int column = panel % 2;
    const double left = 10 + PanelWidth * column;
    const double top = PanelsTop + PanelHeight * row;
    svg.start("g")
        .attribute("class", "panel")
        .attribute("data-band", band.band)
        .attribute("data-moment", canonicalText(moment).c_str())
        .enter();
    svg.start("text")
        .coordinate("x", left + 60)
        .coordinate("y", top + 26)
        .attribute("font-weight", "bold")
        .beginText();
    svg.textPart(band.band);
    svg.textPart(" (");
    svg.textPart(headingText(moment).c_str());
    svg.textPart("に開始)");
    svg.endText();
    const Area area{left + 70, top + 50, PanelWidth - 100, PanelHeight - 100};
    drawPlot(svg, plotIn(area, lengths), lengths, named, question);
    svg.leave();
    ++panel;
  }
  drawLegend(svg, {30, legendTop + 10, 2, PanelWidth}, named, question, false);
  svg.endDocument();
}

}  // namespace tarivo

/*
 * Picks round tick steps for yen and for call lengths, maps figures from 0 to a scale's top onto
 * an area of the picture, and draws the axes through an SvgWriter. yenScale and secondsScale each
 * choose a step and hand it to scaleWith, which rounds the top up to a whole number of steps. xOf
 * and yOf then place figures, and each draw function walks the ticks from 0 to that top. Each axis
 * is one <g> group, entered first and left last.
 */
#include "chart/axes.h"

#include <cstdio>
#include <initializer_list>

#include "chart/chart_style.h"

namespace tarivo {
namespace {

// Lengths of time that make round ticks: seconds, minutes, hours and days.
constexpr std::int64_t RoundSeconds[] = {
    15,     30,     60,     120,    300,     600,     900,     1'800,     3'600,     7'200,
    10'800, 21'600, 43'200, 86'400, 172'800, 432'000, 864'000, 1'728'000, 4'320'000, 8'640'000};

// Hours on the axis past this length, minutes up to it.
constexpr std::int64_t LongestMinuteScale = std::int64_t{3} * 3'600;

// Precondition: step > 0. The top is the smallest multiple of step at or above highest, and never
// below one step. Highest 1234 with step 500 gives (1234 + 499) / 500 = 3 steps and a top of 1500;
// highest 0 or below gives a top of one step.
Scale scaleWith(std::int64_t highest, std::int64_t step) {
  const std::int64_t steps = highest <= 0 ? 1 : (highest + step - 1) / step;
  return {step, steps * step};
}

// A text centred on `x`, its baseline at `y`.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): x, then y, as the picture has them
void centredText(SvgWriter& svg, double x, double y, const char* text) {
  svg.start("text")
      .coordinate("x", x)
      .coordinate("y", y)
      .attribute("text-anchor", "middle")
      .text(text);
}

}  // namespace

// Precondition: ticks > 0. wanted is the step that would give exactly `ticks` steps, at least 1,
// and power is the largest power of ten not above it. The step is the first of 1, 2, 5 or 10 times
// power that reaches wanted. Example: highest 1234, ticks 6 gives wanted 205 and power 100; 100
// and 200 fall short, so the step is 500 and the top 1500.
Scale yenScale(std::int64_t highest, int ticks) {
  const std::int64_t wanted = highest / ticks > 0 ? highest / ticks : 1;
  std::int64_t power = 1;
  while (power * 10 <= wanted) {
    power *= 10;
  }
  for (const std::int64_t factor : {1, 2, 5, 10}) {
    if (factor * power >= wanted) {
      return scaleWith(highest, factor * power);
    }
  }
  return scaleWith(highest, 10 * power);
}

// wanted is 0 when highest < ticks, and then the shortest step, 15 s, is taken. Example: highest
// 1800, ticks 6 gives wanted 300, a step of 300 and a top of 1800. Past the list's end the longest
// step is used, so the scale may then have more than `ticks` steps.
Scale secondsScale(std::int64_t highest, int ticks) {
  const std::int64_t wanted = highest / ticks;
  for (const std::int64_t step : RoundSeconds) {
    if (step >= wanted) {
      return scaleWith(highest, step);
    }
  }
  return scaleWith(highest, RoundSeconds[sizeof RoundSeconds / sizeof RoundSeconds[0] - 1]);
}

// scale.top is at least one step, so the divisor is positive. 0 lands on the left edge and
// scale.top on the right edge.
double xOf(const Area& area, const Scale& scale, double value) {
  return area.left + area.width * value / static_cast<double>(scale.top);
}

// y grows downwards, so the figure's share of the height is taken from the bottom. 0 lands on the
// bottom edge and scale.top on the top edge.
double yOf(const Area& area, const Scale& scale, double value) {
  return area.bottom() - area.height * value / static_cast<double>(scale.top);
}

void drawYenAxis(SvgWriter& svg, const Area& area, const Scale& scale, const char* label) {
  svg.start("g").attribute("class", "axis y-axis").enter();
  // The top is a whole number of steps, so the last tick falls exactly on scale.top.
  for (std::int64_t tick = 0; tick <= scale.top; tick += scale.step) {
    const double y = yOf(area, scale, static_cast<double>(tick));
    // The zero line is drawn in the frame colour, the other ticks as lighter grid lines.
    svg.start("line")
        .coordinate("x1", area.left)
        .coordinate("x2", area.right())
        .coordinate("y1", y)
        .coordinate("y2", y)
        .attribute("stroke", tick == 0 ? FrameColour : GridColour)
        .empty();
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(tick));
    // Right-aligned 6 px left of the area, and dropped 4 px so the digits sit about level with
    // their line.
    svg.start("text")
        .coordinate("x", area.left - 6)
        .coordinate("y", y + 4)
        .attribute("text-anchor", "end")
        .text(text);
  }
  // The left frame line is drawn after the grid lines, so it is painted over their left ends.
  svg.start("line")
      .coordinate("x1", area.left)
      .coordinate("x2", area.left)
      .coordinate("y1", area.top)
      .coordinate("y2", area.bottom())
      .attribute("stroke", FrameColour)
      .empty();
  // The label is centred on the axis line, 10 px above the area.
  centredText(svg, area.left, area.top - 10, label);
  svg.leave();
}

void drawYenAxisBelow(SvgWriter& svg, const Area& area, const Scale& scale, const char* label) {
  svg.start("g").attribute("class", "axis x-axis").enter();
  for (std::int64_t tick = 0; tick <= scale.top; tick += scale.step) {
    const double x = xOf(area, scale, static_cast<double>(tick));
    svg.start("line")
        .coordinate("x1", x)
        .coordinate("x2", x)
        .coordinate("y1", area.top)
        .coordinate("y2", area.bottom())
        .attribute("stroke", tick == 0 ? FrameColour : GridColour)
        .empty();
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(tick));
    centredText(svg, x, area.bottom() + 16, text);
  }
  centredText(svg, area.left + area.width / 2, area.bottom() + 36, label);
  svg.leave();
}

void drawLengthAxis(SvgWriter& svg, const Area& area, const Scale& scale) {
  // Hours once the top passes three hours, minutes up to it. For example, a top of 12600 s with a
  // 1800 s step is labelled in hours.
  const bool hours = scale.top > LongestMinuteScale;
  const double unit = hours ? 3'600.0 : 60.0;
  svg.start("g").attribute("class", "axis x-axis").enter();
  svg.start("line")
      .coordinate("x1", area.left)
      .coordinate("x2", area.right())
      .coordinate("y1", area.bottom())
      .coordinate("y2", area.bottom())
      .attribute("stroke", FrameColour)
      .empty();
  for (std::int64_t tick = 0; tick <= scale.top; tick += scale.step) {
    const double x = xOf(area, scale, static_cast<double>(tick));
    // Tick marks hang 5 px below the baseline; this axis draws no grid lines.
    svg.start("line")
        .coordinate("x1", x)
        .coordinate("x2", x)
        .coordinate("y1", area.bottom())
        .coordinate("y2", area.bottom() + 5)
        .attribute("stroke", FrameColour)
        .empty();
    char text[32];
    // %g drops trailing zeros and keeps fractions, so the hour ticks of that example read 0, 0.5,
    // 1 … 3.5.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(tick) / unit);
    centredText(svg, x, area.bottom() + 18, text);
  }
  centredText(svg, area.left + area.width / 2, area.bottom() + 36,
              hours ? "通話時間 (時間)" : "通話時間 (分)");
  svg.leave();
}

}  // namespace tarivo

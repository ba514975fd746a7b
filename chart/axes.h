// The frame of a chart's plotting area: where a figure falls on it, and its axes with
// round-numbered ticks, grid lines and labels that name the quantity and its unit.
#pragma once

#include <cstdint>

#include "chart/svg_writer.h"

namespace tarivo {

// A rectangle of the picture, in its units (pixels), y growing downwards.
struct Area {
  double left;
  double top;
  double width;
  double height;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// Ticks from 0 to `top` (a whole number of `step`s), `step` a round number: 1, 2 or 5 times a
// power of ten, or one of the lengths of time listed in secondsScale.
struct Scale {
  std::int64_t step;
  std::int64_t top;
};

// About `ticks` round steps from 0 up to at least `highest` (1 or more).
Scale yenScale(std::int64_t highest, int ticks);
// The same for a length of time in seconds, in steps of round minutes or hours.
Scale secondsScale(std::int64_t highest, int ticks);

// Maps figures from 0..scale.top onto the area's width (x) or height (y, 0 at the bottom).
double xOf(const Area& area, const Scale& scale, double value);
double yOf(const Area& area, const Scale& scale, double value);

// A vertical axis of yen on the area's left, with grid lines across it, ticks labelled in
// yen and the label 料金 (円).
void drawYenAxis(SvgWriter& svg, const Area& area, const Scale& scale, const char* label);
// The same across the bottom, for horizontal bars.
void drawYenAxisBelow(SvgWriter& svg, const Area& area, const Scale& scale, const char* label);
// A horizontal axis of call lengths under the area, ticks in minutes (or hours, for long
// scales), with the label 通話時間 and the unit.
void drawLengthAxis(SvgWriter& svg, const Area& area, const Scale& scale);

}  // namespace tarivo

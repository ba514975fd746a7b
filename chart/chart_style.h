// What every chart of the program shares: the fonts of its texts, its two lines of heading,
// the palette of its plans and parts, and the colours of its frame. The palette is the Okabe-Ito
// one, whose colours stay apart for the common kinds of colour blindness; a chart gives each plan
// it names one of them, in the order it names them, and the same plan keeps its colour in every
// panel.
#pragma once

#include <cstddef>

#include "chart/svg_writer.h"

namespace tarivo {

// Japanese fonts, from those of Linux desktops to those of other systems, then the generic
// family.
constexpr const char* ChartFonts =
    "'IPAexGothic', 'IPAGothic', 'IPAPGothic', 'Noto Sans CJK JP', 'Source Han Sans JP', "
    "'Hiragino Sans', 'Yu Gothic', 'Meiryo', sans-serif";
constexpr int ChartFontSize = 13;

// The heading's first line, large and bold at the top left, and the line under it: each
// starts its <text> element, whose parts follow (SvgWriter::textPart), then endText().
inline void beginHeading(SvgWriter& svg) {
  svg.start("text")
      .coordinate("x", 20)
      .coordinate("y", 30)
      .attribute("class", "chart-heading")
      .attribute("font-size", "17")
      .attribute("font-weight", "bold")
      .beginText();
}
inline void beginSubheading(SvgWriter& svg) {
  svg.start("text").coordinate("x", 20).coordinate("y", 54).beginText();
}

// The Okabe-Ito colours, black last (it is the frame's colour too); yellow, the hardest to
// see on white, before it.
constexpr const char* PlanPalette[] = {
    "#0072B2",  // blue
    "#D55E00",  // vermillion
    "#009E73",  // bluish green
    "#E69F00",  // orange
    "#CC79A7",  // reddish purple
    "#56B4E9",  // sky blue
    "#F0E442",  // yellow
    "#000000",  // black
};
constexpr std::size_t PlanPaletteSize = sizeof PlanPalette / sizeof PlanPalette[0];

// The colour of the plan named n-th (from 0), and whether its line is dashed: past the
// palette's eight colours they come round again, dashed.
constexpr const char* planColour(std::size_t n) {
  return PlanPalette[n % PlanPaletteSize];
}
constexpr bool planDashed(std::size_t n) {
  return (n / PlanPaletteSize) % 2 == 1;
}

constexpr const char* OtherPlanColour = "#BBBBBB";  // plans the legend does not name
constexpr const char* FrameColour = "#000000";
constexpr const char* GridColour = "#E5E5E5";
constexpr const char* MutedTextColour = "#444444";

}  // namespace tarivo

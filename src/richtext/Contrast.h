#pragma once
// Contrast of text against its background as WCAG measures it, and the
// shade of a colour that keeps a given contrast on a given background:
// pages keep their documents' colours and show them readably on any page.

#include "richtext/RichDocument.h"

namespace solvane {

// The contrast WCAG asks of body text (level AA).
constexpr double kBodyTextContrast = 4.5;

// Relative luminance, 0 for black to 1 for white.
double RelativeLuminance(TRgb colour);
// From 1 (the same luminance) to 21 (black on white), either way round.
double ContrastRatio(TRgb first, TRgb second);

// `colour` itself when it has `contrast` against `background`; otherwise
// the shade of its hue and saturation, darker on a light background and
// lighter on a dark one, nearest to it that has. When no shade of that
// hue reaches the figure, the farthest one, black or white.
TRgb ReadableShade(TRgb colour, TRgb background, double contrast);

}  // namespace solvane

#include "richtext/HighlightWash.h"

#include <array>
#include <cmath>

#include "richtext/Contrast.h"

namespace solvane {

namespace {

// As much of the hue as a wash takes at most: more hides the text's own
// colours, less makes the six hard to tell apart.
constexpr double kStrongestWash = 0.4;
constexpr double kWashStep = 0.02;

uint8_t Mixed(uint8_t from, uint8_t to, double share) {
  return static_cast<uint8_t>(std::lround(from + (to - from) * share));
}

TRgb Mix(TRgb base, TRgb hue, double share) {
  return {Mixed(base.Red, hue.Red, share), Mixed(base.Green, hue.Green, share),
          Mixed(base.Blue, hue.Blue, share)};
}

}  // namespace

TRgb HighlightHue(THighlightColour colour) {
  static constexpr std::array<TRgb, kHighlightColourCount + 1> kHues = {{
      {0, 0, 0},
      {255, 214, 0},   // yellow
      {67, 176, 42},   // green
      {50, 130, 240},  // blue
      {240, 80, 150},  // pink
      {255, 140, 0},   // orange
      {150, 80, 210},  // violet
  }};
  return kHues[static_cast<size_t>(colour)];
}

// The text was readable on the bare page, so a weak enough wash always is.
TRgb HighlightWash(THighlightColour colour, TRgb base, TRgb text) {
  if (colour == THighlightColour::None) return base;
  for (double share = kStrongestWash; share > 0; share -= kWashStep) {
    TRgb wash = Mix(base, HighlightHue(colour), share);
    if (ContrastRatio(text, wash) >= kBodyTextContrast) return wash;
  }
  return base;
}

}  // namespace solvane

#include "richtext/Contrast.h"

#include <algorithm>
#include <cmath>

namespace solvane {

namespace {

double Linear(uint8_t channel) {
  double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Hue, saturation and lightness, each from 0 to 1.
struct THsl {
  double Hue = 0;
  double Saturation = 0;
  double Lightness = 0;
};

THsl ToHsl(TRgb colour) {
  double red = colour.Red / 255.0, green = colour.Green / 255.0, blue = colour.Blue / 255.0;
  double high = std::max({red, green, blue}), low = std::min({red, green, blue});
  THsl hsl{.Lightness = (high + low) / 2};
  double span = high - low;
  if (span == 0) return hsl;
  hsl.Saturation = span / (1 - std::abs(2 * hsl.Lightness - 1));
  double hue = high == red     ? std::fmod((green - blue) / span + 6, 6)
               : high == green ? (blue - red) / span + 2
                               : (red - green) / span + 4;
  hsl.Hue = hue / 6;
  return hsl;
}

uint8_t Channel(double value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

TRgb FromHsl(THsl hsl) {
  double chroma = (1 - std::abs(2 * hsl.Lightness - 1)) * hsl.Saturation;
  double sector = hsl.Hue * 6;
  double second = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
  double red = 0, green = 0, blue = 0;
  switch (static_cast<int>(sector) % 6) {
    case 0:
      red = chroma, green = second;
      break;
    case 1:
      red = second, green = chroma;
      break;
    case 2:
      green = chroma, blue = second;
      break;
    case 3:
      green = second, blue = chroma;
      break;
    case 4:
      red = second, blue = chroma;
      break;
    default:
      red = chroma, blue = second;
      break;
  }
  double base = hsl.Lightness - chroma / 2;
  return {Channel(red + base), Channel(green + base), Channel(blue + base)};
}

}  // namespace

double RelativeLuminance(TRgb colour) {
  return 0.2126 * Linear(colour.Red) + 0.7152 * Linear(colour.Green) + 0.0722 * Linear(colour.Blue);
}

double ContrastRatio(TRgb first, TRgb second) {
  double one = RelativeLuminance(first), other = RelativeLuminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

TRgb ReadableShade(TRgb colour, TRgb background, double contrast) {
  if (ContrastRatio(colour, background) >= contrast) return colour;
  // Black on a background has more contrast than white exactly when the
  // background is lighter than the luminance where the two are equal.
  bool darken = RelativeLuminance(background) > std::sqrt(1.05 * 0.05) - 0.05;
  THsl hsl = ToHsl(colour);
  // Lightness moves the luminance one way only, so the nearest shade that
  // reaches the contrast is found by halving the stretch towards the end.
  double near = hsl.Lightness, far = darken ? 0.0 : 1.0;
  THsl shade = hsl;
  shade.Lightness = far;
  if (ContrastRatio(FromHsl(shade), background) < contrast) return FromHsl(shade);
  for (int step = 0; step < 24; ++step) {
    shade.Lightness = (near + far) / 2;
    if (ContrastRatio(FromHsl(shade), background) >= contrast) far = shade.Lightness;
    else near = shade.Lightness;
  }
  shade.Lightness = far;
  return FromHsl(shade);
}

}  // namespace solvane

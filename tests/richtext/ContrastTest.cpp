#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "richtext/Contrast.h"

namespace solvane {
namespace {

constexpr TRgb kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr TRgb kRed{255, 0, 0}, kNavy{0, 0, 128}, kGreen{0, 128, 0};
constexpr TRgb kCyan{0, 255, 255}, kMagenta{255, 0, 255};
constexpr TRgb kDarkPage{45, 45, 45}, kLightGreyPage{240, 240, 240}, kMidGrey{119, 119, 119};

TEST(ContrastTest, RatiosOfKnownPairs) {
  struct TCase {
    TRgb First, Second;
    double Ratio;
  };
  const std::vector<TCase> cases{
      {kBlack, kWhite, 21.0}, {kWhite, kBlack, 21.0}, {kWhite, kWhite, 1.0},
      {kRed, kWhite, 4.00},   {kNavy, kWhite, 16.01}, {kGreen, kWhite, 5.14},
  };
  for (const TCase& c : cases) EXPECT_NEAR(ContrastRatio(c.First, c.Second), c.Ratio, 0.01);
}

double Hue(TRgb colour) {
  return std::atan2(std::sqrt(3.0) * (colour.Green - colour.Blue),
                    2.0 * colour.Red - colour.Green - colour.Blue);
}

// Every page colour on light and dark pages: the shade reaches the figure,
// keeps its hue, and is the colour itself wherever that already reads.
TEST(ContrastTest, ShadesOfPageColoursReadOnEveryPage) {
  for (TRgb background : {kWhite, kLightGreyPage, kDarkPage, kBlack}) {
    for (TRgb colour : {kRed, kNavy, kGreen, kCyan, kMagenta, kBlack, kWhite}) {
      TRgb shade = ReadableShade(colour, background, kBodyTextContrast);
      EXPECT_GE(ContrastRatio(shade, background), kBodyTextContrast);
      if (ContrastRatio(colour, background) >= kBodyTextContrast) {
        EXPECT_EQ(shade, colour);
      }
      bool grey = colour.Red == colour.Green && colour.Green == colour.Blue;
      if (grey) {
        EXPECT_TRUE(shade.Red == shade.Green && shade.Green == shade.Blue);
      } else {
        EXPECT_NEAR(Hue(shade), Hue(colour), 0.02);
      }
    }
  }
}

// The shade is the nearest that reads: one step nearer the colour would not.
TEST(ContrastTest, ShadeIsTheNearestThatReads) {
  struct TCase {
    TRgb Colour, Background;
    bool Lighter;
  };
  const std::vector<TCase> cases{
      {kRed, kWhite, false}, {kNavy, kDarkPage, true}, {kGreen, kDarkPage, true},
      {kNavy, kBlack, true}, {kCyan, kWhite, false},
  };
  for (const TCase& c : cases) {
    TRgb shade = ReadableShade(c.Colour, c.Background, kBodyTextContrast);
    EXPECT_EQ(RelativeLuminance(shade) > RelativeLuminance(c.Colour), c.Lighter);
    EXPECT_LT(ContrastRatio(shade, c.Background), kBodyTextContrast + 0.2);
  }
}

// On a mid grey neither way reaches 4.5 for every hue; the shade then goes
// as far as it can, on the side with more room.
TEST(ContrastTest, UnreachableFigureGivesTheFarthestShade) {
  TRgb shade = ReadableShade(kMidGrey, kMidGrey, 21.0);
  EXPECT_EQ(shade, kBlack);
}

}  // namespace
}  // namespace solvane

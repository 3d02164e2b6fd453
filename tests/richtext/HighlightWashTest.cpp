/*
 * Runs HighlightWash over a table of three pages and a table of six colours and checks each result
 * against the page and its text. Two cases loop over both tables, so a row added to either is
 * tested at once; the other two use fixed colours. The cases share only these constants, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "richtext/Contrast.h"
#include "richtext/HighlightWash.h"

namespace solvane {
namespace {

struct TPageColours {
  const char* Name;
  TRgb Base;
  TRgb Text;
};

// A light page, the program's dark one, and a desktop's dark grey.
const TPageColours kPages[] = {
    {"light", {255, 255, 255}, {0, 0, 0}},
    {"dark", {30, 30, 30}, {230, 230, 230}},
    {"grey", {36, 36, 36}, {255, 255, 255}},
};

// None stays out: its wash is the page colour itself, which would fail the check against
// page.Base.
const THighlightColour kColours[] = {THighlightColour::Yellow, THighlightColour::Green,
                                     THighlightColour::Blue,   THighlightColour::Pink,
                                     THighlightColour::Orange, THighlightColour::Violet};

TEST(HighlightWashTest, EveryWashKeepsTheTextReadableAndShowsItsColour) {
  for (const TPageColours& page : kPages) {
    for (THighlightColour colour : kColours) {
      SCOPED_TRACE(std::string(page.Name) + " colour " + std::to_string(int(colour)));
      TRgb wash = HighlightWash(colour, page.Base, page.Text);
      EXPECT_GE(ContrastRatio(page.Text, wash), kBodyTextContrast);
      EXPECT_NE(wash, page.Base);
    }
  }
}

TEST(HighlightWashTest, TheSixWashesDifferOnEachPage) {
  for (const TPageColours& page : kPages) {
    std::set<std::tuple<int, int, int>> washes;
    for (THighlightColour colour : kColours) {
      TRgb wash = HighlightWash(colour, page.Base, page.Text);
      washes.insert({wash.Red, wash.Green, wash.Blue});
    }
    // Equal washes collapse in the set, so two alike would give 5. The 6 must follow the length of
    // kColours.
    EXPECT_EQ(washes.size(), 6u) << page.Name;
  }
}

TEST(HighlightWashTest, NoneIsThePageItself) {
  EXPECT_EQ(HighlightWash(THighlightColour::None, {30, 30, 30}, {230, 230, 230}),
            (TRgb{30, 30, 30}));
}

TEST(HighlightWashTest, AWashLeansTowardsItsHue) {
  TRgb yellow = HighlightWash(THighlightColour::Yellow, {255, 255, 255}, {0, 0, 0});
  EXPECT_EQ(yellow.Red, 255);
  EXPECT_LT(yellow.Blue, 200);
  TRgb blue = HighlightWash(THighlightColour::Blue, {30, 30, 30}, {230, 230, 230});
  // This page has 30 in both red and blue, so the lead must come from the hue.
  EXPECT_GT(blue.Blue, blue.Red + 20);
}

}  // namespace
}  // namespace solvane

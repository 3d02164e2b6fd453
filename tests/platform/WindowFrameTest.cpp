/*
 * Checks a table of screen sizes and usable areas against the frame FirstWindowFrame gives a first
 * window.
 */
#include "platform/WindowFrame.h"

#include <gtest/gtest.h>

#include "support/QGeometryPrinter.h"

namespace solvane {
namespace {

// The frames agree with a width of the screen's less 100, at most 1200, and a height less 100, cut
// to the area and centred: 768 - 100 = 668 becomes 600 beside the dock.
TEST(WindowFrameTest, AFirstWindowSuitsTheScreenItOpensOn) {
  const struct {
    const char* Screen;
    QSize Size;
    QRect Area;
    QRect Frame;
  } cases[] = {
      {"small, a task bar below", {800, 600}, {0, 0, 800, 570}, {50, 35, 700, 500}},
      {"a laptop's, a panel above", {1366, 768}, {0, 40, 1366, 728}, {83, 70, 1200, 668}},
      {"wide", {2560, 1440}, {0, 0, 2560, 1400}, {680, 30, 1200, 1340}},
      {"a dock taking a third", {1024, 768}, {0, 0, 1024, 600}, {50, 0, 924, 600}},
      {"the second of two, on the right", {1920, 1080}, {1920, 0, 1920, 1080}, {2280, 50, 1200, 980}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FirstWindowFrame(c.Size, c.Area), c.Frame) << c.Screen;
}

}  // namespace
}  // namespace solvane

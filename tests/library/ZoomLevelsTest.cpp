/*
 * Checks that zoom steps move through a fixed list of levels without leaving its ends, and that
 * any number is brought to a level.
 */
#include <gtest/gtest.h>

#include "library/ZoomLevels.h"

namespace solvane {
namespace {

struct TStepCase {
  int From;
  int Steps;
  int Expected;
};

TEST(ZoomLevelsTest, StepsGoThroughTheLevelsAndStopAtHalfAndFourTimes) {
  // 104 steps up as 100 would, and 1000 steps down as 400 would.
  const TStepCase cases[] = {
      {100, 1, 110}, {100, -1, 90}, {110, -1, 100}, {90, 2, 110},  {50, -1, 50},
      {400, 1, 400}, {300, 5, 400}, {67, -3, 50},   {104, 1, 110}, {1000, -1, 300},
  };
  for (const TStepCase& step : cases)
    EXPECT_EQ(ZoomStepped(step.From, step.Steps), step.Expected)
        << step.From << " by " << step.Steps;
}

TEST(ZoomLevelsTest, AValueFromAFileIsTakenAsTheNearestLevel) {
  EXPECT_EQ(ZoomLevelNear(100), 100);
  EXPECT_EQ(ZoomLevelNear(0), 50);
  EXPECT_EQ(ZoomLevelNear(-7), 50);
  EXPECT_EQ(ZoomLevelNear(123), 125);
  EXPECT_EQ(ZoomLevelNear(99999), 400);
}

}  // namespace
}  // namespace solvane

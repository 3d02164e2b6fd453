/*
 * Checks how a shelf of modules is split into menu levels, how many entries a level takes, and how
 * a caption follows the interface language. Layout flattens the levels into one string, so a
 * single comparison covers their bounds, order and onward links.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/BibleMenuLayout.h"
#include "library/Language.h"

namespace solvane {
namespace {

// Levels as text: "first-last" with a "+" when a "More" item leads on;
// shelf positions counted from 1.
std::string Layout(int modules, int perLevel) {
  std::string text;
  for (const TBibleMenuLevel& level : BibleMenuLevels(modules, perLevel)) {
    if (!text.empty()) text += ' ';
    text += (level.More ? "+" : "") + std::to_string(level.First + 1) + "-" +
            std::to_string(level.Last + 1);
  }
  return text;
}

// A level holds one module more than PerLevel: 80 modules at 34 give 35, 35 and the last 10. A
// negative PerLevel works like 0, one module a level, and an empty shelf has no levels.
TEST(BibleMenuLayoutTest, LevelsHoldPerLevelPlusOneModules) {
  const struct {
    int Modules;
    int PerLevel;
    const char* Layout;
  } cases[] = {
      {80, 34, "+1-35 +36-70 71-80"},
      {35, 34, "1-35"},
      {36, 34, "+1-35 36-36"},
      {1, 34, "1-1"},
      {0, 34, ""},
      {3, 0, "+1-1 +2-2 3-3"},
      {3, -5, "+1-1 +2-2 3-3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Layout(c.Modules, c.PerLevel), c.Layout) << c.Modules << " modules, p " << c.PerLevel;
}

// Past what 8-bit counters could hold the same rule lists every module once.
TEST(BibleMenuLayoutTest, AShelfOfAnySizeIsListedOnceInOrder) {
  int next = 0;
  for (const TBibleMenuLevel& level : BibleMenuLevels(1000, 200)) {
    EXPECT_EQ(level.First, next);
    next = level.Last + 1;
  }
  EXPECT_EQ(next, 1000);
}

TEST(BibleMenuLayoutTest, PerLevelComesFromTheScreenAndMenuHeights) {
  EXPECT_EQ(BibleMenuPerLevel(768, 19), 34);
  EXPECT_EQ(BibleMenuPerLevel(768, -3), 768);
  EXPECT_EQ(BibleMenuPerLevel(0, 19), 0);
}

TEST(LanguageTest, PickLangFollowsTheInterfaceLanguage) {
  LangRussian = false;
  EXPECT_EQ(PickLang("&Tools", "Сервис"), "&Tools");
  LangRussian = true;
  EXPECT_EQ(PickLang("&Tools", "Сервис"), "Сервис");
  // PickLang follows this global, so it goes back to false for tests that run later in the
  // process.
  LangRussian = false;
}

}  // namespace
}  // namespace solvane

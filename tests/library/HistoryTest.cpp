// The rules of back and forward as a web browser keeps them, and the bound
// on the places kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/History.h"
#include "library/ModuleChange.h"
#include "library/Titles.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

// A place written as its chapter number only, in book 1 verse 1; the
// sequences below read as a person's clicks on chapters.
RActiveVerse Chapter(int chapter) { return {1, static_cast<uint8_t>(chapter), 1}; }

std::vector<int> Chapters(const std::deque<RActiveVerse>& places) {
  std::vector<int> chapters;
  for (const RActiveVerse& place : places) chapters.push_back(place.Chapter);
  return chapters;
}

// One step of a sequence: a move to a chapter ('m'), or back or forward by
// a number of places ('b', 'f').
struct TStep {
  char Kind;
  int Value;
};

struct THistoryRun {
  THistory History;
  RActiveVerse Here = Chapter(1);

  void Run(const std::vector<TStep>& steps) {
    for (const TStep& step : steps) {
      auto count = static_cast<size_t>(step.Value);
      if (step.Kind == 'm') {
        History.Move(Here, Chapter(step.Value));
        Here = Chapter(step.Value);
      }
      if (step.Kind == 'b') Here = History.Back(Here, count);
      if (step.Kind == 'f') Here = History.Forward(Here, count);
    }
  }
};

TEST(HistoryTest, MovesBackAndForwardAsABrowser) {
  const struct {
    const char* Case;
    std::vector<TStep> Steps;
    int Here;
    std::vector<int> Back, Forward;
  } cases[] = {
      {"nothing yet", {}, 1, {}, {}},
      {"each move records the place left", {{'m', 2}, {'m', 3}}, 3, {2, 1}, {}},
      {"back returns and forward keeps where it was", {{'m', 2}, {'m', 3}, {'b', 1}}, 2, {1}, {3}},
      {"forward after back returns", {{'m', 2}, {'m', 3}, {'b', 1}, {'f', 1}}, 3, {2, 1}, {}},
      {"a move after back drops the forward places",
       {{'m', 2}, {'m', 3}, {'b', 1}, {'m', 5}},
       5,
       {2, 1},
       {}},
      {"a move to the place itself records nothing", {{'m', 2}, {'m', 2}}, 2, {1}, {}},
      {"a move to the place itself keeps the forward places",
       {{'m', 2}, {'b', 1}, {'m', 1}},
       1,
       {},
       {2}},
      {"several places back at once, from a list",
       {{'m', 2}, {'m', 3}, {'m', 4}, {'b', 3}},
       1,
       {},
       {2, 3, 4}},
      {"several places forward at once", {{'m', 2}, {'m', 3}, {'b', 2}, {'f', 2}}, 3, {2, 1}, {}},
      {"back with nothing back stays", {{'b', 1}}, 1, {}, {}},
      {"forward with nothing forward stays", {{'m', 2}, {'f', 1}}, 2, {1}, {}},
      {"more steps than places stays", {{'m', 2}, {'b', 2}}, 2, {1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    THistoryRun run;
    run.Run(c.Steps);
    EXPECT_EQ(run.Here.Chapter, c.Here);
    EXPECT_EQ(Chapters(run.History.BackPlaces()), c.Back);
    EXPECT_EQ(Chapters(run.History.ForwardPlaces()), c.Forward);
  }
}

TEST(HistoryTest, KeepsTheLastHundredPlaces) {
  THistoryRun run;
  for (int chapter = 2; chapter <= 150; ++chapter) run.Run({{'m', chapter}});
  ASSERT_EQ(run.History.BackPlaces().size(), THistory::kMaxPlaces);
  EXPECT_EQ(run.History.BackPlaces().front().Chapter, 149);
  EXPECT_EQ(run.History.BackPlaces().back().Chapter, 50);
  // Going back and forth moves places between the lists and keeps them all.
  run.Run({{'b', 100}});
  EXPECT_EQ(run.Here.Chapter, 50);
  EXPECT_TRUE(run.History.BackPlaces().empty());
  EXPECT_EQ(run.History.ForwardPlaces().size(), THistory::kMaxPlaces);
  run.Run({{'f', 100}});
  EXPECT_EQ(run.Here.Chapter, 150);
  EXPECT_EQ(run.History.BackPlaces().back().Chapter, 50);
}

TEST(HistoryTest, AVerseIsAPlaceOfItsOwnAndNoBookIsNone) {
  THistory history;
  history.Move({0, 1, 1}, {43, 3, 1});
  history.Move({43, 3, 1}, {43, 3, 16});
  history.Move({43, 3, 16}, {43, 3, 16});
  ASSERT_EQ(history.BackPlaces().size(), 1u);
  EXPECT_EQ(history.BackPlaces().front().Verse, 1);
  // Back from a page that shows no book, as one of a module without it.
  EXPECT_EQ(history.Back({0, 3, 16}).Verse, 1);
  EXPECT_TRUE(history.ForwardPlaces().empty());
}

class PlaceNameTest : public test::TLibraryTest {
 protected:
  void Start(const std::string& unitsIni) {
    home.WriteModule("m.txt", "#name\tM\r\n43\t3\t16\tv\r\n");
    home.WriteTitles("ru.txt", "43\tОт Иоанна\r\n");
    home.WriteUnitsIni(unitsIni);
    LibraryStartup();
    MakeModuleCurrent(test::ModuleIndex("M.txt"));
    LoadNationalTitles();
  }
};

TEST_F(PlaceNameTest, NamesThePlaceInTheModulesOwnTitles) {
  const struct {
    const char* Case;
    std::string UnitsIni;
    RActiveVerse Place;
    std::u16string Name;
  } cases[] = {
      {"English titles", "", {43, 3, 16}, u"John 3:16"},
      {"no verse", "", {43, 3, 0}, u"John 3"},
      {"national titles",
       "[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=ru\r\n",
       {43, 3, 1},
       u"От Иоанна 3:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Start(c.UnitsIni);
    EXPECT_EQ(PlaceName(c.Place), c.Name);
    LibraryRelease();
  }
}

}  // namespace
}  // namespace solvane

// The Study page's list without a widget: each entry named in the current
// module's titles, the two orders, and the filter by text, folder and colour.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/Library.h"
#include "library/ModuleChange.h"
#include "library/Utf8.h"
#include "library/study/StudyRows.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

// The range starts as the single verse given; Highlight widens it afterwards by setting LastVerse.
TStudyEntry Entry(TStudyKind kind, int64_t id, TVerseKey verse, int64_t made, int64_t changed) {
  TStudyEntry entry;
  entry.Kind = kind;
  entry.Id = id;
  entry.Verse = verse;
  entry.LastVerse = verse.Verse;
  entry.Made = made;
  entry.Changed = changed;
  return entry;
}

TStudyEntry Bookmark(int64_t id, TVerseKey verse, std::string label, std::string folder,
                     int64_t changed) {
  // One time serves as both Made and Changed, so only notes can have two different times.
  TStudyEntry entry = Entry(TStudyKind::Bookmark, id, verse, changed, changed);
  entry.Label = std::move(label);
  entry.Folder = std::move(folder);
  return entry;
}

TStudyEntry Highlight(int64_t id, TVerseKey verse, int last, THighlightColour colour,
                      int64_t changed) {
  TStudyEntry entry = Entry(TStudyKind::Highlight, id, verse, changed, changed);
  entry.LastVerse = last;
  entry.Colour = colour;
  return entry;
}

TStudyEntry Note(int64_t id, TVerseKey verse, std::string plain, int64_t made, int64_t changed) {
  TStudyEntry entry = Entry(TStudyKind::Note, id, verse, made, changed);
  entry.Plain = std::move(plain);
  return entry;
}

// The defaults restrict nothing: an absent folder lets every folder through, and the colour None
// stands for any colour, not for entries without one.
TStudyFilter Filter(std::u16string text, std::optional<std::string> folder = std::nullopt,
                    THighlightColour colour = THighlightColour::None) {
  TStudyFilter filter;
  filter.Text = std::move(text);
  filter.Folder = std::move(folder);
  filter.Colour = colour;
  return filter;
}

class StudyRowsTest : public test::TLibraryTest {
 protected:
  void SetUp() override {
    home.WriteModule("m.txt", "#name\tM\r\n1\t1\t1\tv\r\n");
    LibraryStartup();
    // References are written with the current module's titles, so a module must be current before
    // rows are loaded. It holds only Genesis 1:1; entries in other books are still named, because
    // a reference does not need the verse to be there.
    MakeModuleCurrent(test::ModuleIndex("M.txt"));
    // Ids repeat between kinds, so an entry is told apart by its kind and id together. The entries
    // are given in neither of the two orders, and the note has the oldest Made but the newest
    // Changed.
    rows.Load({Bookmark(1, {43, 3, 16}, "God so loved", "Gospel", 500),
               Highlight(1, {1, 1, 1}, 3, THighlightColour::Yellow, 300),
               Highlight(2, {19, 23, 1}, 1, THighlightColour::Green, 400),
               Note(1, {43, 3, 16}, "Nicodemus came by NIGHT\nsecond line", 100, 600),
               Bookmark(2, {19, 23, 1}, "Shepherd", "Psalms", 200)});
  }

  // The rows shown, each as its reference and kind.
  std::vector<std::string> Shown(const TStudyFilter& filter,
                                 TStudyOrder order = TStudyOrder::Newest) {
    std::vector<std::string> shown;
    // The filter gives row numbers in display order, and each is turned back into its entry
    // through Row.
    for (int row : rows.Shown(filter, order)) {
      const TStudyRow& r = rows.Row(row);
      // The kinds count from 1, so Bookmark takes B, Highlight H and Note N. A new kind needs its
      // letter added here.
      shown.push_back(EncodeUtf8(StudyReference(r.Entry)) + " " +
                      "BHN"[static_cast<int>(r.Entry.Kind) - 1]);
    }
    return shown;
  }

  TStudyRows rows;
};

TEST_F(StudyRowsTest, BothOrdersListEveryEntryNamedInTheModulesTitles) {
  // Newest goes by Changed, which runs 600, 500, 400, 300, 200. By Made the note, at 100, would
  // come last.
  EXPECT_EQ(Shown(Filter(u""), TStudyOrder::Newest),
            (std::vector<std::string>{"John 3:16 N", "John 3:16 B", "Psalms 23:1 H",
                                      "Genesis 1:1-3 H", "Psalms 23:1 B"}));
  // On one verse: by the end of the range, then bookmarks, highlights, notes.
  EXPECT_EQ(Shown(Filter(u""), TStudyOrder::Bible),
            (std::vector<std::string>{"Genesis 1:1-3 H", "Psalms 23:1 B", "Psalms 23:1 H",
                                      "John 3:16 B", "John 3:16 N"}));
}

// The text is looked for as a part of the label, the folder, the note or the reference, each taken
// by itself. "loved gospel" finds nothing because "loved" ends the label and "Gospel" is the
// folder. Text, folder and colour must all hold at once: "john" with the folder Gospel leaves out
// the note on the same verse, which has no folder.
TEST_F(StudyRowsTest, TheFilterLetsThroughWhatEveryGivenPartHolds) {
  constexpr THighlightColour kAny = THighlightColour::None;
  const struct {
    const char* Case;
    const char16_t* Text;
    const char* Folder;  // nullptr: any
    THighlightColour Colour;
    std::vector<std::string> Shown;
  } cases[] = {
      {"label, any case", u"SHEPHERD", nullptr, kAny, {"Psalms 23:1 B"}},
      {"folder", u"gosp", nullptr, kAny, {"John 3:16 B"}},
      {"note text past its first line", u"second", nullptr, kAny, {"John 3:16 N"}},
      {"note text, any case", u"night", nullptr, kAny, {"John 3:16 N"}},
      {"reference", u"psalms 23", nullptr, kAny, {"Psalms 23:1 H", "Psalms 23:1 B"}},
      {"range", u"1:1-3", nullptr, kAny, {"Genesis 1:1-3 H"}},
      {"no word across two parts", u"loved gospel", nullptr, kAny, {}},
      {"folder chosen", u"", "Psalms", kAny, {"Psalms 23:1 B"}},
      {"colour chosen", u"", nullptr, THighlightColour::Green, {"Psalms 23:1 H"}},
      {"colour kept by no entry", u"", nullptr, THighlightColour::Violet, {}},
      {"text and folder", u"john", "Gospel", kAny, {"John 3:16 B"}},
      {"text and folder, nothing in both", u"shepherd", "Gospel", kAny, {}},
      {"text and colour", u"genesis", nullptr, THighlightColour::Yellow, {"Genesis 1:1-3 H"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    std::optional<std::string> folder;
    // A null pointer must not reach std::string, so the folder is set only when the case names
    // one.
    if (c.Folder) folder = c.Folder;
    EXPECT_EQ(Shown(Filter(c.Text, folder, c.Colour)), c.Shown);
  }
}

TEST_F(StudyRowsTest, AVersePastWhatAPlaceHoldsIsNamedWithItsNumber) {
  // Load replaces the rows from SetUp, so row 0 is this bookmark. The verse 300 does not fit in
  // one byte, which would leave 44, so the reference must come from the entry's full number.
  rows.Load({Bookmark(1, {19, 119, 300}, "", "", 1)});
  EXPECT_EQ(StudyReference(rows.Row(0).Entry), u"Psalms 119:300");
}

}  // namespace
}  // namespace solvane

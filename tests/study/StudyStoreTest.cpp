// What the store keeps and answers: the chapter the Bible page draws, the
// listing of the Study page, and an entry taken out and put back.

#include <gmock/gmock.h>

#include "StudyFiles.h"

namespace solvane {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Drives a TStudyStore that SetUp opens on a database file: bookmarks, highlights and notes go in
// through its setters and are read back through Chapter, Entries, Note and Records. Chapter merges
// the kinds into one entry per verse, Entries lists them kind by kind, and Records gives them in
// verse order with the RTF. Many checks pick results by index, so they hold the order as well as
// the content. Remove hands out a record that Restore puts back under the same id.
class StudyStoreTest : public test::TStudyFolder {
 protected:
  void SetUp() override { store_ = test::OpenStudy(Path()); }

  // The chapter's colours as "verse:colour" for the verses highlighted.
  std::string Colours(int book, int chapter) {
    // Each verse adds its own trailing space, so verses 3 and 4 in yellow give "3:1 4:1 " and the
    // expected strings must end in a space too. The number is the enum's value, so renumbering the
    // colours breaks these cases.
    std::string out;
    for (const TVerseStudy& verse : store_->Chapter(book, chapter))
      if (verse.Colour != THighlightColour::None)
        out += std::to_string(verse.Verse) + ":" + std::to_string(int(verse.Colour)) + " ";
    return out;
  }

  std::unique_ptr<TStudyStore> store_;
};

TEST_F(StudyStoreTest, AChapterAnswersOneEntryPerVerseWithAnythingInVerseOrder) {
  // The entries go in out of verse order, with one in the next chapter and one in chapter 23 of
  // another book, so the answer has to be sorted and matched on both book and chapter.
  store_->AddBookmark({19, 23, 4}, "valley", "");
  store_->SetNote({19, 23, 1}, "{\\rtf1 Shepherd\\par more}", "Shepherd\nmore");
  // Verses 4 to 5 overlap the bookmark on verse 4: that verse stays one entry with both marks, and
  // verse 5 gets an entry for its colour alone. With the note on verse 1 that makes three.
  store_->SetHighlight({19, 23, 4}, 5, THighlightColour::Blue);
  store_->AddBookmark({19, 24, 1}, "next chapter", "");
  store_->SetNote({20, 23, 1}, "{\\rtf1 other book}", "other book");

  std::vector<TVerseStudy> chapter = store_->Chapter(19, 23);
  ASSERT_EQ(chapter.size(), 3u);
  EXPECT_EQ(chapter[0].Verse, 1);
  EXPECT_TRUE(chapter[0].Noted);
  EXPECT_EQ(chapter[0].NoteFirstLine, "Shepherd");
  EXPECT_FALSE(chapter[0].Bookmarked);
  EXPECT_EQ(chapter[1].Verse, 4);
  EXPECT_TRUE(chapter[1].Bookmarked);
  EXPECT_EQ(chapter[1].Colour, THighlightColour::Blue);
  EXPECT_EQ(chapter[2].Verse, 5);
  EXPECT_FALSE(chapter[2].Bookmarked);
  EXPECT_TRUE(store_->Chapter(19, 22).empty());
}

// First, Last and Colour go to the second SetHighlight call, and Expected is what Colours gives
// after it. Name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct THighlightCase {
  const char* Name;
  int First, Last;
  THighlightColour Colour;
  const char* Expected;  // over 3..8 yellow, already kept
};

class HighlightCutTest : public StudyStoreTest,
                         public ::testing::WithParamInterface<THighlightCase> {};

// Green on 5 to 6 cuts the yellow 3 to 8 into 3 to 4 and 7 to 8, and the three pieces read "3:1
// 4:1 5:2 6:2 7:1 8:1 ".
TEST_P(HighlightCutTest, ANewHighlightOrNoneReplacesTheOldOnlyOnItsVerses) {
  store_->SetHighlight({1, 1, 3}, 8, THighlightColour::Yellow);
  const THighlightCase& c = GetParam();
  store_->SetHighlight({1, 1, c.First}, c.Last, c.Colour);
  EXPECT_EQ(Colours(1, 1), c.Expected);
}

// None clears verses instead of colouring them, so 4 to 7 leaves only 3 and 8. Reversed passes 6
// and 5 and must colour the same verses as 5 to 6. The edge cases reach past the old highlight,
// where verses without a colour gain one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightCutTest,
    ::testing::Values(
        THighlightCase{"Inside", 5, 6, THighlightColour::Green, "3:1 4:1 5:2 6:2 7:1 8:1 "},
        THighlightCase{"LeftEdge", 1, 4, THighlightColour::Pink, "1:4 2:4 3:4 4:4 5:1 6:1 7:1 8:1 "},
        THighlightCase{"RightEdge", 8, 9, THighlightColour::Violet, "3:1 4:1 5:1 6:1 7:1 8:6 9:6 "},
        THighlightCase{"Whole", 2, 9, THighlightColour::Orange,
                       "2:5 3:5 4:5 5:5 6:5 7:5 8:5 9:5 "},
        THighlightCase{"NoneInside", 4, 7, THighlightColour::None, "3:1 8:1 "},
        THighlightCase{"NoneWhole", 3, 8, THighlightColour::None, ""},
        THighlightCase{"Reversed", 6, 5, THighlightColour::Blue, "3:1 4:1 5:3 6:3 7:1 8:1 "},
        THighlightCase{"Apart", 10, 10, THighlightColour::Green,
                       "3:1 4:1 5:1 6:1 7:1 8:1 10:2 "}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StudyStoreTest, ASplitHighlightKeepsItsTimeInBothParts) {
  store_->SetHighlight({1, 1, 1}, 9, THighlightColour::Yellow);
  int64_t made = store_->Entries().Entries.at(0).Made;
  // Clearing verse 5 splits 1 to 9 into 1 to 4 and 6 to 9. Both parts must carry the time read
  // before the cut, not the time of the cut.
  store_->SetHighlight({1, 1, 5}, 5, THighlightColour::None);
  std::vector<TStudyEntry> parts = store_->Entries().Entries;
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].Verse.Verse, 1);
  EXPECT_EQ(parts[0].LastVerse, 4);
  EXPECT_EQ(parts[1].Verse.Verse, 6);
  EXPECT_EQ(parts[1].LastVerse, 9);
  EXPECT_EQ(parts[0].Made, made);
  EXPECT_EQ(parts[1].Made, made);
}

// Verse, label and folder together decide whether a bookmark is the same. The third call differs
// only in its folder and so makes a second entry.
TEST_F(StudyStoreTest, TheSameBookmarkAgainIsTheOneKept) {
  int64_t first = store_->AddBookmark({1, 2, 3}, "label", "folder");
  EXPECT_EQ(store_->AddBookmark({1, 2, 3}, "label", "folder"), first);
  EXPECT_NE(store_->AddBookmark({1, 2, 3}, "label", "other"), first);
  EXPECT_EQ(store_->Entries().Entries.size(), 2u);
}

TEST_F(StudyStoreTest, ANoteIsMadeChangedAndRemoved) {
  TVerseKey verse{43, 1, 1};
  EXPECT_FALSE(store_->Note(verse));
  store_->SetNote(verse, "{\\rtf1 Word}", "Word");
  std::optional<TVerseNote> made = store_->Note(verse);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Verse, verse);
  EXPECT_EQ(made->Rtf, "{\\rtf1 Word}");
  EXPECT_EQ(made->Plain, "Word");
  EXPECT_GT(made->Made, 0);

  // A second note on the verse changes the first in place: the id stays and the listing still
  // holds one entry.
  store_->SetNote(verse, "{\\rtf1 The Word}", "The Word");
  std::optional<TVerseNote> changed = store_->Note(verse);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->Id, made->Id);
  EXPECT_EQ(changed->Plain, "The Word");
  EXPECT_EQ(store_->Entries().Entries.size(), 1u);

  // Setting empty texts removes the note. The chapter must then be empty too, with no entry left
  // behind for a verse that has nothing on it.
  store_->SetNote(verse, "", "");
  EXPECT_FALSE(store_->Note(verse));
  EXPECT_TRUE(store_->Chapter(43, 1).empty());
}

TEST_F(StudyStoreTest, APlaceOutsideTheBibleIsRefused) {
  // Each call has one number out of range: the book, the last verse, then the chapter.
  EXPECT_THROW(store_->AddBookmark({87, 1, 1}, "", ""), EStudyError);
  EXPECT_THROW(store_->SetHighlight({1, 1, 1}, 100000, THighlightColour::Blue), EStudyError);
  EXPECT_THROW(store_->SetNote({1, 0, 1}, "{\\rtf1 x}", "x"), EStudyError);
  // A refused call must leave nothing behind, not even the part of the highlight that starts at a
  // valid verse.
  EXPECT_TRUE(store_->Entries().Entries.empty());
}

TEST_F(StudyStoreTest, TheListingHoldsEveryEntryAndTheFolders) {
  store_->AddBookmark({1, 1, 1}, "start", "law");
  store_->AddBookmark({40, 5, 3}, "blessed", "gospels");
  store_->AddBookmark({40, 5, 4}, "", "");
  store_->AddBookmark({41, 1, 1}, "mark", "gospels");
  store_->SetHighlight({40, 5, 3}, 10, THighlightColour::Pink);
  store_->SetNote({40, 5, 3}, "{\\rtf1 poor}", "poor in spirit");

  TStudyListing listing = store_->Entries();
  // Two bookmarks share "gospels" but it is listed once, the names are sorted, and the bookmark
  // without a folder adds no empty name.
  EXPECT_THAT(listing.Folders, ElementsAre("gospels", "law"));
  ASSERT_EQ(listing.Entries.size(), 6u);
  // Bookmarks come first, then highlights, then notes: four bookmarks take 0 to 3, the highlight
  // is 4 and the note 5.
  const TStudyEntry& highlight = listing.Entries[4];
  EXPECT_EQ(highlight.Kind, TStudyKind::Highlight);
  EXPECT_EQ(highlight.Verse, (TVerseKey{40, 5, 3}));
  EXPECT_EQ(highlight.LastVerse, 10);
  EXPECT_EQ(highlight.Colour, THighlightColour::Pink);
  const TStudyEntry& note = listing.Entries[5];
  EXPECT_EQ(note.Kind, TStudyKind::Note);
  EXPECT_EQ(note.Plain, "poor in spirit");
  // A note covers one verse, so its last verse is its own.
  EXPECT_EQ(note.LastVerse, 3);
  EXPECT_EQ(listing.Entries[1].Label, "blessed");
  EXPECT_EQ(listing.Entries[1].Folder, "gospels");
}

TEST_F(StudyStoreTest, ARemovedEntryComesBackExactlyAsItWas) {
  store_->AddBookmark({1, 1, 1}, "start", "law");
  store_->SetHighlight({1, 1, 2}, 4, THighlightColour::Green);
  store_->SetNote({1, 1, 1}, "{\\rtf1 {\\b void}}", "void");
  TStudyListing before = store_->Entries();
  // The loop walks the listing taken beforehand and restores each entry before removing the next,
  // so the count drops by exactly one each time. A second Remove of the same id finds nothing.
  for (const TStudyEntry& entry : before.Entries) {
    std::optional<TStudyRecord> removed = store_->Remove(entry.Kind, entry.Id);
    ASSERT_TRUE(removed);
    EXPECT_EQ(store_->Entries().Entries.size(), before.Entries.size() - 1);
    EXPECT_FALSE(store_->Remove(entry.Kind, entry.Id));
    store_->Restore(*removed);
  }
  TStudyListing after = store_->Entries();
  ASSERT_EQ(after.Entries.size(), before.Entries.size());
  for (size_t index = 0; index < after.Entries.size(); ++index) {
    const TStudyEntry& a = before.Entries[index];
    const TStudyEntry& b = after.Entries[index];
    // Entries are paired by index, so Restore must bring back the place in the listing as well as
    // the id and both times.
    EXPECT_EQ(std::tie(a.Kind, a.Id, a.Verse, a.LastVerse, a.Label, a.Folder, a.Colour, a.Plain,
                       a.Made, a.Changed),
              std::tie(b.Kind, b.Id, b.Verse, b.LastVerse, b.Label, b.Folder, b.Colour, b.Plain,
                       b.Made, b.Changed));
  }
  // The fields compared above leave out the RTF, so it is read through Note to show that the
  // removed record carried it.
  EXPECT_EQ(store_->Note({1, 1, 1})->Rtf, "{\\rtf1 {\\b void}}");
}

// Ids are never given again, so an undo after new entries restores the old id.
TEST_F(StudyStoreTest, ARemovedIdIsNotGivenToANewEntry) {
  // The only bookmark is removed, leaving the table empty; a plain SQLite rowid would then start
  // again at the same number.
  int64_t old = store_->AddBookmark({1, 1, 1}, "old", "");
  std::optional<TStudyRecord> removed = store_->Remove(TStudyKind::Bookmark, old);
  EXPECT_NE(store_->AddBookmark({1, 1, 2}, "new", ""), old);
  store_->Restore(*removed);
  EXPECT_THAT(store_->Entries().Entries,
              ElementsAre(Field(&TStudyEntry::Id, old), Field(&TStudyEntry::Label, "new")));
}

TEST_F(StudyStoreTest, AFolderRecordsItsBookmarksAndWhatIsKeptOnTheirVerses) {
  store_->AddBookmark({43, 3, 16}, "love", "gospel");
  store_->AddBookmark({1, 1, 1}, "start", "law");
  // This highlight starts before the bookmarked verse 16 but covers it, so it belongs to the
  // folder's records. The next one starts at 18 and does not.
  store_->SetHighlight({43, 3, 15}, 17, THighlightColour::Yellow);
  store_->SetHighlight({43, 3, 18}, 18, THighlightColour::Blue);
  store_->SetNote({43, 3, 16}, "{\\rtf1 so loved}", "so loved");
  store_->SetNote({1, 1, 1}, "{\\rtf1 start}", "start");

  std::vector<TStudyRecord> gospel = store_->Records("gospel");
  ASSERT_EQ(gospel.size(), 3u);
  // Records go by first verse, so the highlight from 15 precedes both entries on 16, where the
  // bookmark comes before the note.
  EXPECT_EQ(gospel[0].Entry.Kind, TStudyKind::Highlight);  // starts at verse 15
  EXPECT_EQ(gospel[1].Entry.Kind, TStudyKind::Bookmark);
  EXPECT_EQ(gospel[2].Entry.Kind, TStudyKind::Note);
  EXPECT_EQ(gospel[2].Rtf, "{\\rtf1 so loved}");
  std::vector<TStudyRecord> all = store_->Records();
  // Without a folder all six entries come back, and Genesis leads although John was added first.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].Entry.Verse, (TVerseKey{1, 1, 1}));
  EXPECT_TRUE(store_->Records("none").empty());
}

}  // namespace
}  // namespace solvane

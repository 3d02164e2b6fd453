// The chapter the Bible page reads is the one the tables hold, after any
// mix of changes, and a summary spoilt by another program is not believed.

#include <random>

#include "StudyFiles.h"
#include "library/study/ChapterSummary.h"

namespace solvane {
namespace {

// "verse colour bookmarked noted [first line] {label;label;}", a line each.
std::string Shown(const std::vector<TVerseStudy>& verses) {
  std::string out;
  for (const TVerseStudy& v : verses) {
    out += std::to_string(v.Verse) + " " + std::to_string(int(v.Colour)) + " " +
           std::to_string(v.Bookmarked) + " " + std::to_string(v.Noted) + " [" + v.NoteFirstLine +
           "] {";
    for (const std::string& label : v.BookmarkLabels) out += label + ";";
    out += "}\n";
  }
  return out;
}

class ChapterSummaryTest : public test::TStudyFolder {
 protected:
  void SetUp() override {
    store_ = test::OpenStudy(Path());
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db_), SQLITE_OK);
  }
  void TearDown() override { sqlite3_close(db_); }

  void ExpectSummaryAsTables(int chapter) {
    std::string computed = Shown(ComputeChapter(db_, 1, chapter));
    EXPECT_EQ(Shown(store_->Chapter(1, chapter)), computed) << "chapter " << chapter;
  }

  std::unique_ptr<TStudyStore> store_;
  sqlite3* db_ = nullptr;
};

TEST_F(ChapterSummaryTest, AfterEveryKindOfChangeTheSummaryIsWhatTheTablesHold) {
  std::mt19937 random(7);
  std::vector<TStudyRecord> removed;
  for (int step = 0; step < 400; ++step) {
    TVerseKey verse{1, 1 + static_cast<int>(random() % 3), 1 + static_cast<int>(random() % 12)};
    switch (random() % 6) {
      case 0:
        store_->AddBookmark(verse, std::to_string(random() % 3), std::to_string(random() % 2));
        break;
      case 1:
        store_->SetHighlight(verse, verse.Verse + static_cast<int>(random() % 4),
                             static_cast<THighlightColour>(random() % 7));
        break;
      case 2:
        store_->SetNote(verse, "{\\rtf1 n}", "line " + std::to_string(step) + "\nmore");
        break;
      case 3:
        store_->SetNote(verse, "", "");
        break;
      case 4: {
        std::vector<TStudyEntry> entries = store_->Entries().Entries;
        if (entries.empty()) break;
        const TStudyEntry& entry = entries[random() % entries.size()];
        removed.push_back(*store_->Remove(entry.Kind, entry.Id));
        break;
      }
      case 5:
        if (removed.empty()) break;
        store_->Restore(removed.back());
        removed.pop_back();
        break;
    }
    ExpectSummaryAsTables(verse.Chapter);
  }
}

TEST_F(ChapterSummaryTest, ASpoiltSummaryGivesWayToTheTables) {
  store_->SetNote({1, 2, 3}, "{\\rtf1 kept}", "kept");
  store_->AddBookmark({1, 2, 5}, "mark", "");
  std::string whole = Shown(store_->Chapter(1, 2));
  ASSERT_EQ(whole, "3 0 0 1 [kept] {}\n5 0 1 0 [] {mark;}\n");
  // Cut short; a colour past violet; flags unknown; a first line past the end;
  // verses out of order; a bookmark without its count of labels, with more
  // labels than bytes, with a label past the end.
  for (const char* spoilt :
       {"x'01'", "x'0300090000000000'", "x'0300000400000000'", "x'0300000209000000'",
        "x'05000000000000000300000000000000'", "x'0500000100000000'", "x'050000010000000003000000'",
        "x'05000001000000000100000004000000616263'"}) {
    std::string sql = std::string("UPDATE chapter_study SET verses = ") + spoilt;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Shown(store_->Chapter(1, 2)), whole) << spoilt;
  }
}

// The marker's tooltip reads the labels from the chapter: each once, in the
// order the store took them, whatever folders they are kept in.
TEST_F(ChapterSummaryTest, TheChapterCarriesTheLabelsOfEachVersesBookmarks) {
  store_->AddBookmark({1, 4, 2}, "Promise", "Law");
  store_->AddBookmark({1, 4, 2}, "Вера", "");
  store_->AddBookmark({1, 4, 2}, "Promise", "Prophets");
  store_->AddBookmark({1, 4, 9}, "", "");
  store_->SetNote({1, 4, 9}, "{\\rtf1 n}", "a note");
  EXPECT_EQ(Shown(store_->Chapter(1, 4)), "2 0 1 0 [] {Promise;Вера;}\n9 0 1 1 [a note] {;}\n");
  std::vector<TStudyEntry> entries = store_->Entries().Entries;
  store_->Remove(TStudyKind::Bookmark, entries.front().Id);
  EXPECT_EQ(Shown(store_->Chapter(1, 4)), "2 0 1 0 [] {Вера;Promise;}\n9 0 1 1 [a note] {;}\n")
      << "the first Promise gone, the one of the prophets stays";
  ExpectSummaryAsTables(4);
}

}  // namespace
}  // namespace solvane

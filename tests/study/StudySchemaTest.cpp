// The database's shape and its steps from every earlier version.

#include <sqlite3.h>

#include "StudyFiles.h"
#include "library/study/StudySchema.h"

namespace solvane {
namespace {

using test::OpenStudy;
using test::QueryFile;

constexpr const char* kObjects =
    "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name";
constexpr const char* kCurrentObjects =
    "bookmark,chapter_study,highlight,highlight_chapter,note,note_verse";

class StudySchemaTest : public test::TStudyFolder {
 protected:
  // The file as an earlier version left it: the steps it had, then `data`.
  void WriteVersion(int version, const std::string& data) {
    std::string sql;
    for (int step = 0; step < version; ++step) sql += StudyMigrations()[step];
    sql += data + "PRAGMA user_version = " + std::to_string(version) + ";";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
};

TEST_F(StudySchemaTest, AFileMadeNewHasEveryTableAndIndexAtTheCurrentVersionInWal) {
  ASSERT_TRUE(OpenStudy(Path()));
  EXPECT_EQ(QueryFile(Path(), kObjects), kCurrentObjects);
  EXPECT_EQ(QueryFile(Path(), "PRAGMA user_version"), std::to_string(CurrentStudyVersion()));
  EXPECT_EQ(QueryFile(Path(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(QueryFile(Path(), "PRAGMA page_size"), "8192");
}

TEST_F(StudySchemaTest, AnEmptyFileBecomesAStudyDatabase) {
  folder_.Write("study.sqlite", "");
  std::unique_ptr<TStudyStore> store = OpenStudy(Path());
  ASSERT_TRUE(store);
  store->AddBookmark({1, 1, 1}, "start", "");
  EXPECT_EQ(QueryFile(Path(), "SELECT label FROM bookmark"), "start");
  EXPECT_EQ(QueryFile(Path(), "PRAGMA user_version"), std::to_string(CurrentStudyVersion()));
}

// A database of version 1 as that version left it: its one step, and data.
TEST_F(StudySchemaTest, AVersionOneFileGainsTheLaterStepsAndKeepsItsEntries) {
  WriteVersion(1,
               "INSERT INTO bookmark (book, chapter, verse, label, folder, made) "
               "VALUES (43, 3, 16, 'love', 'gospel', 100);"
               "INSERT INTO highlight (book, chapter, first_verse, last_verse, colour, made) "
               "VALUES (43, 3, 16, 17, 2, 101);"
               "INSERT INTO note (book, chapter, verse, rtf, plain, made, changed) "
               "VALUES (43, 3, 16, '{\\rtf1 x}', 'x', 102, 103);");

  std::unique_ptr<TStudyStore> store = OpenStudy(Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(QueryFile(Path(), "PRAGMA user_version"), std::to_string(CurrentStudyVersion()));
  EXPECT_EQ(QueryFile(Path(), kObjects), kCurrentObjects);
  // The chapter below is read from the summary the later step filled in.
  EXPECT_EQ(QueryFile(Path(), "SELECT book || ':' || chapter FROM chapter_study"), "43:3");
  std::vector<TVerseStudy> chapter = store->Chapter(43, 3);
  ASSERT_EQ(chapter.size(), 2u);
  EXPECT_EQ(chapter[0].Verse, 16);
  EXPECT_TRUE(chapter[0].Bookmarked);
  EXPECT_TRUE(chapter[0].Noted);
  EXPECT_EQ(chapter[0].Colour, THighlightColour::Green);
  EXPECT_EQ(chapter[1].Colour, THighlightColour::Green);
  EXPECT_EQ(store->Note({43, 3, 16})->Changed, 103);
}

// A database of version 3, whose summaries lack the bookmarks' labels: the
// next step writes them again, so the tooltip has them at once.
TEST_F(StudySchemaTest, AVersionThreeFileHasItsSummariesWrittenAgainWithTheLabels) {
  // Verse 16 bookmarked, verse 17 noted "x", as version 3 wrote them.
  WriteVersion(3,
               "INSERT INTO bookmark (book, chapter, verse, label, folder, made) "
               "VALUES (43, 3, 16, 'love', 'gospel', 100);"
               "INSERT INTO note (book, chapter, verse, rtf, plain, made, changed) "
               "VALUES (43, 3, 17, '{\\rtf1 x}', 'x', 102, 103);"
               "INSERT INTO chapter_study VALUES (43, 3, x'100000010000000011000002010000' || "
               "x'0078');");

  std::unique_ptr<TStudyStore> store = OpenStudy(Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(QueryFile(Path(), "PRAGMA user_version"), std::to_string(CurrentStudyVersion()));
  EXPECT_EQ(QueryFile(Path(), "SELECT hex(verses) FROM chapter_study"),
            "100000010000000001000000040000006C6F7665"
            "1100000201000000"
            "78");
  std::vector<TVerseStudy> chapter = store->Chapter(43, 3);
  ASSERT_EQ(chapter.size(), 2u);
  EXPECT_EQ(chapter[0].BookmarkLabels, std::vector<std::string>{"love"});
  EXPECT_EQ(chapter[1].NoteFirstLine, "x");
}

TEST_F(StudySchemaTest, OpeningAgainRunsNoStepTwice) {
  OpenStudy(Path())->AddBookmark({1, 1, 1}, "kept", "");
  ASSERT_TRUE(OpenStudy(Path()));
  EXPECT_EQ(QueryFile(Path(), "SELECT label FROM bookmark"), "kept");
  EXPECT_EQ(QueryFile(Path(), "PRAGMA user_version"), std::to_string(CurrentStudyVersion()));
}

}  // namespace
}  // namespace solvane

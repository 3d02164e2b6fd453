#include "library/study/StudySchema.h"

#include <sqlite3.h>

#include <array>
#include <string>

#include "library/study/ChapterSummary.h"
#include "library/study/SqliteStatement.h"

namespace solvane {

namespace {

// Ids are AUTOINCREMENT so that the id of a removed entry is never given to a
// new one: Restore puts the entry back under its own id.
constexpr const char* kTables = R"sql(
CREATE TABLE bookmark (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,
  label TEXT NOT NULL, folder TEXT NOT NULL, made INTEGER NOT NULL,
  UNIQUE (book, chapter, verse, label, folder));
CREATE TABLE highlight (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  book INTEGER NOT NULL, chapter INTEGER NOT NULL,
  first_verse INTEGER NOT NULL, last_verse INTEGER NOT NULL,
  colour INTEGER NOT NULL CHECK (colour BETWEEN 1 AND 6), made INTEGER NOT NULL);
CREATE TABLE note (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,
  rtf TEXT NOT NULL, plain TEXT NOT NULL, made INTEGER NOT NULL, changed INTEGER NOT NULL);
)sql";

// The Bible page asks for one chapter at each render; without these it reads
// every highlight and note of the store. (Bookmarks have their UNIQUE index.)
constexpr const char* kChapterIndexes = R"sql(
CREATE INDEX highlight_chapter ON highlight (book, chapter);
CREATE INDEX note_verse ON note (book, chapter, verse);
)sql";

// What the Bible page draws over each chapter, written by every change
// (library/study/ChapterSummary); filled from the tables by its step.
constexpr const char* kChapterSummaries = R"sql(
CREATE TABLE chapter_study (
  book INTEGER NOT NULL, chapter INTEGER NOT NULL, verses BLOB NOT NULL,
  PRIMARY KEY (book, chapter)) WITHOUT ROWID;
)sql";

// The summaries carry the bookmarks' labels since, for the markers'
// tooltips: each is written again in the new shape.
constexpr const char* kSummariesWithLabels = "DELETE FROM chapter_study;";

struct TMigration {
  const char* Sql;
  void (*Fill)(sqlite3* db);  // what SQL alone cannot do, after it; may be null
};

constexpr std::array<TMigration, 4> kMigrations = {{
    {kTables, nullptr},
    {kChapterIndexes, nullptr},
    {kChapterSummaries, RefreshAllChapters},
    {kSummariesWithLabels, RefreshAllChapters},
}};

constexpr std::array<const char*, kMigrations.size()> kMigrationSql = [] {
  std::array<const char*, kMigrations.size()> sql{};
  for (size_t step = 0; step < kMigrations.size(); ++step) sql[step] = kMigrations[step].Sql;
  return sql;
}();

}  // namespace

std::span<const char* const> StudyMigrations() { return kMigrationSql; }

int CurrentStudyVersion() { return static_cast<int>(kMigrations.size()); }

int StudyVersion(sqlite3* db) {
  TStatement version(db, "PRAGMA user_version");
  version.Step();
  return static_cast<int>(version.Int(0));
}

void MigrateStudy(sqlite3* db) {
  TWriteTransaction transaction(db);
  // Read again under the write lock: another instance may have migrated meanwhile.
  int version = StudyVersion(db);
  if (version >= CurrentStudyVersion()) return;
  for (int step = version; step < CurrentStudyVersion(); ++step) {
    ExecuteSql(db, kMigrations[step].Sql);
    if (kMigrations[step].Fill) kMigrations[step].Fill(db);
  }
  ExecuteSql(db, ("PRAGMA user_version = " + std::to_string(CurrentStudyVersion())).c_str());
  transaction.Commit();
}

}  // namespace solvane

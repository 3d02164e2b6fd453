#pragma once
// What the Bible page draws over one chapter, kept ready in the database.
// The page asks at every render; reading the chapter's notes and highlights
// there and then costs far more than the page itself for a well-studied
// chapter, so each change of the store writes its chapter's summary anew in
// the same transaction, and the page reads one row.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "library/study/SqliteStatement.h"
#include "library/study/StudyTypes.h"

struct sqlite3;

namespace solvane {

// The chapter as the tables hold it: one entry per verse with anything,
// verse order; the newest highlight covering a verse gives its colour, its
// newest note the first line.
std::vector<TVerseStudy> ComputeChapter(sqlite3* db, int book, int chapter);

std::string EncodeChapter(const std::vector<TVerseStudy>& verses);
// nullopt for bytes EncodeChapter did not write (a file changed by another program).
std::optional<std::vector<TVerseStudy>> DecodeChapter(std::string_view bytes);

// Writes the chapter's summary from its tables (removes it when nothing is kept).
void RefreshChapter(sqlite3* db, int book, int chapter);
void RefreshAllChapters(sqlite3* db);

// One change of the store: a write transaction that writes anew the summary
// of every chapter it touched before it commits.
class TStudyChange {
 public:
  explicit TStudyChange(sqlite3* db) : db_(db), transaction_(db) {}
  void Touch(const TVerseKey& verse) { chapters_.insert({verse.Book, verse.Chapter}); }
  void Commit();

 private:
  sqlite3* db_;
  TWriteTransaction transaction_;
  std::set<std::pair<int, int>> chapters_;
};

}  // namespace solvane

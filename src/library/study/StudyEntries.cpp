// The store as a list: everything in one read for the Study page, an entry
// taken out and put back, and the records an export writes and an import
// merges.

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "library/Language.h"
#include "library/study/ChapterSummary.h"
#include "library/study/SqliteStatement.h"
#include "library/study/StudyRecordCheck.h"
#include "library/study/StudyStore.h"

namespace solvane {

namespace {

// The readers below take columns by number, so the order here must match theirs. No query ends in
// a WHERE, because ReadRecords appends one.
constexpr const char* kBookmarks =
    "SELECT id, book, chapter, verse, label, folder, made FROM bookmark";
constexpr const char* kHighlights =
    "SELECT id, book, chapter, first_verse, last_verse, colour, made FROM highlight";
constexpr const char* kNotes = "SELECT id, book, chapter, verse, plain, made, changed FROM note";
// The rtf comes last, so ReadNote reads rows of both note queries with the same column numbers.
constexpr const char* kNotesWithRtf =
    "SELECT id, book, chapter, verse, plain, made, changed, rtf FROM note";

// Every kind's rows start with id, book, chapter and verse.
TStudyEntry Begun(TStudyKind kind, const TStatement& row) {
  TStudyEntry entry;
  entry.Kind = kind;
  entry.Id = row.Int(0);
  entry.Verse = row.Verse(1);
  return entry;
}

TStudyEntry ReadBookmark(const TStatement& row) {
  TStudyEntry entry = Begun(TStudyKind::Bookmark, row);
  entry.LastVerse = entry.Verse.Verse;
  entry.Label = row.Text(4);
  entry.Folder = row.Text(5);
  // The table keeps one time for a bookmark, so it serves as the time of change too and sorting by
  // Changed works for every kind.
  entry.Made = entry.Changed = row.Int(6);
  return entry;
}

TStudyEntry ReadHighlight(const TStatement& row) {
  TStudyEntry entry = Begun(TStudyKind::Highlight, row);
  entry.LastVerse = static_cast<int>(row.Int(4));
  entry.Colour = static_cast<THighlightColour>(row.Int(5));
  entry.Made = entry.Changed = row.Int(6);
  return entry;
}

TStudyEntry ReadNote(const TStatement& row) {
  TStudyEntry entry = Begun(TStudyKind::Note, row);
  entry.LastVerse = entry.Verse.Verse;
  entry.Plain = row.Text(4);
  entry.Made = row.Int(5);
  entry.Changed = row.Int(6);
  return entry;
}

// Calls `read` once for each row with the statement itself, so the callback must copy what it
// needs before the next step.
template <typename TRead>
void ReadAll(sqlite3* db, const std::string& sql, TRead read) {
  TStatement rows(db, sql.c_str());
  while (rows.Step()) read(rows);
}

// Appends the matching rows to `records` and keeps what is there already. `where` is joined
// straight to the query: it is empty or starts with a space.
void ReadRecords(sqlite3* db, TStudyKind kind, const std::string& where,
                 std::vector<TStudyRecord>& records) {
  switch (kind) {
    case TStudyKind::Bookmark:
      return ReadAll(db, kBookmarks + where, [&](const TStatement& row) {
        records.push_back({ReadBookmark(row), {}});
      });
    case TStudyKind::Highlight:
      return ReadAll(db, kHighlights + where, [&](const TStatement& row) {
        records.push_back({ReadHighlight(row), {}});
      });
    case TStudyKind::Note:
      return ReadAll(db, kNotesWithRtf + where, [&](const TStatement& row) {
        records.push_back({ReadNote(row), row.Text(7)});
      });
  }
}

constexpr TStudyKind kKinds[] = {TStudyKind::Bookmark, TStudyKind::Highlight, TStudyKind::Note};

// Inserts `record`, under its own id unless that is 0; false when the store
// holds it already (the same id, or a bookmark of the same verse, label and folder).
bool Insert(sqlite3* db, const TStudyRecord& record) {
  const TStudyEntry& entry = record.Entry;
  switch (entry.Kind) {
    case TStudyKind::Bookmark:
      // The temporary statement is finalized at the end of this expression. A row that conflicts
      // is skipped without an error, which the count of changes below then shows.
      TStatement(db,
                 "INSERT INTO bookmark (id, book, chapter, verse, label, folder, made) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")
          .BindId(1, entry.Id)
          .BindVerse(2, entry.Verse)
          .Bind(5, entry.Label)
          .Bind(6, entry.Folder)
          .Bind(7, entry.Made)
          .Run();
      break;
    case TStudyKind::Highlight:
      TStatement(db,
                 "INSERT INTO highlight (id, book, chapter, first_verse, last_verse, colour, "
                 "made) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")
          .BindId(1, entry.Id)
          .BindVerse(2, entry.Verse)
          .Bind(5, entry.LastVerse)
          .Bind(6, static_cast<int64_t>(entry.Colour))
          .Bind(7, entry.Made)
          .Run();
      break;
    case TStudyKind::Note:
      TStatement(db,
                 "INSERT INTO note (id, book, chapter, verse, rtf, plain, made, changed) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")
          .BindId(1, entry.Id)
          .BindVerse(2, entry.Verse)
          .Bind(5, record.Rtf)
          .Bind(6, entry.Plain)
          .Bind(7, entry.Made)
          .Bind(8, entry.Changed)
          .Run();
      break;
  }
  // An insert that DO NOTHING skipped counts as 0 changed rows, so this tells a new row from one
  // already held.
  return sqlite3_changes(db) > 0;
}

// A highlight of the same range and colour, or a note of the same plain text
// on the verse, is the entry already kept. (Bookmarks: their UNIQUE index.)
bool AlreadyKept(sqlite3* db, const TStudyEntry& entry) {
  if (entry.Kind == TStudyKind::Bookmark) return false;
  TStatement same(db, entry.Kind == TStudyKind::Highlight
                          ? "SELECT 1 FROM highlight WHERE book = ? AND chapter = ? AND "
                            "first_verse = ? AND last_verse = ? AND colour = ?"
                          : "SELECT 1 FROM note WHERE book = ? AND chapter = ? AND verse = ? AND "
                            "plain = ?");
  // The verse fills parameters 1 to 3 in both queries, so what sets the kinds apart starts at 4.
  same.BindVerse(1, entry.Verse);
  if (entry.Kind == TStudyKind::Highlight)
    same.Bind(4, entry.LastVerse).Bind(5, static_cast<int64_t>(entry.Colour));
  else
    same.Bind(4, entry.Plain);
  return same.Step();
}

const char* TableOf(TStudyKind kind) {
  switch (kind) {
    case TStudyKind::Bookmark:
      return "bookmark";
    case TStudyKind::Highlight:
      return "highlight";
    case TStudyKind::Note:
      return "note";
  }
  return "";
}

// True when a verse of the set lies within the entry's range. For a highlight of verses 3-5,
// `past` is verse 6 of the chapter: the first member not before verse 3 counts if it is 5, but not
// if it is 6.
bool Covers(const TStudyEntry& entry, const std::set<TVerseKey>& verses) {
  TVerseKey from = entry.Verse;
  TVerseKey past{from.Book, from.Chapter, entry.LastVerse + 1};
  auto found = verses.lower_bound(from);
  return found != verses.end() && *found < past;
}

// A folder's bookmarks and what else is kept on their verses.
void KeepFolder(const std::string& folder, std::vector<TStudyRecord>& records) {
  // The verses are gathered before anything is erased, since notes and highlights are judged by
  // the folder's whole set.
  std::set<TVerseKey> verses;
  for (const TStudyRecord& record : records)
    if (record.Entry.Kind == TStudyKind::Bookmark && record.Entry.Folder == folder)
      verses.insert(record.Entry.Verse);
  // A bookmark stays by its folder alone: one of another folder goes even when it marks the same
  // verse.
  std::erase_if(records, [&](const TStudyRecord& record) {
    return record.Entry.Kind == TStudyKind::Bookmark ? record.Entry.Folder != folder
                                                     : !Covers(record.Entry, verses);
  });
}

}  // namespace

// Notes come without their rtf, which a list does not need. The entries stand kind after kind in
// no promised order, and the folder list leaves out the empty name of bookmarks without a folder.
TStudyListing TStudyStore::Entries() {
  TStudyListing listing;
  ReadAll(db_, kBookmarks, [&](const TStatement& row) {
    listing.Entries.push_back(ReadBookmark(row));
  });
  ReadAll(db_, kHighlights, [&](const TStatement& row) {
    listing.Entries.push_back(ReadHighlight(row));
  });
  ReadAll(db_, kNotes, [&](const TStatement& row) { listing.Entries.push_back(ReadNote(row)); });
  ReadAll(db_, "SELECT DISTINCT folder FROM bookmark WHERE folder <> '' ORDER BY folder",
          [&](const TStatement& row) { listing.Folders.push_back(row.Text(0)); });
  return listing;
}

// The write transaction opens before the read, so no other instance can change the row between
// reading and deleting it. The record returned is complete, rtf and id included, and Restore can
// put it back as it was.
std::optional<TStudyRecord> TStudyStore::Remove(TStudyKind kind, int64_t id) {
  TStudyChange change(db_);
  std::vector<TStudyRecord> found;
  std::string where = " WHERE id = " + std::to_string(id);
  ReadRecords(db_, kind, where, found);
  // Leaving without Commit rolls back a transaction that has changed nothing.
  if (found.empty()) return std::nullopt;
  ExecuteSql(db_, (std::string("DELETE FROM ") + TableOf(kind) + where).c_str());
  change.Touch(found.front().Entry.Verse);
  change.Commit();
  return found.front();
}

void TStudyStore::Restore(const TStudyRecord& record) {
  TStudyChange change(db_);
  // The record goes back under its old id. If the store holds it already, no chapter is touched
  // and the commit writes nothing.
  if (Insert(db_, record)) change.Touch(record.Entry.Verse);
  change.Commit();
}

std::vector<TStudyRecord> TStudyStore::Records(const std::optional<std::string>& folder) {
  std::vector<TStudyRecord> records;
  for (TStudyKind kind : kKinds) ReadRecords(db_, kind, "", records);
  if (folder) KeepFolder(*folder, records);
  // Verse order first, then kind, time made and id, so the same store gives the records in the
  // same order each time.
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return std::tie(a.Entry.Verse, a.Entry.Kind, a.Entry.Made, a.Entry.Id) <
           std::tie(b.Entry.Verse, b.Entry.Kind, b.Entry.Made, b.Entry.Id);
  });
  return records;
}

// All or nothing: the records share one transaction, so a single invalid one throws and takes back
// those added before it. Returns how many were new.
int TStudyStore::Merge(const std::vector<TStudyRecord>& records) {
  TStudyChange change(db_);
  int added = 0;
  for (TStudyRecord record : records) {
    if (!ValidStudyRecord(record))
      throw EStudyError(std::string(PickLang("An entry to add is not a verse of the Bible.",
                                             "Добавляемая запись не относится к стиху Библии.")));
    // An id from another store may belong to a different entry here, and the insert would then be
    // skipped as a conflict. With 0 the row gets a new id; `record` is a copy, so the caller's
    // list keeps its own.
    record.Entry.Id = 0;
    // Rows added earlier in this loop are visible to the check, so a note that stands twice in
    // `records` is added once.
    if (!AlreadyKept(db_, record.Entry) && Insert(db_, record)) {
      change.Touch(record.Entry.Verse);
      ++added;
    }
  }
  change.Commit();
  return added;
}

}  // namespace solvane

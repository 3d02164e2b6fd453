#pragma once
// The reader's study data (bookmarks, highlights, verse notes) in one SQLite
// database, study.sqlite in the home folder. Every change is one transaction
// in a WAL journal, so a second instance of the program on the same home and
// a kill at any moment leave the database whole; a reader waits out a writer
// up to a busy timeout instead of failing at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "library/study/StudyTypes.h"

struct sqlite3;

namespace solvane {

class TStatement;

// A failure of the store after it opened (a lock held too long, a full disk),
// in plain words for the user.
class EStudyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TVerseNote {
  int64_t Id = 0;
  TVerseKey Verse;
  std::string Rtf;    // as the program's RTF writer wrote it
  std::string Plain;  // UTF-8
  int64_t Made = 0;   // Unix seconds, UTC
  int64_t Changed = 0;
};

enum class TStudyKind : uint8_t { Bookmark = 1, Highlight = 2, Note = 3 };

// One entry of the Study page: what the page shows, sorts and filters on.
struct TStudyEntry {
  TStudyKind Kind = TStudyKind::Bookmark;
  int64_t Id = 0;  // unique within its kind
  TVerseKey Verse;
  int LastVerse = 0;   // the range's end for a highlight; Verse.Verse otherwise
  std::string Label;   // a bookmark's
  std::string Folder;  // a bookmark's; empty for none
  THighlightColour Colour = THighlightColour::None;  // a highlight's
  std::string Plain;                                 // a note's plain text
  int64_t Made = 0;
  int64_t Changed = 0;
};

// An entry with everything needed to write it again exactly as it was: the
// listing leaves a note's RTF out to stay fast, an undo and an export need it.
struct TStudyRecord {
  TStudyEntry Entry;
  std::string Rtf;  // a note's
};

struct TStudyListing {
  std::vector<TStudyEntry> Entries;  // by kind, then by id
  std::vector<std::string> Folders;  // the bookmarks' folders, sorted, no empty one
};

class TStudyStore {
 public:
  // Opens the database at `path`, making it (and running migrations) if needed.
  // On a file that is not a database, from a newer version, read-only or locked
  // beyond the busy timeout: returns nullptr and sets `problem` to one plain
  // sentence for the user; the program then runs without study data.
  static std::unique_ptr<TStudyStore> Open(const std::string& path, std::string& problem);
  ~TStudyStore();
  TStudyStore(const TStudyStore&) = delete;
  TStudyStore& operator=(const TStudyStore&) = delete;

  // Everything kept on the verses of one chapter, verse order, one entry per verse
  // that has anything (highlight colour from the newest highlight covering it).
  std::vector<TVerseStudy> Chapter(int book, int chapter);

  // Every mutation throws EStudyError on failure and is one transaction.

  // The same verse, label and folder again is the bookmark already kept: its id.
  int64_t AddBookmark(const TVerseKey& verse, const std::string& label, const std::string& folder);
  // Colours verses first..lastVerse of first's chapter; None removes any highlight of them.
  void SetHighlight(const TVerseKey& first, int lastVerse, THighlightColour colour);
  // The note's RTF (written by the program's RTF writer) and its plain text (for the first
  // line, filters and JSON). An empty plain text and RTF removes the note.
  void SetNote(const TVerseKey& verse, const std::string& rtf, const std::string& plain);
  // The verse's newest note (an import can bring a second one to a verse).
  std::optional<TVerseNote> Note(const TVerseKey& verse);

  // All entries and the folders, in one read, for the Study page to sort and filter.
  TStudyListing Entries();
  // Removes one entry and returns it whole for Restore; nullopt when there is none.
  std::optional<TStudyRecord> Remove(TStudyKind kind, int64_t id);
  // Puts a removed entry back with its id and times (Ctrl+Z after Remove).
  void Restore(const TStudyRecord& record);

  // Everything, or only one folder: its bookmarks and the highlights and notes on
  // their verses; in Bible order, a verse's bookmarks, highlights, then notes.
  std::vector<TStudyRecord> Records(const std::optional<std::string>& folder = std::nullopt);
  // Adds what is not kept yet (the same verse, kind and content is the same entry)
  // with its times, in one transaction; returns how many were added.
  int Merge(const std::vector<TStudyRecord>& records);

 private:
  explicit TStudyStore(sqlite3* db);
  sqlite3* db_;
  std::unique_ptr<TStatement> chapterSummary_;  // prepared once: the page asks at every render
};

}  // namespace solvane

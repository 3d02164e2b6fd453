/*
 * Keeps a reader's bookmarks, highlights and notes on verses, and answers what one chapter or one
 * verse holds. The three changes share one order: the verses are checked, a TStudyChange is opened
 * and told the verse it touches, the SQL runs, and Commit comes last. Chapter reads an encoded
 * summary and turns to the tables only when that cannot be decoded, while Note always reads its
 * table.
 */
#include "library/study/StudyStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include "library/Language.h"
#include "library/study/ChapterSummary.h"
#include "library/study/SqliteStatement.h"
#include "library/study/StudyRecordCheck.h"

namespace solvane {

namespace {

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// Called before a change is opened, so a bad verse throws with nothing begun.
void RequireVerse(const TVerseKey& verse) {
  if (!ValidStudyVerse(verse))
    throw EStudyError(std::string(PickLang("That place is not a verse of the Bible.",
                                           "Это место не является стихом Библии.")));
}

// Takes verses first..last out of every highlight of the chapter: a range
// that covers them whole goes, one that reaches in is cut, one around them
// is split in two, each part keeping its colour and time.
void ClearHighlights(sqlite3* db, const TVerseKey& first, int last) {
  struct TCut {
    int64_t Id, First, Last, Colour, Made;
  };
  // The rows are gathered before any is deleted or inserted: SQLite leaves it undefined whether a
  // SELECT still being stepped meets rows written to its own table meanwhile.
  std::vector<TCut> cuts;
  TStatement touching(db,
                      "SELECT id, first_verse, last_verse, colour, made FROM highlight "
                      "WHERE book = ? AND chapter = ? AND first_verse <= ? AND last_verse >= ?");
  // The end of the cleared range is bound before its start, as the overlap test needs: clearing 5
  // to 8 finds a highlight on 3 to 6, since 3 <= 8 and 6 >= 5, but not one on 9 to 10.
  touching.Bind(1, first.Book).Bind(2, first.Chapter).Bind(3, last).Bind(4, first.Verse);
  while (touching.Step())
    cuts.push_back({touching.Int(0), touching.Int(1), touching.Int(2), touching.Int(3),
                    touching.Int(4)});
  TStatement remove(db, "DELETE FROM highlight WHERE id = ?");
  TStatement insert(db,
                    "INSERT INTO highlight (book, chapter, first_verse, last_verse, colour, made) "
                    "VALUES (?, ?, ?, ?, ?, ?)");
  auto keep = [&](const TCut& cut, int64_t from, int64_t to) {
    // An empty remainder is written nowhere.
    if (from > to) return;
    insert.Bind(1, first.Book).Bind(2, first.Chapter).Bind(3, from).Bind(4, to);
    insert.Bind(5, cut.Colour).Bind(6, cut.Made).Run();
  };
  for (const TCut& cut : cuts) {
    remove.Bind(1, cut.Id).Run();
    // Clearing 5 to 7 out of 3 to 10 leaves 3 to 4 and 8 to 10, both under new ids; out of 5 to 9
    // it leaves only 8 to 9, as the left part would run from 5 to 4.
    keep(cut, cut.First, first.Verse - 1);
    keep(cut, last + 1, cut.Last);
  }
}

}  // namespace

std::vector<TVerseStudy> TStudyStore::Chapter(int book, int chapter) {
  TStatement& summary = *chapterSummary_;
  summary.Bind(1, book).Bind(2, chapter);
  // A chapter without a row gives an empty list; only a row that does not decode leaves this null
  // and has the chapter computed.
  std::optional<std::vector<TVerseStudy>> verses =
      summary.Step() ? DecodeChapter(summary.Blob(0)) : std::vector<TVerseStudy>();
  // The statement outlives the call, and SQLite refuses new bindings until a stepped statement is
  // reset.
  summary.Reset();
  return verses ? std::move(*verses) : ComputeChapter(db_, book, chapter);
}

int64_t TStudyStore::AddBookmark(const TVerseKey& verse, const std::string& label,
                                 const std::string& folder) {
  RequireVerse(verse);
  TStudyChange change(db_);
  change.Touch(verse);
  TStatement insert(db_,
                    "INSERT INTO bookmark (book, chapter, verse, label, folder, made) "
                    "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
  insert.BindVerse(1, verse).Bind(4, label).Bind(5, folder).Bind(6, Now()).Run();
  // Looked up by content, since after a conflict nothing was inserted and SQLite's last insert id
  // would belong to some earlier row.
  TStatement id(db_,
                "SELECT id FROM bookmark WHERE book = ? AND chapter = ? AND verse = ? "
                "AND label = ? AND folder = ?");
  id.BindVerse(1, verse).Bind(4, label).Bind(5, folder).Step();
  int64_t result = id.Int(0);
  change.Commit();
  return result;
}

void TStudyStore::SetHighlight(const TVerseKey& first, int lastVerse, THighlightColour colour) {
  TVerseKey from = first;
  // The ends may come in either order: 18 and 16 become 16 to 18.
  from.Verse = std::min(first.Verse, lastVerse);
  int last = std::max(first.Verse, lastVerse);
  RequireVerse(from);
  RequireVerse({first.Book, first.Chapter, last});
  TStudyChange change(db_);
  change.Touch(from);
  // Clearing first keeps the new highlight from overlapping an old one; for None this is the whole
  // change.
  ClearHighlights(db_, from, last);
  if (colour != THighlightColour::None) {
    TStatement insert(db_,
                      "INSERT INTO highlight (book, chapter, first_verse, last_verse, colour, made) "
                      "VALUES (?, ?, ?, ?, ?, ?)");
    insert.BindVerse(1, from).Bind(4, last).Bind(5, static_cast<int64_t>(colour));
    insert.Bind(6, Now()).Run();
  }
  change.Commit();
}

void TStudyStore::SetNote(const TVerseKey& verse, const std::string& rtf,
                          const std::string& plain) {
  RequireVerse(verse);
  TStudyChange change(db_);
  change.Touch(verse);
  // Only the newest note of the verse is edited or removed; an older one stays.
  std::optional<TVerseNote> note = Note(verse);
  if (rtf.empty() && plain.empty()) {
    if (note) TStatement(db_, "DELETE FROM note WHERE id = ?").Bind(1, note->Id).Run();
  } else if (!note) {
    TStatement insert(db_,
                      "INSERT INTO note (book, chapter, verse, rtf, plain, made, changed) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.BindVerse(1, verse).Bind(4, rtf).Bind(5, plain).Bind(6, Now()).Bind(7, Now()).Run();
  } else if (note->Rtf != rtf || note->Plain != plain) {
    // Reached only when the RTF or plain text differs, so setting the same note again keeps its
    // changed time.
    TStatement update(db_, "UPDATE note SET rtf = ?, plain = ?, changed = ? WHERE id = ?");
    update.Bind(1, rtf).Bind(2, plain).Bind(3, Now()).Bind(4, note->Id).Run();
  }
  change.Commit();
}

std::optional<TVerseNote> TStudyStore::Note(const TVerseKey& verse) {
  // Times are whole seconds, so two notes can tie; the higher id then wins.
  TStatement newest(db_,
                    "SELECT id, rtf, plain, made, changed FROM note "
                    "WHERE book = ? AND chapter = ? AND verse = ? ORDER BY made DESC, id DESC");
  newest.BindVerse(1, verse);
  if (!newest.Step()) return std::nullopt;
  return TVerseNote{newest.Int(0), verse, newest.Text(1), newest.Text(2), newest.Int(3),
                    newest.Int(4)};
}

}  // namespace solvane

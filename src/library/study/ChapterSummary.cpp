/*
 * Condenses the highlights, bookmarks and notes of a chapter into one chapter_study row, a byte
 * string with an entry for each marked verse. RefreshChapter gathers the verses from the three
 * tables, encodes them and stores the row, or deletes it when nothing is marked. DecodeChapter
 * turns such bytes back into verses and refuses what breaks the format. TStudyChange::Commit
 * refreshes its chapters before it commits its transaction.
 */
#include "library/study/ChapterSummary.h"

#include <sqlite3.h>

#include <map>

#include "library/study/SqliteStatement.h"
#include "library/study/StudyRecordCheck.h"

namespace solvane {

namespace {

// Each verse: its number (2 bytes), colour, flags (1 bookmarked, 2 noted),
// the note's first line; a bookmarked verse then the count of its labels
// (4 bytes) and each label. A text is its length (4 bytes) and its bytes;
// numbers are little-endian.
constexpr size_t kVerseHead = 8;
constexpr int kLengthBytes = 4;
constexpr uint8_t kBookmarked = 1;
constexpr uint8_t kNoted = 2;

void PutNumber(std::string& out, uint32_t value, int bytes) {
  // The low byte goes first: 300 (0x12C) in two bytes is 2C 01. Bits above the width asked for are
  // dropped.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

void PutText(std::string& out, const std::string& text) {
  PutNumber(out, static_cast<uint32_t>(text.size()), kLengthBytes);
  out += text;
}

// The bytes of a summary read in order; once they run short every read
// gives nothing and the reader has failed.
class TSummaryReader {
 public:
  explicit TSummaryReader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ == bytes_.size(); }
  bool Failed() const { return failed_; }
  size_t Left() const { return bytes_.size() - at_; }

  uint32_t Number(int count) {
    // Take has already moved at_ past the number, so its bytes are read back from at_ - count. The
    // cast through uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher
    // bits.
    if (!Take(static_cast<size_t>(count))) return 0;
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
      value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ - count + i])) << (8 * i);
    return value;
  }

  std::string_view Text() {
    size_t length = Number(kLengthBytes);
    // When the length itself could not be read it is 0, but Take still refuses because the failure
    // sticks. The view points into the summary's own bytes, so the caller has to copy what it
    // keeps.
    return Take(length) ? bytes_.substr(at_ - length, length) : std::string_view();
  }

 private:
  bool Take(size_t count) {
    // The count is held against the bytes left, not added to at_ first, so a huge length cannot
    // wrap round. After a failure at_ stays where it is.
    failed_ = failed_ || Left() < count;
    if (!failed_) at_ += count;
    return !failed_;
  }

  std::string_view bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

std::optional<TVerseStudy> ReadVerse(TSummaryReader& in) {
  TVerseStudy verse;
  verse.Verse = static_cast<int>(in.Number(2));
  uint32_t colour = in.Number(1);
  uint32_t flags = in.Number(1);
  verse.NoteFirstLine = in.Text();
  if (flags & kBookmarked) {
    uint32_t labels = in.Number(kLengthBytes);
    // Each label takes its length at least: a count past that is no summary's.
    if (labels > in.Left() / kLengthBytes) return std::nullopt;
    // With 20 bytes left at most five labels get this far, so the storage reserved is bounded by
    // the input and not by the count it claims.
    verse.BookmarkLabels.reserve(labels);
    for (uint32_t label = 0; label < labels && !in.Failed(); ++label)
      verse.BookmarkLabels.emplace_back(in.Text());
  }
  // One test covers every read above, since a failed read only gave 0 or an empty text. The colour
  // is checked as a number before it becomes an enum value, and a flag bit other than the two
  // known ones refuses the verse.
  if (in.Failed() || colour > kHighlightColourCount || flags > (kBookmarked | kNoted) ||
      verse.Verse > kStudyMaxVerse)
    return std::nullopt;
  verse.Colour = static_cast<THighlightColour>(colour);
  verse.Bookmarked = flags & kBookmarked;
  verse.Noted = flags & kNoted;
  return verse;
}

void PaintHighlights(sqlite3* db, int book, int chapter, std::map<int, TVerseStudy>& verses) {
  // Oldest first, so the newest covering a verse is the colour it keeps.
  TStatement highlights(db,
                        "SELECT first_verse, last_verse, colour FROM highlight "
                        "WHERE book = ? AND chapter = ? ORDER BY made, id");
  highlights.Bind(1, book).Bind(2, chapter);
  while (highlights.Step()) {
    auto colour = static_cast<THighlightColour>(highlights.Int(2));
    // Both ends are included. If 3 to 5 is painted first and 5 to 6 later, verse 5 ends with the
    // later colour.
    for (auto verse = highlights.Int(0); verse <= highlights.Int(1); ++verse)
      verses[static_cast<int>(verse)].Colour = colour;
  }
}

// The labels for the marker's tooltip, in the order the store took them; a
// label kept in two folders is one line of it.
void MarkBookmarks(sqlite3* db, int book, int chapter, std::map<int, TVerseStudy>& verses) {
  TStatement bookmarks(db,
                       "SELECT verse, label FROM bookmark WHERE book = ? AND chapter = ? "
                       "GROUP BY verse, label ORDER BY verse, MIN(id)");
  bookmarks.Bind(1, book).Bind(2, chapter);
  while (bookmarks.Step()) {
    TVerseStudy& verse = verses[static_cast<int>(bookmarks.Int(0))];
    verse.Bookmarked = true;
    verse.BookmarkLabels.push_back(bookmarks.Text(1));
  }
}

void MarkNotes(sqlite3* db, int book, int chapter, std::map<int, TVerseStudy>& verses) {
  // Newest last, so a verse's newest note gives the first line.
  TStatement notes(db,
                   "SELECT verse, plain FROM note WHERE book = ? AND chapter = ? "
                   "ORDER BY verse, made, id");
  notes.Bind(1, book).Bind(2, chapter);
  while (notes.Step()) {
    TVerseStudy& verse = verses[static_cast<int>(notes.Int(0))];
    verse.Noted = true;
    // Each later note of the verse overwrites the line of the one before. Without a newline find
    // gives npos and the whole text is taken; a text that opens with a newline gives an empty
    // line, yet the verse still counts as noted.
    std::string plain = notes.Text(1);
    verse.NoteFirstLine = plain.substr(0, plain.find('\n'));
  }
}

}  // namespace

// The map joins the three sources on the verse number, whichever of them names a verse first, and
// hands the verses out in ascending order, which DecodeChapter insists on. The number is filled in
// only here, from the key.
std::vector<TVerseStudy> ComputeChapter(sqlite3* db, int book, int chapter) {
  std::map<int, TVerseStudy> verses;
  PaintHighlights(db, book, chapter, verses);
  MarkBookmarks(db, book, chapter, verses);
  MarkNotes(db, book, chapter, verses);
  std::vector<TVerseStudy> result;
  result.reserve(verses.size());
  for (auto& [number, study] : verses) {
    study.Verse = number;
    result.push_back(std::move(study));
  }
  return result;
}

std::string EncodeChapter(const std::vector<TVerseStudy>& verses) {
  std::string out;
  for (const TVerseStudy& verse : verses) {
    PutNumber(out, static_cast<uint32_t>(verse.Verse), 2);
    out.push_back(static_cast<char>(verse.Colour));
    out.push_back(
        static_cast<char>((verse.Bookmarked ? kBookmarked : 0) | (verse.Noted ? kNoted : 0)));
    PutText(out, verse.NoteFirstLine);
    // No label count is written for a verse without a bookmark; ReadVerse knows from the flag
    // whether one follows, so the two must change together.
    if (!verse.Bookmarked) continue;
    PutNumber(out, static_cast<uint32_t>(verse.BookmarkLabels.size()), kLengthBytes);
    for (const std::string& label : verse.BookmarkLabels) PutText(out, label);
  }
  return out;
}

std::optional<std::vector<TVerseStudy>> DecodeChapter(std::string_view bytes) {
  std::vector<TVerseStudy> verses;
  // A verse takes at least 8 bytes (2 number, 1 colour, 1 flags, 4 note length), so 40 bytes hold
  // at most five and the list never has to grow.
  verses.reserve(bytes.size() / kVerseHead);
  TSummaryReader in(bytes);
  while (!in.AtEnd()) {
    std::optional<TVerseStudy> verse = ReadVerse(in);
    // Verse numbers must rise strictly: a 4 after a 4 is refused like a 3 after a 4. One bad verse
    // rejects the whole summary, while empty bytes give an empty list.
    if (!verse || (!verses.empty() && verses.back().Verse >= verse->Verse)) return std::nullopt;
    verses.push_back(std::move(*verse));
  }
  return verses;
}

void RefreshChapter(sqlite3* db, int book, int chapter) {
  std::vector<TVerseStudy> verses = ComputeChapter(db, book, chapter);
  // Without the delete, taking away a chapter's last mark would leave its old summary in the
  // table.
  if (verses.empty()) {
    TStatement(db, "DELETE FROM chapter_study WHERE book = ? AND chapter = ?")
        .Bind(1, book)
        .Bind(2, chapter)
        .Run();
    return;
  }
  std::string bytes = EncodeChapter(verses);
  TStatement(db, "INSERT OR REPLACE INTO chapter_study (book, chapter, verses) VALUES (?, ?, ?)")
      .Bind(1, book)
      .Bind(2, chapter)
      .BindBlob(3, bytes)
      .Run();
}

void RefreshAllChapters(sqlite3* db) {
  // The list is complete before the first refresh, so the query is no longer being stepped when
  // chapter_study is written. UNION drops duplicates, so a chapter with both notes and bookmarks
  // is refreshed once.
  std::vector<std::pair<int64_t, int64_t>> chapters;
  TStatement kept(db,
                  "SELECT book, chapter FROM bookmark UNION SELECT book, chapter FROM highlight "
                  "UNION SELECT book, chapter FROM note");
  while (kept.Step()) chapters.emplace_back(kept.Int(0), kept.Int(1));
  for (auto [book, chapter] : chapters)
    RefreshChapter(db, static_cast<int>(book), static_cast<int>(chapter));
}

void TStudyChange::Commit() {
  // The summaries are computed from the tables as they stand now, so the changes to the records
  // must have been made before this call.
  for (auto [book, chapter] : chapters_) RefreshChapter(db_, book, chapter);
  transaction_.Commit();
}

}  // namespace solvane

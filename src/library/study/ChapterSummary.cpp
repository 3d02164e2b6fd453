#include "library/study/ChapterSummary.h"

#include <sqlite3.h>

#include <map>

#include "library/study/SqliteStatement.h"
#include "library/study/StudyRecordCheck.h"

namespace solvane {

namespace {

// Each verse: its number (2 bytes), colour, flags (1 bookmarked, 2 noted),
// the first line's length (4 bytes) and bytes; numbers little-endian.
constexpr size_t kVerseHead = 8;
constexpr uint8_t kBookmarked = 1;
constexpr uint8_t kNoted = 2;

void PutNumber(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

uint32_t GetNumber(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

void PaintHighlights(sqlite3* db, int book, int chapter, std::map<int, TVerseStudy>& verses) {
  // Oldest first, so the newest covering a verse is the colour it keeps.
  TStatement highlights(db,
                        "SELECT first_verse, last_verse, colour FROM highlight "
                        "WHERE book = ? AND chapter = ? ORDER BY made, id");
  highlights.Bind(1, book).Bind(2, chapter);
  while (highlights.Step()) {
    auto colour = static_cast<THighlightColour>(highlights.Int(2));
    for (auto verse = highlights.Int(0); verse <= highlights.Int(1); ++verse)
      verses[static_cast<int>(verse)].Colour = colour;
  }
}

void MarkBookmarks(sqlite3* db, int book, int chapter, std::map<int, TVerseStudy>& verses) {
  TStatement bookmarks(db, "SELECT DISTINCT verse FROM bookmark WHERE book = ? AND chapter = ?");
  bookmarks.Bind(1, book).Bind(2, chapter);
  while (bookmarks.Step()) verses[static_cast<int>(bookmarks.Int(0))].Bookmarked = true;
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
    std::string plain = notes.Text(1);
    verse.NoteFirstLine = plain.substr(0, plain.find('\n'));
  }
}

}  // namespace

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
    out.push_back(static_cast<char>((verse.Bookmarked ? kBookmarked : 0) |
                                    (verse.Noted ? kNoted : 0)));
    PutNumber(out, static_cast<uint32_t>(verse.NoteFirstLine.size()), 4);
    out += verse.NoteFirstLine;
  }
  return out;
}

std::optional<std::vector<TVerseStudy>> DecodeChapter(std::string_view bytes) {
  std::vector<TVerseStudy> verses;
  for (size_t at = 0; at < bytes.size();) {
    if (bytes.size() - at < kVerseHead) return std::nullopt;
    TVerseStudy verse;
    verse.Verse = static_cast<int>(GetNumber(bytes, at, 2));
    uint8_t colour = static_cast<uint8_t>(bytes[at + 2]);
    uint8_t flags = static_cast<uint8_t>(bytes[at + 3]);
    size_t length = GetNumber(bytes, at + 4, 4);
    at += kVerseHead;
    if (colour > kHighlightColourCount || flags > (kBookmarked | kNoted) ||
        bytes.size() - at < length || verse.Verse > kStudyMaxVerse ||
        (!verses.empty() && verses.back().Verse >= verse.Verse))
      return std::nullopt;
    verse.Colour = static_cast<THighlightColour>(colour);
    verse.Bookmarked = flags & kBookmarked;
    verse.Noted = flags & kNoted;
    verse.NoteFirstLine = bytes.substr(at, length);
    at += length;
    verses.push_back(std::move(verse));
  }
  return verses;
}

void RefreshChapter(sqlite3* db, int book, int chapter) {
  std::vector<TVerseStudy> verses = ComputeChapter(db, book, chapter);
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
  std::vector<std::pair<int64_t, int64_t>> chapters;
  TStatement kept(db,
                  "SELECT book, chapter FROM bookmark UNION SELECT book, chapter FROM highlight "
                  "UNION SELECT book, chapter FROM note");
  while (kept.Step()) chapters.emplace_back(kept.Int(0), kept.Int(1));
  for (auto [book, chapter] : chapters)
    RefreshChapter(db, static_cast<int>(book), static_cast<int>(chapter));
}

void TStudyChange::Commit() {
  for (auto [book, chapter] : chapters_) RefreshChapter(db_, book, chapter);
  transaction_.Commit();
}

}  // namespace solvane

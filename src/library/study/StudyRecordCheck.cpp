/*
 * Checks an entry's verse first, then what its kind adds: a range and colour for a highlight, some
 * text for a note.
 */
#include "library/study/StudyRecordCheck.h"

namespace solvane {

bool ValidStudyVerse(const TVerseKey& verse) {
  // Verse 0 is accepted, while books and chapters count from 1.
  return verse.Book >= 1 && verse.Book <= kStudyBooks && verse.Chapter >= 1 &&
         verse.Chapter <= kStudyMaxChapter && verse.Verse >= 0 && verse.Verse <= kStudyMaxVerse;
}

bool ValidStudyRecord(const TStudyRecord& record) {
  const TStudyEntry& entry = record.Entry;
  if (!ValidStudyVerse(entry.Verse)) return false;
  switch (entry.Kind) {
    case TStudyKind::Bookmark:
      return true;
    case TStudyKind::Highlight:
      // The colour may be a cast number, so it is bounded on both sides.
      return entry.LastVerse >= entry.Verse.Verse && entry.LastVerse <= kStudyMaxVerse &&
             entry.Colour != THighlightColour::None &&
             static_cast<int>(entry.Colour) <= kHighlightColourCount;
    case TStudyKind::Note:
      return !entry.Plain.empty() || !record.Rtf.empty();
  }
  return false;
}

}  // namespace solvane

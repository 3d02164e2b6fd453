#include "StudyOfYears.h"

#include <random>

#include "library/study/StudyStore.h"

namespace solvane::bench {

namespace {

constexpr int kNotes = 100'000;
constexpr int kHighlights = 10'000;
constexpr int kBooks = 66;

// A note of about the size readers write: a line or two of text in the RTF
// the program's writer makes.
TStudyRecord SomeNote(const TVerseKey& verse, int index) {
  TStudyRecord record;
  record.Entry.Kind = TStudyKind::Note;
  record.Entry.Verse = verse;
  record.Entry.LastVerse = verse.Verse;
  record.Entry.Plain = "Note " + std::to_string(index) + ": what this verse says of the one before";
  record.Rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fnil\\fcharset0 ;}}\r\n"
      "\\pard\\ql \\plain\\f0\\fs24 " +
      record.Entry.Plain + "\\par\r\n}\r\n";
  record.Entry.Made = record.Entry.Changed = 1'700'000'000 + index;
  return record;
}

TStudyRecord SomeHighlight(const TVerseKey& verse, int index) {
  TStudyRecord record;
  record.Entry.Kind = TStudyKind::Highlight;
  record.Entry.Verse = verse;
  record.Entry.LastVerse = verse.Verse + index % 3;
  record.Entry.Colour = static_cast<THighlightColour>(1 + index % kHighlightColourCount);
  record.Entry.Made = record.Entry.Changed = 1'700'000'000 + index;
  return record;
}

// Spread evenly over the first 28 chapters and 40 verses of 66 books, Psalm
// 119 as dense as the rest: about 240 notes and 24 highlights on its verses.
std::vector<TStudyRecord> StudyOfYears() {
  std::mt19937 random(119);
  std::vector<TStudyRecord> records;
  auto anyVerse = [&] {
    return TVerseKey{1 + static_cast<int>(random() % kBooks), 1 + static_cast<int>(random() % 28),
                     1 + static_cast<int>(random() % 40)};
  };
  for (int index = 0; index < kNotes; ++index) {
    TVerseKey verse = index % 420 == 0 ? TVerseKey{19, 119, 1 + index / 420 % 176} : anyVerse();
    records.push_back(SomeNote(verse, index));
  }
  for (int index = 0; index < kHighlights; ++index) {
    TVerseKey verse = index % 420 == 0 ? TVerseKey{19, 119, 1 + index / 420 % 176} : anyVerse();
    records.push_back(SomeHighlight(verse, index));
  }
  return records;
}

}  // namespace

const TStudyFiles& TStudyFiles::Get() {
  static const TStudyFiles files;
  return files;
}

TStudyFiles::TStudyFiles() {
  std::string problem;
  TStudyStore::Open(Empty(), problem);
  TStudyStore::Open(Full(), problem)->Merge(StudyOfYears());
}

}  // namespace solvane::bench

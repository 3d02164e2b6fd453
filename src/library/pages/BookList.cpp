/*
 * Lists the titles of the current module's books that have lines, narrowed by testament, and finds
 * the book to open. ComputeBookList gathers ranges of book numbers through AddBookRange, and
 * OpenBookList puts the first book found, at chapter 1 and verse 1, into ActiveVerse.
 */
#include "library/pages/BookList.h"

#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "library/Titles.h"

namespace solvane {

namespace {

constexpr int kFirstDeuterocanonicalBook = kLastNewTestamentBook + 1;

// Appends the titles of the non-empty books from `first` to `last`; the
// first of them becomes the book that opens.
void AddBookRange(int first, int last, RBookList& list, bool& found) {
  const RBible& bible = CurrentBibleRecord();
  const TTitleTable& titles = CurrentTitles();
  for (int book = first; book <= last; ++book) {
    if (bible.Lines[static_cast<size_t>(book)].empty()) continue;
    list.Titles.push_back(titles[static_cast<size_t>(book)]);
    // The flag is shared by all ranges of one list, so a later range cannot replace the opening
    // book.
    if (!found) list.FirstBook = static_cast<uint8_t>(book);
    found = true;
  }
}

}  // namespace

TTestament CheckedTestament(const RBible& bible) {
  if (bible.HasOT && !bible.HasNT) return TTestament::OldOnly;
  if (bible.HasNT && !bible.HasOT) return TTestament::NewOnly;
  return TTestament::All;
}

RBookList ComputeBookList(TTestament filter) {
  RBookList list;
  bool found = false;
  if (filter != TTestament::NewOnly) {
    AddBookRange(1, kLastOldTestamentBook, list, found);
    // These books are numbered after the New Testament but listed before it, together with the
    // Old.
    AddBookRange(kFirstDeuterocanonicalBook, kBookCount, list, found);
  }
  if (filter != TTestament::OldOnly)
    AddBookRange(kLastOldTestamentBook + 1, kLastNewTestamentBook, list, found);
  return list;
}

void OpenBookList(const RBookList& list) { ActiveVerse = {list.FirstBook, 1, 1}; }

}  // namespace solvane

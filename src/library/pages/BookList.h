#pragma once
// The book list of the Bible view, computed without widgets: the titles in
// list order for a testament filter, and the book that opens first.

#include <cstdint>
#include <string>
#include <vector>

#include "library/Bible.h"

namespace solvane {

enum class TTestament { OldOnly, NewOnly, All };

struct RBookList {
  std::vector<std::u16string> Titles;  // CurrentTitles of the non-empty books, in list order
  uint8_t FirstBook = 1;               // the first book listed, or 1 for an empty list
};

// The filter whose button a module checks when it becomes current: All
// also for a module with neither testament, which checks no button and so
// filters nothing out.
TTestament CheckedTestament(const RBible& bible);

// The list of the current module: the Old Testament, then the books 67 to
// 86 unless only the New Testament is shown, then the New Testament unless
// only the Old one is.
RBookList ComputeBookList(TTestament filter);

// Refills the list's place: ActiveVerse opens the first listed book at
// chapter 1, verse 1.
void OpenBookList(const RBookList& list);

}  // namespace solvane

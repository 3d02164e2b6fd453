#pragma once
// The Bible page: one chapter of the current module as an RTF document,
// and the chapter list that goes with its book.

#include <string>
#include <vector>

#include "library/MemoryStream.h"

namespace solvane {

struct TBiblePage {
  TMemoryStream Document;
  int HighestChapter = 0;  // the highest chapter any usable line of the book names
};

// The verses of `chapter` of `book` in the order the module stores them,
// with no heading: each a navy number and the converted text.
TBiblePage BuildBiblePage(int book, int chapter);

// The items of the chapter list: "1" to `highest`.
std::vector<std::string> ChapterListItems(int highest);

}  // namespace solvane

#pragma once
// The Bible page: one chapter of the current module as an RTF document,
// and the chapter list that goes with its book.

#include <string>
#include <string_view>
#include <vector>

#include "library/MemoryStream.h"

namespace solvane {

// A verse of the page: its number field as a click and as a jump read it.
struct TVerseStart {
  int Paragraph = 0;  // its first paragraph; module text may break it into more
  int Verse = 0;      // what a click in it reads: MyStrToInt of the field, 0 for no number
  // The number in plain digits that its paragraph opens with, followed by a
  // space, which a jump to a verse looks for; -1 when it opens with none.
  int Shown = -1;
  bool operator==(const TVerseStart&) const = default;
};

struct TBiblePage {
  TMemoryStream Document;
  int HighestChapter = 0;           // the highest chapter any usable line of the book names
  std::vector<TVerseStart> Verses;  // in the order of the page
};

// The start of a verse in `paragraph` whose number field is `field`.
TVerseStart VerseStartOf(int paragraph, std::string_view field);

// The verses of `chapter` of `book` in the order the module stores them,
// with no heading: each a navy number and the converted text, in a
// paragraph of its own.
TBiblePage BuildBiblePage(int book, int chapter);

// The items of the chapter list: "1" to `highest`.
std::vector<std::string> ChapterListItems(int highest);

}  // namespace solvane

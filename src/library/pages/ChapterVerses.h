#pragma once
// The verse lines of one chapter as the current module stores them, and a
// verse written as the Bible page shows it: the pages that show a chapter
// (the Bible page, the parallel page) read and write verses the same way.

#include <string>
#include <string_view>
#include <vector>

#include "library/MemoryStream.h"

namespace solvane {

struct RChapterVerse {
  std::string_view Number;  // the number field as the module has it
  std::string_view Text;    // the text field, empty when the line has none
  bool MayBreak = false;    // whether the line may break a paragraph (MayBreakParagraph)
};

struct RChapterVerses {
  std::vector<RChapterVerse> Verses;  // in the order of the module's file
  int HighestChapter = 0;             // the highest chapter any usable line of the book names
};

// The lines of `chapter` of `book` in the current module.
RChapterVerses ReadChapterVerses(int book, int chapter);

// Where a verse is written: in a page's body, or in a cell of a table,
// where the control words that would leave the cell are shown as text.
enum class TVersePlace { Page, TableCell };

// The verse's navy number and its converted text, with the italics its
// markup may leave open closed, but no end of paragraph. `scratch` is room
// a page that writes many verses lends each. Returns the paragraphs the
// verse's own text breaks.
int WriteVerseRtf(TMemoryStream& stream, const RChapterVerse& verse, std::string& scratch,
                  TVersePlace place = TVersePlace::Page);

}  // namespace solvane

/*
 * Builds the page in one pass over the book's stored lines: the reference first, then the text of
 * each line whose chapter and verse numbers fit. Titles, font and lines all come from the module
 * current at the call.
 */
#include "library/pages/CopyPage.h"

#include <string>
#include <string_view>
#include <vector>

#include "library/BibleText.h"
#include "library/CodePage.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Titles.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfPiece.h"

namespace solvane {

namespace {

// The title is wide text, so the whole line is assembled wide and taken to
// RTF in one step.
void WriteReference(TMemoryStream& page, int book, int chapter, int first, int last) {
  std::string numbers = std::to_string(chapter) + ":" + std::to_string(first);
  // Chapter 3 gives "3:16 " for verse 16 alone, so its text runs on, but "3:16-18\par " for 16 to
  // 18.
  numbers += first == last ? " " : "-" + std::to_string(last) + "\\par ";
  std::u16string reference = u"\\f1\\cf3 " +
                             RtfLiteral(CurrentTitles()[static_cast<size_t>(book)]) + u" " +
                             SystemToWide(numbers);
  StreamWriteLn(page, WideForRtf(reference));
}

void WriteVerseText(TMemoryStream& page, std::string_view text) {
  StreamWrite(page, "\\cf1 ");
  AppendRtfPiece(page, ModuleTextForRtf(text));
  // \i0 ends italics that an unclosed bracket in the verse would carry into the next one.
  StreamWriteLn(page, "\\i0\\par");
}

}  // namespace

TMemoryStream BuildCopyPage(int book, int chapter, int first, int last) {
  const RBible& bible = CurrentBibleRecord();
  TMemoryStream page;
  WriteRtfHeader(page);
  WriteReference(page, book, chapter, first, last);
  std::vector<std::string_view> fields;
  for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
    SplitTabs(line, fields);
    if (fields.size() < 4 || MyStrToInt(fields[1]) != chapter) continue;
    int verse = MyStrToInt(fields[2]);
    // The scan goes on after a match, so a verse stored on two lines is copied twice; with first
    // above last nothing is.
    if (first <= verse && verse <= last) WriteVerseText(page, VerseTextField(fields, bible));
  }
  WriteRtfClose(page);
  return page;
}

}  // namespace solvane

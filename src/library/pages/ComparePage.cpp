#include "library/pages/ComparePage.h"

#include <string>
#include <vector>

#include "library/BibleText.h"
#include "library/CodePage.h"
#include "library/ReadingFile.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Titles.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfPiece.h"

namespace solvane {

namespace {

// Every entry is in the program-wide default font at its size, whatever
// the frame's module font.
void WriteHeading(TMemoryStream& page, const RActiveVerse& place) {
  StreamWrite(page, "\\f0\\cf1");
  StreamWriteLn(page, "\\fs" + std::to_string(2 * DefaultBibleFont.Size));
  std::u16string heading =
      u"\\cf3 " + RtfLiteral(CurrentTitles()[place.Book]) + u" " +
      SystemToWide(std::to_string(place.Chapter) + ":" + std::to_string(place.Verse)) +
      u"\\par\\par ";
  StreamWriteLn(page, WideForRtf(heading));
}

// The entry of the current module: its name as text, as the window shows
// it, and its text of the verse, converted as on the Bible page. Both are
// read as text of the system's code page.
void WriteEntry(TMemoryStream& page, const RActiveVerse& place) {
  StreamWrite(page, "\\cf3 ");
  AppendConvertedMarkup(page, WideForRtf(RtfLiteral(SystemToWide(CurrentBibleRecord().Name))));
  StreamWrite(page, "\\par\\cf1 ");
  AppendRtfPiece(page, WideForRtf(SystemToWide(ModuleTextForRtf(FindVerseText(place)))));
  StreamWriteLn(page, "\\i0\\par\\par");
}

}  // namespace

std::string_view FindVerseText(const RActiveVerse& place) {
  const RBible& bible = CurrentBibleRecord();
  std::string_view text = kMissingVerse;
  if (place.Book == 0) return text;
  std::vector<std::string_view> fields;
  for (std::string_view line : bible.Lines[place.Book]) {
    SplitTabs(line, fields);
    if (fields.size() < 4) continue;
    if (MyStrToInt(fields[1]) == place.Chapter && MyStrToInt(fields[2]) == place.Verse)
      text = VerseTextField(fields, bible);
  }
  return text;
}

bool AnyModuleMarkedForCompare() {
  for (int index = 0; index < Shelf->Count(); ++index)
    if (Shelf->Get(index).Compare) return true;
  return false;
}

bool CompareModulesLoaded() {
  for (int index = 0; index < Shelf->Count(); ++index) {
    const RBible& bible = Shelf->Get(index);
    if (bible.Compare && !bible.Loaded) return false;
  }
  return true;
}

// A module whose file cannot be read stays unloaded and shows the
// placeholder: the others are still compared.
void LoadCompareModules() {
  ForEachModule([] {
    if (CurrentBibleRecord().Compare) WhileReading(BiblePath(), LoadBible);
  });
}

TMemoryStream BuildComparePage(RActiveVerse place) {
  if (place.Verse == 0) place.Verse = 1;
  TMemoryStream page;
  WriteRtfHeader(page);
  WriteHeading(page, place);
  ForEachModule([&] {
    if (CurrentBibleRecord().Compare) WriteEntry(page, place);
  });
  WriteRtfClose(page);
  return page;
}

}  // namespace solvane

/*
 * Sets up and tears down the shelf, titles and fonts that the library shares, and applies the
 * current module's font.
 */
#include "library/Library.h"

#include "library/Shelf.h"
#include "library/Titles.h"
#include "library/UnitsIni.h"

namespace solvane {

void LibraryStartup(std::optional<std::string_view> onlyModule) {
  ResetNationalTitles();
  Shelf = std::make_unique<TShelfList>();
  CurrentBible = 0;
  DefaultBibleFont = TFont();
  PrivateFont = TFont();
  ScanBibles(onlyModule);
  ReadUnitsIni();
}

void LibraryRelease() {
  DefaultBibleFont = TFont();
  PrivateFont = TFont();
  Shelf.reset();
  ResetNationalTitles();
}

void LibraryEnd() {
  // The destructor runs after the write below, even when that throws.
  struct Release {
    ~Release() { LibraryRelease(); }
  } release;
  if (Shelf) WriteUnitsIni();
}

// Only face and size change; bold, italic and underline keep their values.
void ApplyModuleFont() {
  const RBible& bible = CurrentBibleRecord();
  PrivateFont.Name = bible.FontName;
  PrivateFont.Size = bible.FontSize;
}

}  // namespace solvane

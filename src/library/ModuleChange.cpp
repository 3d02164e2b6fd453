/*
 * Switches the shared current module and loads what depends on it.
 */
#include "library/ModuleChange.h"

#include "library/BibleText.h"
#include "library/Errors.h"
#include "library/Library.h"
#include "library/ReadingFile.h"
#include "library/Shelf.h"
#include "library/Titles.h"

namespace solvane {

void MakeModuleCurrent(int index) {
  // Set before the load, since neither BiblePath nor LoadBible is given the index.
  CurrentBible = index;
  WhileReading(BiblePath(), LoadBible);
  if (!CurrentBibleRecord().Loaded) throw ELibraryError("cannot read module file: " + BiblePath());
  ApplyModuleFont();
  LoadNationalTitles();
}

}  // namespace solvane

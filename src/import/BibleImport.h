#pragma once
// A SWORD Bible module made into the bytes of a module file of ours.

#include <string>
#include <vector>

namespace sword {
class SWModule;
}

namespace solvane::import {

struct TLeftOutBook {
  std::string OsisId;
  int Verses = 0;
};

struct TImportedBible {
  std::string Bytes;
  int VerseCount = 0;
  // Books with text that our format has no number for.
  std::vector<TLeftOutBook> LeftOut;
};

// Reads every verse of the module's own versification, skipping the
// introductions and the verses linked to the one before (their text stands
// at the first verse of the link), and writes each verse that has text.
TImportedBible ImportBible(sword::SWModule& module);

}  // namespace solvane::import

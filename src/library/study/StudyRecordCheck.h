#pragma once
// The bounds of an entry the store accepts from outside (an import): a verse
// of the program's numbering, a range within one chapter, a known colour.
// The bounds also keep a hostile range from costing the page a loop over
// billions of verses.

#include "library/study/StudyStore.h"

namespace solvane {

constexpr int kStudyBooks = 86;
constexpr int kStudyMaxChapter = 200;
constexpr int kStudyMaxVerse = 999;

bool ValidStudyVerse(const TVerseKey& verse);
bool ValidStudyRecord(const TStudyRecord& record);

}  // namespace solvane

#pragma once
// The study data as one RTF document for a word processor.

#include <string>
#include <vector>

#include "library/study/StudyStore.h"

namespace solvane {

// For each verse or range of `records` (in their order, Bible order from
// TStudyStore::Records): its reference in the current module's titles with
// its text in that module, as Copy Special writes them; then its bookmarks
// and highlight in words, and its notes as their rich text. Loads the
// current module when it is not loaded.
std::string StudyToRtf(const std::vector<TStudyRecord>& records);

}  // namespace solvane

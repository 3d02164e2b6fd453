#pragma once
// The study data as a JSON file that a later version or another program can
// read; README, "Study data as JSON", describes its shape.

#include <string>
#include <string_view>
#include <vector>

#include "library/Errors.h"
#include "library/study/StudyStore.h"

namespace solvane {

// The one version of the file's shape so far; a reader refuses a later one.
constexpr int kStudyJsonVersion = 1;

// Error of reading a JSON file: one line saying where and what.
class EStudyJson : public ELibraryError {
 public:
  using ELibraryError::ELibraryError;
};

std::string StudyToJson(const std::vector<TStudyRecord>& records);

// The records of a file StudyToJson (or another program) wrote, for
// TStudyStore::Merge. A note with only text gets RTF from the program's
// writer, one with only RTF its text from the reader; an entry given no time
// is made `now`. Anything malformed refuses the whole file.
std::vector<TStudyRecord> StudyFromJson(std::string_view text, int64_t now);

}  // namespace solvane

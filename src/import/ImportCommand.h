#pragma once
// The command line of solvane-import, callable in-process.

#include <ostream>
#include <string>
#include <vector>

namespace solvane::import {

enum TImportStatus : int {
  kImported = 0,
  kFailed = 1,  // no such module (or several with that abbreviation), or SWORD failed
  kUsageError = 2,
  kNotABible = 3,
  kCannotWrite = 4,  // the target folder or file cannot be written
  kNoVerseText = 5,
  kNotReplaced = 6,  // the file was written from another module, or not by us
};

// `args` without the program name. Results go to `out`; a failure is one
// line on `err`, and so is the warning about books left out.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace solvane::import

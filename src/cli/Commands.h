#pragma once
// The commands of solvane-cli. Each returns what it prints on standard
// output, or throws: EUsage for a malformed command line, ELibraryError
// for anything else.

#include <string>
#include <vector>

#include "library/Errors.h"

namespace solvane::cli {

class EUsage : public ELibraryError {
 public:
  using ELibraryError::ELibraryError;
};

using TArguments = std::vector<std::string>;  // after the command name

std::string CommandList(const TArguments& args);
std::string CommandInfo(const TArguments& args);
std::string CommandTitles(const TArguments& args);
std::string CommandBooks(const TArguments& args);
std::string CommandChapter(const TArguments& args);
std::string CommandCompare(const TArguments& args);
// The chapter in the module and the modules marked for comparison, side by side.
std::string CommandParallel(const TArguments& args);
std::string CommandCopy(const TArguments& args);
// "BOOK CHAPTER VERSE" of a typed reference ("Ps 23:4").
std::string CommandGoto(const TArguments& args);
// Also gives the status-bar text the search ends with, for standard error.
std::string CommandSearch(const TArguments& args, std::string& status);
std::string CommandRtfToText(const TArguments& args);
std::string CommandRtfCopy(const TArguments& args);
// study list | export json | export rtf FILE | import JSONFILE, with --db,
// --folder (export) and --out (export).
std::string CommandStudy(const TArguments& args);

}  // namespace solvane::cli

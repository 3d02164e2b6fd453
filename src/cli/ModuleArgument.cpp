#include "cli/ModuleArgument.h"

#include <filesystem>
#include <vector>

#include "library/AppPath.h"
#include "library/Errors.h"
#include "library/FileList.h"
#include "library/ModuleChange.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"

namespace solvane::cli {

namespace {

// The file in Bibles that the shelf would have matched by `name`, with the
// rule of the shelf's lookup; empty when there is none.
std::string ModuleFileOnDisk(const std::string& name) {
  std::string folder = AppPath() + "Bibles/";
  std::vector<std::string> entries = FindFiles(folder + "*.txt");
  for (bool byDiskName : {false, true})
    for (const std::string& entry : entries)
      if ((byDiskName ? entry : UpFirst(entry)) == name) return folder + entry;
  return {};
}

// A regular file that is named but not on the shelf was dropped at the scan
// because it could not be opened; a folder is no module.
[[noreturn]] void ThrowNotOnShelf(const std::string& name) {
  std::string path = ModuleFileOnDisk(name);
  std::error_code error;
  if (!path.empty() && std::filesystem::is_regular_file(path, error))
    throw ELibraryError("cannot read module file: " + path);
  throw ELibraryError("unknown module: " + name);
}

}  // namespace

void MakeNamedModuleCurrent(const std::string& name) {
  int index = FindBibleByFileOrDiskName(name);
  if (index < 0) ThrowNotOnShelf(name);
  MakeModuleCurrent(index);
}

}  // namespace solvane::cli

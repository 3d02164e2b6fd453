#pragma once
// The FILE argument of the module commands.

#include <string>

namespace solvane::cli {

// Makes the module named `name` current and loads it as the desktop program
// does when a module is chosen. `name` is a FileName as the shelf holds it,
// else the name of the file as it stands in Bibles. Throws ELibraryError:
// "unknown module: NAME", or "cannot read module file: PATH" also for a file
// the shelf left out because it could not be opened.
void MakeNamedModuleCurrent(const std::string& name);

}  // namespace solvane::cli

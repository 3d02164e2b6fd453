#pragma once
// The folder that holds Bibles, Titles, tools.ini and units.ini.

#include <string>

namespace solvane {

// SOLVANE_HOME when it is set and not empty, otherwise the folder of the
// running program file; always ends with a separator.
std::string AppPath();

}  // namespace solvane

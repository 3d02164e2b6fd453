#pragma once
// The name of the module file that a SWORD module is written to.

#include <string>
#include <string_view>

namespace solvane::import {

// The module name with ".txt": KJV gives KJV.txt. Every byte other than an
// ASCII letter, digit, '-' or '_' becomes '_', so that no module name can
// lead out of the target folder or hide the file.
std::string ModuleFileName(std::string_view moduleName);

}  // namespace solvane::import

#pragma once
// The name of the module file that a SWORD module is written to.

#include <string>
#include <string_view>

namespace solvane::import {

// The module name with ".txt": KJV gives KJV.txt. Letters and digits of
// every script are kept, and so are '-' and '_'; any other character, and
// every byte that is not part of a well-formed UTF-8 sequence, becomes '_'.
// So no module name can lead out of the target folder, hide the file or
// put a control character into its name, while names in other scripts
// still tell their files apart. The stem is at most 100 bytes, cut before a
// character that does not fit whole.
std::string ModuleFileName(std::string_view moduleName);

}  // namespace solvane::import

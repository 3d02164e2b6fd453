#pragma once
// Replacing a whole file so that a failure never leaves it half-written.

#include <string>
#include <string_view>

namespace solvane {

// Replaces the file at `path` with `bytes` in one step; throws EWriteError.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace solvane

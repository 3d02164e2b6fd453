#pragma once
// The #note line of a module file written here names the SWORD module it
// came from, "SWORD module KJV, version 2.3", so that a later import can
// tell its own file from another module's before replacing it.

#include <string>
#include <string_view>

namespace solvane::import {

// The note for a module; an empty version is left out.
std::string SourceNote(std::string_view moduleName, std::string_view version);

// Whether a note, as a module file holds it, names this SWORD module,
// whatever version it gives.
bool NoteNamesModule(std::string_view note, std::string_view moduleName);

// Whether an import of the module may replace what stands at `path`: no
// regular file (the write itself then succeeds or says why not), or a
// module file whose note names this module. A file that cannot be read is
// not known to be ours.
bool MayReplaceWithModule(const std::string& path, std::string_view moduleName);

}  // namespace solvane::import

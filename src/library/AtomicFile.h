#pragma once
// Replacing a whole file so that a failure never leaves it half-written,
// while the file stays what it was: a link stays a link to the file that
// gets the content, and an existing file keeps its mode, owner, group and
// hard links.

#include <string>
#include <string_view>

namespace solvane {

// Replaces the content of the file at `path` with `bytes`. A symbolic link
// (or a chain of them) is followed to the file it names. The new content is
// written to a temporary file beside that file first, created readable by
// its owner only and named so that it fits in the folder whatever the
// file's name, so a full disk or a file-size limit fails before the file is
// touched and leaves no temporary file. A file with one name then takes the
// temporary's place in one rename; a file with several hard links, or one
// whose owner and group the temporary cannot be given, is rewritten in
// place from the complete copy, so every name sees the new content and the
// file stays its owner's. Throws EWriteError, naming `path`, with the
// system's reason; anything but a regular file or a missing one is refused
// and left alone, and so is a file the user may not write or that no one
// may write (EWriteRefused).
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace solvane

#pragma once
// Reading a module's verse lines, once, when the module is first needed.

#include <string_view>

#include "library/Bible.h"

namespace solvane {

// The characters of a line that hold its book number: the first one when
// the second is a tab, else the first two; empty for a shorter line.
std::string_view BookPrefix(std::string_view line);

// Book number of a verse line, or 0 when the line is no verse line.
int VerseLineBook(std::string_view line);

// A line is searched when it has at least four fields.
bool IsSearchedLine(std::string_view line);

// Files the verse lines of `text` by book into the record and derives the
// testaments present and, without a file type, the text column; and the
// lines that are not searched. The lines point into `text`, which must
// outlive them.
void FileVerseLines(std::string_view text, RBible& bible);

// How LoadBible holds a module's bytes: read into memory, or mapped, which
// only a program that handles SIGBUS chooses (library/FileMapping.h). Set
// once, before the first module is loaded.
enum class TModuleBytes { Read, Mapped };
extern TModuleBytes ModuleBytes;

// Loads the current module unless it is loaded. A file that cannot be read
// leaves 86 empty books and Loaded false, so a later call tries again.
void LoadBible();

// The verse text of a line split into fields: empty when the line has no
// field at the module's text column.
std::string_view VerseTextField(const std::vector<std::string_view>& fields, const RBible& bible);

}  // namespace solvane

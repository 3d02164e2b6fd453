#pragma once
// The document Copy Special puts on the clipboard: a navy reference, then
// the text of each copied verse in black, without verse numbers.

#include "library/MemoryStream.h"

namespace solvane {

// Verses `first` to `last` of `chapter` of `book` of the current module, in
// the order the module stores them. One verse shares its paragraph with the
// reference; a range puts the reference in a paragraph of its own.
TMemoryStream BuildCopyPage(int book, int chapter, int first, int last);

}  // namespace solvane

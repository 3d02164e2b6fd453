#pragma once
// A verse reference as the Search page writes it: the book's title, a
// space, the chapter, ":" and the verse.

#include <string_view>

#include "library/ActiveVerse.h"

namespace solvane {

// The place a reference names, with book 0 when the text names none. Every
// title of CurrentTitles is tried in book order and a later match wins;
// chapter and verse are read as MyStrToInt reads them and kept in a byte.
RActiveVerse ParseReference(std::u16string_view text);

}  // namespace solvane

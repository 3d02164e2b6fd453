#pragma once
// The place being read: the book and chapter the Bible page shows and the
// verse last pointed at. It lives for the whole run and is never saved.

#include <cstdint>

namespace solvane {

struct RActiveVerse {
  uint8_t Book = 0;  // 0 while the book list is filled, or for a title that names no book
  uint8_t Chapter = 0;
  uint8_t Verse = 0;
};

extern RActiveVerse ActiveVerse;

}  // namespace solvane

/*
 * Maps a range number and the current book to the first and last book to search, both inclusive,
 * by one lookup shared by the two functions.
 */
#include "library/search/SearchRange.h"

#include <array>
#include <cstddef>
#include <utility>

namespace solvane {

namespace {

// Both the number of the range without a fixed row and the size of the table, so ranges 0 to 4
// index it directly.
constexpr int kCurrentBookRange = 5;

std::pair<uint8_t, uint8_t> BooksOfRange(int range, uint8_t current) {
  static constexpr std::array<std::pair<uint8_t, uint8_t>, kCurrentBookRange> kRanges{{
      {1, 66},   // Entire Bible
      {1, 39},   // Old Testament
      {40, 66},  // New Testament
      {40, 43},  // Gospels
      {45, 65},  // Epistles
  }};
  if (range == kCurrentBookRange) return {current, current};
  if (range < 0 || range > kCurrentBookRange) range = 0;
  return kRanges[static_cast<size_t>(range)];
}

}  // namespace

uint8_t FirstBookOfRange(int range, uint8_t current) { return BooksOfRange(range, current).first; }

uint8_t LastBookOfRange(int range, uint8_t current) { return BooksOfRange(range, current).second; }

}  // namespace solvane

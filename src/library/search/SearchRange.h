#pragma once
// The books a search range covers.

#include <cstdint>

namespace solvane {

// Range 0 Entire Bible (books 1 to 66, never 67 to 86), 1 Old Testament,
// 2 New Testament, 3 Gospels, 4 Epistles (45 to 65, without Acts and
// Revelation), 5 the current book; any other range is the Entire Bible.
uint8_t FirstBookOfRange(int range, uint8_t current);
uint8_t LastBookOfRange(int range, uint8_t current);

}  // namespace solvane

#include "library/ActiveVerse.h"

namespace solvane {

RActiveVerse ActiveVerse;

}  // namespace solvane

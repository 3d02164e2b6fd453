/*
 * Picks one of two texts by a single shared flag.
 */
#include "library/Language.h"

namespace solvane {

bool LangRussian = false;

std::string_view PickLang(std::string_view english, std::string_view russian) {
  return LangRussian ? russian : english;
}

}  // namespace solvane

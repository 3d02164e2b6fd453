#pragma once
// The names of the highlight colours: a fixed English word for files and
// the command line, and the word a reader sees in the interface language.

#include <optional>
#include <string_view>

#include "library/study/StudyTypes.h"

namespace solvane {

// "yellow" ... "violet"; "none" for None.
std::string_view ColourKeyword(THighlightColour colour);
// The colour of a keyword; nullopt for a word that is no colour (nor "none").
std::optional<THighlightColour> ColourOfKeyword(std::string_view keyword);
// "yellow" or "жёлтый", as the interface language asks.
std::string_view ColourName(THighlightColour colour);

}  // namespace solvane

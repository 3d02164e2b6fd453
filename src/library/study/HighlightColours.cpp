/*
 * Turns a highlight colour into its fixed keyword or its name in the interface language, and a
 * keyword back into a colour, all from one table whose row number is the colour's value.
 */
#include "library/study/HighlightColours.h"

#include <array>

#include "library/Language.h"

namespace solvane {

namespace {

struct TColourWords {
  std::string_view Keyword;
  std::string_view Russian;
};

// Indexed by THighlightColour.
constexpr std::array<TColourWords, kHighlightColourCount + 1> kWords = {{
    {"none", "нет"},
    {"yellow", "жёлтый"},
    {"green", "зелёный"},
    {"blue", "синий"},
    {"pink", "розовый"},
    {"orange", "оранжевый"},
    {"violet", "фиолетовый"},
}};

}  // namespace

std::string_view ColourKeyword(THighlightColour colour) {
  // The index is not checked, so the colour must be a row of kWords.
  return kWords[static_cast<size_t>(colour)].Keyword;
}

std::optional<THighlightColour> ColourOfKeyword(std::string_view keyword) {
  // The match is exact, so "Yellow" finds nothing, while "green" stops at row 2.
  for (size_t index = 0; index < kWords.size(); ++index)
    if (kWords[index].Keyword == keyword) return static_cast<THighlightColour>(index);
  return std::nullopt;
}

std::string_view ColourName(THighlightColour colour) {
  const TColourWords& words = kWords[static_cast<size_t>(colour)];
  return PickLang(words.Keyword, words.Russian);
}

}  // namespace solvane

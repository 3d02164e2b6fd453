#pragma once
// Book titles: the built-in English ones and national ones read from a
// titles file in Titles.

#include <array>
#include <string>
#include <string_view>

#include "library/Bible.h"

namespace solvane {

using TTitleTable = std::array<std::u16string, kBookCount + 1>;  // indexed 1 to 86

extern const TTitleTable EnglishTitles;
extern TTitleTable NationalTitles;

// EnglishTitles when the current module uses the default titles, else
// NationalTitles.
const TTitleTable& CurrentTitles();

// Path of the current module's titles file; the file's name may differ in
// letter case from TitlesLang. Empty when TitlesLang is empty or could
// name a file outside Titles.
std::string TitlesFilePath();

// Sets the titles of the lines of `text` into the table (the English
// titles stay where no line names a book).
void ApplyTitlesText(std::string_view text, TTitleTable& titles);

// Rebuilds NationalTitles for the current module. Throws EInOutError when
// the titles file exists but cannot be read.
void LoadNationalTitles();

// The highest book whose title in CurrentTitles equals `title`, else 0.
int TitleToBook(std::u16string_view title);

// Clears NationalTitles, as at the start of a run.
void ResetNationalTitles();

}  // namespace solvane

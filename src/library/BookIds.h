#pragma once
// Our book numbers for the names SWORD gives books: the identifiers of its
// versifications and the English names its locale files translate.

#include <string_view>

namespace solvane {

// 1 to 39 the Old Testament, 40 to 66 the New Testament, 67 to 86 the
// deuterocanonical books; 0 for a book our module format has no number for.
int BookNumberForOsisId(std::string_view osisId);

// The same for the English name a SWORD locale file keys its [Text] with
// ("I Samuel", "Revelation of John"); 0 for any other text.
int BookNumberForSwordName(std::string_view name);

// The first identifier and the English name of a book of ours (1 to 86).
std::string_view OsisIdOf(int book);
std::string_view SwordNameOf(int book);

}  // namespace solvane

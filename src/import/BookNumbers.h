#pragma once
// Our book numbers for the book identifiers that SWORD's versifications use.

#include <string_view>

namespace solvane::import {

// 1 to 39 the Old Testament, 40 to 66 the New Testament, 67 to 86 the
// deuterocanonical books; 0 for a book our module format has no number for.
int BookNumberForOsisId(std::string_view osisId);

}  // namespace solvane::import

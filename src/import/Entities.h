#pragma once
// Character references of the XML-like markups: the five of XML, the named
// characters of HTML that ThML modules use, and numeric references.

#include <optional>
#include <string>
#include <string_view>

namespace solvane::import {

// The UTF-8 text of the reference whose name stands between '&' and ';'
// ("amp", "eacute", "#233", "#xE9"); nothing for an unknown name or a code
// point that is not a character.
std::optional<std::string> DecodeEntity(std::string_view name);

}  // namespace solvane::import

#pragma once
// One tag of the XML-like markups of SWORD modules (OSIS, ThML, TEI), read
// from the text between its angle brackets.

#include <optional>
#include <string_view>

namespace solvane::import {

struct TMarkupTag {
  std::string_view Name;
  std::string_view Attributes;  // everything after the name
  bool Closing = false;         // </name>
  bool Empty = false;           // <name ... />
};

TMarkupTag ParseMarkupTag(std::string_view inside);

// The value of an attribute, its name compared without ASCII case (ThML is
// HTML); nothing when the tag does not have it.
std::optional<std::string_view> TagAttribute(const TMarkupTag& tag, std::string_view name);

// True when the attribute is present and has exactly this value.
bool AttributeIs(const TMarkupTag& tag, std::string_view name, std::string_view value);

}  // namespace solvane::import

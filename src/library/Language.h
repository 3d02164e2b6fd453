#pragma once
// The interface language every window shares: English or Russian.

#include <string_view>

namespace solvane {

// True while the Russian interface is active; false until the settings are read.
extern bool LangRussian;

// The form of a text for the active language; both are UTF-8.
std::string_view PickLang(std::string_view english, std::string_view russian);

}  // namespace solvane

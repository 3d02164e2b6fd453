#pragma once
// The program's name, as the main window's title and the About box show it
// in either language.

#include <string_view>

namespace solvane {

inline constexpr std::string_view ProgramName = "The Solvane Zedaz Idazo";

}  // namespace solvane

#pragma once
// The only ways module text reaches an RTF document or a control.

#include <string>
#include <string_view>

namespace solvane {

// A verse field of the current module, ready for an RTF body line.
std::string ModuleTextForRtf(std::string_view field);
// The same appended to `out`, for a page that writes many verses.
void AppendModuleTextForRtf(std::string& out, std::string_view field);

// A verse or title field of the current module as wide text for comparing
// or for a list control.
std::u16string ModuleTextToWide(std::string_view field);
// The same into `wide`, for a search that reads verse after verse.
void ModuleTextToWide(std::string_view field, std::u16string& wide);

// A line the program assembled as wide text, ready for an RTF stream.
std::string WideForRtf(std::u16string_view line);
// The same appended to `out`.
void AppendWideForRtf(std::string& out, std::u16string_view line);

}  // namespace solvane

#pragma once
// The web addresses the Help menu opens, in one place. The project's own
// pages live on a reserved domain until the project has a site of its own,
// so that no click leads a user to a stranger's pages.

#include <string>
#include <string_view>

namespace solvane {

inline constexpr std::string_view ProjectPageAddress = "https://solvane.example.org/";
// The Russian start page and the page of modules are pages of the same
// site: a query that picks the language, and a folder of its own.
inline constexpr std::string_view ProjectPageAddressRussian =
    "https://solvane.example.org/index.cfm?lang=rus";
inline constexpr std::string_view DownloadPageAddress = "https://solvane.example.org/zips/";
inline constexpr std::string_view HomePageAddress = "https://makers.example.org/";
inline constexpr std::string_view HomePageAddressRussian = "https://makers.example.net/";

// The status bar hints of the three items: a blank and the address; the
// download page without its final "/".
std::string ProjectPageHint();
std::string DownloadPageHint();
std::string HomePageHint();

}  // namespace solvane

#pragma once
// LibreOffice, where it is installed, as the other word processor our RTF
// must suit: found on the PATH and run headless on a profile of the test's
// own, since starting it takes seconds and a shared profile is locked.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace solvane::test {

inline std::optional<std::string> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::filesystem::path candidate = std::filesystem::path(folder) / program;
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_regular_file(candidate, error)) {
      return candidate.string();
    }
  }
  return std::nullopt;
}

// Converts `files` (paths, each led by a blank) with `filter` into
// `outFolder`, keeping LibreOffice's profile in `profileFolder`. True when
// LibreOffice reports success.
inline bool ConvertWithLibreOffice(const std::string& soffice, const std::string& profileFolder,
                                   const std::string& filter, const std::string& outFolder,
                                   const std::string& files) {
  std::string command = soffice + " -env:UserInstallation=file://" + profileFolder +
                        " --headless --convert-to " + filter + " --outdir " + outFolder + files +
                        " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

}  // namespace solvane::test

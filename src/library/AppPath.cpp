#include "library/AppPath.h"

#include <cstdlib>
#include <filesystem>

namespace solvane {

namespace {

std::string WithSeparator(std::string folder) {
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
}

std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error).string();
  return program.parent_path().string();
}

}  // namespace

std::string AppPath() {
  const char* home = std::getenv("SOLVANE_HOME");
  if (home && *home) return WithSeparator(home);
  return WithSeparator(ProgramFolder());
}

}  // namespace solvane

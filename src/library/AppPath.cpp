/*
 * Works out where the program keeps its data and fills that folder for an installed program. An
 * environment override wins; otherwise a shipped data folder found relative to the executable
 * selects a per-user place over the program's own. Nothing is cached, so each call reads the
 * environment and the disk again.
 */
#include "library/AppPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace solvane {

namespace fs = std::filesystem;

namespace {

std::string WithSeparator(std::string folder) {
  // Either slash counts as an ending: "/opt/x" becomes "/opt/x/", while "/opt/x/" stays as it is.
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
}

std::string ProgramFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return program.parent_path().string();
}

// A variable's value, or empty when it is not set.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string UserFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "/";
}

// A relative XDG_DATA_HOME is not valid and counts as not set.
std::string UserDataFolder() {
  fs::path data = Environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute either, so it takes the fallback
  // too.
  if (data.is_absolute()) return data.string();
  return (fs::path(UserFolder()) / ".local" / "share").string();
}

void CopyFolderFiles(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from the loop's own error, so that one file that fails to copy does not end the
    // walk.
    std::error_code ignored;
    if (entry->is_regular_file(ignored))
      fs::copy_file(entry->path(), to / entry->path().filename(), ignored);
  }
}

// The data an installed program ships (<prefix>/share/solvane/, with its
// Titles), or empty for a portable build.
std::string ShippedDataFolder() {
  std::error_code error;
  fs::path shipped = fs::path(ProgramFolder()) / SOLVANE_SHIPPED_DATA;
  if (!fs::is_directory(shipped, error)) return {};
  return WithSeparator(shipped.lexically_normal().string());
}

}  // namespace

std::string AppPath() {
  std::string home = Environment("SOLVANE_HOME");
  if (!home.empty()) return WithSeparator(home);
  if (!ShippedDataFolder().empty()) return WithSeparator(UserDataFolder() + "/solvane");
  return WithSeparator(ProgramFolder());
}

void PrepareHomeFolder() {
  std::string shipped = ShippedDataFolder();
  if (shipped.empty()) return;
  fs::path home = AppPath();
  std::error_code error;
  fs::create_directories(home / "Bibles", error);
  // True only when this call made the folder, so a Titles folder already there, even an emptied
  // one, is not filled again.
  if (fs::create_directory(home / "Titles", error))
    CopyFolderFiles(shipped + "Titles", home / "Titles");
}

}  // namespace solvane

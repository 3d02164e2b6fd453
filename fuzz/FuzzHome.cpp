/*
 * Keeps one home folder for all the runs of a process. The first call of Get makes it and sets
 * SOLVANE_HOME, so a target calls Get before LibraryStartup.
 */
#include "FuzzHome.h"

#include <cstdio>
#include <cstdlib>

namespace solvane::fuzz {

const TFuzzHome& TFuzzHome::Get() {
  static const TFuzzHome home;
  return home;
}

TFuzzHome::TFuzzHome() {
  folder_.MakeFolder("Bibles");
  folder_.MakeFolder("Titles");
  setenv("SOLVANE_HOME", folder_.Path().c_str(), 1);
}

std::string TFuzzHome::Write(const std::string& relative, std::string_view bytes) const {
  return folder_.Write(relative, bytes);
}

void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace solvane::fuzz

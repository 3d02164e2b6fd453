#include "FuzzHome.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace solvane::fuzz {

const TFuzzHome& TFuzzHome::Get() {
  static const TFuzzHome home;
  return home;
}

TFuzzHome::TFuzzHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "solvane-fuzz-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
  folder_ = pattern;
  std::filesystem::create_directory(folder_ / "Bibles");
  std::filesystem::create_directory(folder_ / "Titles");
  setenv("SOLVANE_HOME", folder_.c_str(), 1);
}

TFuzzHome::~TFuzzHome() {
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

std::string TFuzzHome::Write(std::string_view relative, std::string_view bytes) const {
  std::string path = (folder_ / relative).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out.flush()), "the input can be written to a file");
  return path;
}

void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace solvane::fuzz

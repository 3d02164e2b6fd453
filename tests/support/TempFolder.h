#pragma once
// A temporary folder for one test case, removed with everything in it when
// the case ends.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solvane::test {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TTempFolder {
 public:
  TTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "solvane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    // Open to every user, so that a child that gives up root can still
    // find its way to the files a case makes unreadable on purpose.
    chmod(pattern.c_str(), 0755);
    path_ = pattern + "/";
  }
  ~TTempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // Ends with a separator.
  const std::string& Path() const { return path_; }

  // Writes `bytes` to the file at `relative`, making its folders; returns
  // the full path.
  std::string Write(const std::string& relative, std::string_view bytes) const {
    std::filesystem::path full = path_ + relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + full.string());
    return full.string();
  }

  std::string MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(path_ + relative);
    return path_ + relative;
  }

  std::string Read(const std::string& relative) const { return ReadWholeFile(path_ + relative); }

  bool Exists(const std::string& relative) const {
    std::error_code error;
    return std::filesystem::exists(path_ + relative, error);
  }

  // Names of the entries of a folder, to see that nothing was added.
  std::set<std::string> Entries(const std::string& relative = "") const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_ + relative))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::string path_;
};

}  // namespace solvane::test

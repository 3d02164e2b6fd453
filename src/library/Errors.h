#pragma once
// Exception types of the module library. Library functions report failure
// through their result or through one of these; they never print.

#include <stdexcept>
#include <string>

namespace solvane {

class ELibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A settings file could not be written; the text names the full path.
class EWriteError : public ELibraryError {
 public:
  explicit EWriteError(const std::string& path)
      : ELibraryError("Unable to write to " + path) {}
};

// A file that exists could not be opened or read.
class EInOutError : public ELibraryError {
 public:
  explicit EInOutError(const std::string& path)
      : ELibraryError("I/O error reading " + path) {}
};

}  // namespace solvane

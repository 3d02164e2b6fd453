#pragma once
// Exception types of the module library. Library functions report failure
// through their result or through one of these; they never print.

#include <stdexcept>
#include <string>
#include <utility>

namespace solvane {

class ELibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be written. The message names the full path and is what
// a message box shows; the system's reason ("No space left on device") is
// kept apart so that a command line can add it.
class EWriteError : public ELibraryError {
 public:
  explicit EWriteError(const std::string& path, std::string reason = {})
      : ELibraryError("Unable to write to " + path), reason_(std::move(reason)) {}

  // Empty when no reason is known.
  const std::string& Reason() const { return reason_; }

  // The message followed by ": " and the reason, when there is one.
  std::string MessageWithReason() const {
    return reason_.empty() ? what() : what() + (": " + reason_);
  }

 private:
  std::string reason_;
};

// The file exists and the user may not write it, so it was left as it is.
class EWriteRefused : public EWriteError {
 public:
  using EWriteError::EWriteError;
};

// A file that exists could not be opened or read.
class EInOutError : public ELibraryError {
 public:
  explicit EInOutError(const std::string& path) : ELibraryError("I/O error reading " + path) {}
};

}  // namespace solvane

#pragma once
// Memory running out while a file is read: the user learns which file it
// was, rather than the name of an exception.

#include <new>
#include <string>

#include "library/Errors.h"

namespace solvane {

// Runs `read`, which reads the file at `path`; a std::bad_alloc out of it
// becomes an ELibraryError "out of memory reading PATH".
template <typename Read>
auto WhileReading(const std::string& path, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    throw ELibraryError("out of memory reading " + path);
  }
}

}  // namespace solvane

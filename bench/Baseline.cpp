/*
 * Reads a whole file with one fread, and counts carriage returns by jumping from one memchr hit to
 * the next.
 */
#include "Baseline.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace solvane::bench {

TFileBytes ReadIntoOneBuffer(const std::string& path) {
  TFileBytes bytes;
  size_t size = std::filesystem::file_size(path);
  bytes.Data = std::make_unique_for_overwrite<char[]>(size);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  // Size is what fread delivered, so a short read never exposes unwritten bytes.
  bytes.Size = std::fread(bytes.Data.get(), 1, size, file);
  std::fclose(file);
  return bytes;
}

size_t CountLineEnds(std::string_view text) {
  size_t lines = 0;
  const char* at = text.data();
  const char* end = at + text.size();
  while (const void* cr = std::memchr(at, '\r', static_cast<size_t>(end - at))) {
    ++lines;
    // Stepping past the hit keeps it from being found again.
    at = static_cast<const char*>(cr) + 1;
  }
  return lines;
}

}  // namespace solvane::bench

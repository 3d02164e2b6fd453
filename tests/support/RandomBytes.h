#pragma once
// Bytes that follow no format, the same in every run.

#include <cstdint>
#include <string>

namespace solvane::test {

inline std::string RandomBytes(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

}  // namespace solvane::test

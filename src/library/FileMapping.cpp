#include "library/FileMapping.h"

#include <utility>

#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace solvane {

TFileMapping::TFileMapping(TFileMapping&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TFileMapping& TFileMapping::operator=(TFileMapping&& other) noexcept {
  if (this != &other) {
    Unmap();
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

TFileMapping::~TFileMapping() { Unmap(); }

#ifdef _WIN32
// Windows maps through other calls; its programs read their files.
bool TFileMapping::Map(int, size_t) { return false; }
void TFileMapping::Unmap() {}
#else
// MAP_POPULATE maps every page in one call rather than a fault at a time.
bool TFileMapping::Map(int fd, size_t size) {
  Unmap();
  if (size == 0) return false;
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (bytes == MAP_FAILED) return false;
  bytes_ = static_cast<char*>(bytes);
  size_ = size;
  return true;
}

void TFileMapping::Unmap() {
  if (bytes_) munmap(bytes_, size_);
  bytes_ = nullptr;
  size_ = 0;
}
#endif

}  // namespace solvane

#pragma once
// A file's bytes mapped into memory. A whole module read into fresh memory
// costs a page fault and a copy for every page; a mapping shares the pages
// the system already holds. A file cut shorter while it is mapped raises
// SIGBUS where the lost pages are read, so only a program that handles it
// maps its files.

#include <cstddef>

namespace solvane {

class TFileMapping {
 public:
  TFileMapping() = default;
  TFileMapping(TFileMapping&& other) noexcept;
  TFileMapping& operator=(TFileMapping&& other) noexcept;
  ~TFileMapping();

  // Maps the first `size` bytes of the open descriptor, read only; false,
  // with nothing mapped, when the system refuses or `size` is 0.
  bool Map(int fd, size_t size);
  const char* Bytes() const { return bytes_; }

 private:
  void Unmap();

  char* bytes_ = nullptr;
  size_t size_ = 0;
};

}  // namespace solvane

#pragma once
// A file opened for reading only when it is a regular file, once links are
// followed: a FIFO never makes the program wait, a device never feeds it
// without end, and a file beyond the size limit is not read at all.

#include <cstddef>
#include <cstdint>
#include <string>

namespace solvane {

// Far above any module, titles, settings or notes file: a larger one (a
// sparse file, say) is taken for unreadable rather than read into memory.
constexpr uint64_t kFileSizeLimit = uint64_t{256} << 20;  // 256 MiB

class TRegularFile {
 public:
  TRegularFile() = default;
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;
  ~TRegularFile();

  // False for a missing file, anything but a regular file, and a file
  // larger than `limit`, which holds for every read after.
  bool Open(const std::string& path, uint64_t limit = kFileSizeLimit);
  bool IsOpen() const { return fd_ >= 0; }
  uint64_t Size() const { return size_; }  // as it was when opened
  int Descriptor() const { return fd_; }

  // Fills `into` with up to `count` bytes, fewer only at the end of the
  // file. A read error, or a file that grew past the limit while it was
  // read, makes Failed() true; nothing more is read then. No more than one
  // byte past the limit is ever read, to tell such a file.
  size_t Read(char* into, size_t count);
  bool Failed() const { return failed_; }

 private:
  int fd_ = -1;
  uint64_t limit_ = 0;
  uint64_t size_ = 0;
  uint64_t read_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
};

}  // namespace solvane

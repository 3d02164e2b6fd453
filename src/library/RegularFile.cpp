#include "library/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace solvane {

namespace {

// The descriptor calls under each system's names. Windows keeps no FIFOs or
// devices among the paths of its folders, so a plain open cannot wait.
#ifdef _WIN32
int OpenWithoutWaiting(const char* path) { return _open(path, _O_RDONLY | _O_BINARY); }
bool RegularFileSize(int fd, uint64_t& size) {
  struct _stat64 facts;
  if (_fstat64(fd, &facts) != 0 || (facts.st_mode & _S_IFMT) != _S_IFREG) return false;
  size = static_cast<uint64_t>(facts.st_size);
  return true;
}
bool WaitOnReads(int) { return true; }
long ReadSome(int fd, char* into, size_t count) {
  return _read(fd, into, static_cast<unsigned>(std::min<size_t>(count, 1 << 30)));
}
void CloseFile(int fd) { _close(fd); }
#else
// O_NONBLOCK lets the open of a FIFO return at once; O_NOCTTY keeps a
// terminal from becoming the program's.
int OpenWithoutWaiting(const char* path) {
  return open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
bool RegularFileSize(int fd, uint64_t& size) {
  struct stat facts;
  if (fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) return false;
  size = static_cast<uint64_t>(facts.st_size);
  return true;
}
// A regular file is read as any other: a read waits for the disk.
bool WaitOnReads(int fd) {
  int flags = fcntl(fd, F_GETFL);
  return flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
long ReadSome(int fd, char* into, size_t count) { return read(fd, into, count); }
void CloseFile(int fd) { close(fd); }
#endif

}  // namespace

TRegularFile::~TRegularFile() {
  if (fd_ >= 0) CloseFile(fd_);
}

bool TRegularFile::Open(const std::string& path, uint64_t limit) {
  int fd = OpenWithoutWaiting(path.c_str());
  if (fd < 0) return false;
  uint64_t size = 0;
  if (!RegularFileSize(fd, size) || size > limit || !WaitOnReads(fd)) {
    CloseFile(fd);
    return false;
  }
  fd_ = fd;
  limit_ = limit;
  size_ = size;
  return true;
}

size_t TRegularFile::Read(char* into, size_t count) {
  size_t done = 0;
  while (done < count && fd_ >= 0 && !atEnd_ && !failed_) {
    size_t allowed = static_cast<size_t>(std::min<uint64_t>(count - done, limit_ + 1 - read_));
    long got = ReadSome(fd_, into + done, allowed);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed_ = true;
    if (got == 0) atEnd_ = true;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
    read_ += static_cast<uint64_t>(got);
    failed_ = read_ > limit_;
  }
  return done;
}

}  // namespace solvane

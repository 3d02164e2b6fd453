#pragma once
// Entries that are not regular files, made where a test needs them: a
// FIFO, a socket, a symbolic link, a sparse file.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace solvane::test {

inline std::string MakeFifo(const std::string& path) {
  if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed: " + path);
  return path;
}

// A socket bound to `path`; the entry stays after the socket is closed.
inline std::string MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) throw std::runtime_error("path too long: " + path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  if (!bound) throw std::runtime_error("cannot bind a socket to " + path);
  return path;
}

inline std::string MakeSymlink(const std::string& target, const std::string& path) {
  std::filesystem::create_symlink(target, path);
  return path;
}

// A file of `size` bytes that takes no room on the disk.
inline std::string MakeSparseFile(const std::string& path, off_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  bool sized = file && ftruncate(fileno(file), size) == 0;
  if (file) std::fclose(file);
  if (!sized) throw std::runtime_error("cannot size " + path);
  return path;
}

inline struct stat StatOf(const std::string& path) {
  struct stat facts {};
  if (lstat(path.c_str(), &facts) != 0) throw std::runtime_error("cannot stat " + path);
  return facts;
}

}  // namespace solvane::test

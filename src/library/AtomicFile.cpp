#include "library/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "library/Errors.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace solvane {

namespace {

std::FILE* CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = path + ".tmp" + std::to_string(random() % 1000000);
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

bool WriteAndSync(std::FILE* file, std::string_view bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
  ok = fsync(fileno(file)) == 0 && ok;
#endif
  return std::fclose(file) == 0 && ok;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temporary;
  std::FILE* file = CreateTemporaryBeside(path, temporary);
  if (!file) throw EWriteError(path);
  std::error_code error;
  if (WriteAndSync(file, bytes)) std::filesystem::rename(temporary, path, error);
  else error = std::make_error_code(std::errc::io_error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw EWriteError(path);
  }
}

}  // namespace solvane

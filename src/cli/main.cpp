// solvane-cli: the command-line face of the module library.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

// Writes the whole output and closes standard output, so that a full disk
// or a closed pipe is seen; returns the error number of the first failure,
// or 0.
int WriteStandardOutput(const std::string& out) {
  errno = 0;
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) return errno ? errno : EIO;
  if (std::fflush(stdout) != 0) return errno ? errno : EIO;
  if (std::fclose(stdout) != 0) return errno ? errno : EIO;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string out, err;
  int status = solvane::cli::RunCli(args, out, err);
  if (int error = WriteStandardOutput(out); error != 0 && status == 0) {
    err = std::string("solvane-cli: cannot write standard output: ") + std::strerror(error);
    status = 1;
  }
  if (!err.empty()) std::fprintf(stderr, "%s\n", err.c_str());
  return status;
}

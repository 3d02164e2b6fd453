// solvane-cli: the command-line face of the module library.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "library/BibleText.h"

#ifndef _WIN32
#include <unistd.h>

#include <csignal>
#endif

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

#ifndef _WIN32
// A module file cut shorter by another program while this one reads its
// mapped bytes ends the command as a failure that says so, not as a crash.
void ModuleFileCutShort(int) {
  constexpr char kText[] = "solvane-cli: a module file was cut short while it was read\n";
  ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)ignored;
  _exit(1);
}

// A command reads one module once and ends: the module's pages are mapped
// rather than copied.
void MapModuleFiles() {
  struct sigaction action {};
  action.sa_handler = ModuleFileCutShort;
  sigemptyset(&action.sa_mask);
  if (sigaction(SIGBUS, &action, nullptr) == 0)
    solvane::ModuleBytes = solvane::TModuleBytes::Mapped;
}
#else
void MapModuleFiles() {}
#endif

}  // namespace

int main(int argc, char** argv) {
  MapModuleFiles();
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

// solvane-cli: the command-line face of the module library.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string out, err;
  int status = solvane::cli::RunCli(args, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (!err.empty()) std::fprintf(stderr, "%s\n", err.c_str());
  return status;
}

// solvane-import: writes an installed SWORD Bible module as a module file.

#include <iostream>
#include <string>
#include <vector>

#include "import/ImportCommand.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return solvane::import::RunImport(args, std::cout, std::cerr);
}

#pragma once
// The command line of solvane-import, read into what it asks for.

#include <optional>
#include <string>
#include <vector>

namespace solvane::import {

struct TImportOptions {
  bool Help = false;
  bool List = false;
  bool Force = false;  // replace a file that another module was written to
  std::string Module;
  std::optional<std::string> Out;
};

// `args` without the program name; nothing for a usage error. "--" ends the
// options, so that a module whose name starts with '-' can be named.
std::optional<TImportOptions> ParseImportOptions(const std::vector<std::string>& args);

}  // namespace solvane::import

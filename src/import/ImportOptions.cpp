#include "import/ImportOptions.h"

namespace solvane::import {

namespace {

bool IsOption(const std::string& arg) { return !arg.empty() && arg[0] == '-'; }

// Takes the option at args[i], and the value after it for "--out". False for
// one that is unknown, repeated where it may not be, or missing its value.
bool TakeOption(const std::vector<std::string>& args, size_t& i, TImportOptions& options,
                bool& optionsEnded) {
  const std::string& arg = args[i];
  if (arg == "--") {
    optionsEnded = true;
  } else if (arg == "--help" || arg == "-h") {
    options.Help = true;
  } else if (arg == "--list") {
    options.List = true;
  } else if (arg == "--force") {
    options.Force = true;
  } else if (arg == "--out" && i + 1 < args.size() && !options.Out) {
    options.Out = args[++i];
  } else if (arg.starts_with("--out=") && !options.Out) {
    options.Out = arg.substr(6);
  } else {
    return false;
  }
  return true;
}

bool TakeModule(const std::string& arg, TImportOptions& options) {
  if (arg.empty() || !options.Module.empty()) return false;
  options.Module = arg;
  return true;
}

// --list takes nothing else; importing needs a module and a folder that is
// not empty.
bool AgreeTogether(const TImportOptions& options) {
  if (options.List) return options.Module.empty() && !options.Out && !options.Force;
  return !options.Module.empty() && !(options.Out && options.Out->empty());
}

}  // namespace

std::optional<TImportOptions> ParseImportOptions(const std::vector<std::string>& args) {
  TImportOptions options;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    bool taken = !optionsEnded && IsOption(args[i]) ? TakeOption(args, i, options, optionsEnded)
                                                    : TakeModule(args[i], options);
    if (!taken) return std::nullopt;
  }
  if (options.Help || AgreeTogether(options)) return options;
  return std::nullopt;
}

}  // namespace solvane::import

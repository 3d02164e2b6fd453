#include "import/ImportCommand.h"

#include <swmgr.h>
#include <swmodule.h>

#include <filesystem>
#include <optional>

#include "import/BibleImport.h"
#include "import/ModuleFileName.h"
#include "import/ModuleWriter.h"
#include "import/SwordModules.h"
#include "library/AppPath.h"
#include "library/Errors.h"

namespace solvane::import {

namespace {

constexpr const char* kUsage = "usage: solvane-import --list | MODULE [--out DIR] | --help";

constexpr const char* kHelp =
    "solvane-import writes an installed SWORD Bible module as a module file of ours.\n"
    "\n"
    "  solvane-import --list            the installed Bibles: name, language, description\n"
    "  solvane-import MODULE [--out DIR]\n"
    "                                   writes MODULE (a name from --list, or the module's\n"
    "                                   abbreviation) to DIR/MODULE.txt; DIR defaults to the\n"
    "                                   Bibles folder of the home folder (SOLVANE_HOME, else\n"
    "                                   the folder of the program)\n"
    "  solvane-import --help            this text\n"
    "\n"
    "Exit status: 0 done, 1 no such module, 2 usage error, 3 not a Bible, 4 the folder or\n"
    "file cannot be written, 5 the module has no verse text.\n";

struct TOptions {
  bool Help = false;
  bool List = false;
  std::string Module;
  std::optional<std::string> Out;
};

std::optional<TOptions> ParseOptions(const std::vector<std::string>& args) {
  TOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else if (arg == "--list") {
      options.List = true;
    } else if (arg == "--out" && i + 1 < args.size() && !options.Out) {
      options.Out = args[++i];
    } else if (arg.rfind("--out=", 0) == 0 && !options.Out) {
      options.Out = arg.substr(6);
    } else if (arg.empty() || arg[0] == '-' || !options.Module.empty()) {
      return std::nullopt;
    } else {
      options.Module = arg;
    }
  }
  bool importing = !options.Module.empty();
  if (options.Help) return options;
  if (options.List == importing || (options.List && options.Out) ||
      (options.Out && options.Out->empty())) {
    return std::nullopt;
  }
  return options;
}

int ListModules(std::ostream& out, std::ostream& err) {
  sword::SWMgr library;
  std::vector<TSwordModuleInfo> bibles = ListBibles(library);
  if (bibles.empty()) err << "solvane-import: no SWORD Bible modules are installed\n";
  for (const TSwordModuleInfo& bible : bibles) {
    out << bible.Name << '\t' << bible.Language << '\t' << bible.Description << '\n';
  }
  return kImported;
}

bool PrepareFolder(const std::string& folder, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder, error)) return true;
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  err << "solvane-import: cannot write to the folder " << folder << ": " << error.message() << '\n';
  return false;
}

std::string PathInFolder(std::string folder, const std::string& fileName) {
  if (folder.back() != '/') folder += '/';
  return folder + fileName;
}

void WarnOfLeftOutBooks(const TImportedBible& bible, std::ostream& err) {
  if (bible.LeftOut.empty()) return;
  err << "solvane-import: warning: " << bible.LeftOut.size()
      << " book(s) left out, which our format has no number for:";
  for (const TLeftOutBook& book : bible.LeftOut) {
    err << ' ' << book.OsisId << " (" << book.Verses << " verses)";
  }
  err << '\n';
}

int ImportModule(const TOptions& options, std::ostream& out, std::ostream& err) {
  sword::SWMgr library;
  sword::SWModule* module = FindModule(library, options.Module);
  if (!module) {
    err << "solvane-import: no SWORD module named " << options.Module << '\n';
    return kFailed;
  }
  const std::string name = module->getName();
  if (!IsBible(*module)) {
    err << "solvane-import: " << name << " is not a Bible (its type: " << ModuleType(*module)
        << ")\n";
    return kNotABible;
  }
  const std::string folder = options.Out.value_or(AppPath() + "Bibles");
  if (!PrepareFolder(folder, err)) return kCannotWrite;
  TImportedBible bible = ImportBible(*module);
  if (bible.VerseCount == 0) {
    err << "solvane-import: " << name << " has no verse text\n";
    return kNoVerseText;
  }
  const std::string path = PathInFolder(folder, ModuleFileName(name));
  try {
    WriteModuleFile(path, bible.Bytes);
  } catch (const EWriteError&) {
    err << "solvane-import: cannot write " << path << '\n';
    return kCannotWrite;
  }
  WarnOfLeftOutBooks(bible, err);
  out << name << ": " << bible.VerseCount << " verses written to " << path << '\n';
  return kImported;
}

}  // namespace

int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<TOptions> options = ParseOptions(args);
  if (!options) {
    err << kUsage << '\n';
    return kUsageError;
  }
  if (options->Help) {
    out << kHelp;
    return kImported;
  }
  try {
    return options->List ? ListModules(out, err) : ImportModule(*options, out, err);
  } catch (const std::exception& error) {
    err << "solvane-import: " << error.what() << '\n';
    return kFailed;
  }
}

}  // namespace solvane::import

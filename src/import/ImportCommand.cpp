/*
 * Carries out the import command line and returns its status. RunImport parses the arguments, then
 * prints the help, lists the installed Bibles or imports one module. ImportModule goes through its
 * checks, each failure ending in a message and a status, before it converts the verses and writes
 * the file. Results go to one stream, warnings and errors to the other.
 */
#include "import/ImportCommand.h"

#include <swmgr.h>
#include <swmodule.h>

#include <filesystem>
#include <optional>

#include "import/BibleImport.h"
#include "import/ImportHelp.h"
#include "import/ImportOptions.h"
#include "import/ModuleFileName.h"
#include "import/ModuleWriter.h"
#include "import/SourceNote.h"
#include "import/SwordModules.h"
#include "library/AppPath.h"
#include "library/Errors.h"

namespace solvane::import {

namespace {

int ListModules(std::ostream& out, std::ostream& err) {
  sword::SWMgr library;
  std::vector<TSwordModuleInfo> bibles = ListBibles(library);
  // An empty library is only remarked on; the listing still counts as a success.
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
  // The path can fail the directory test without an error being set; the message below needs a
  // reason, so one is supplied.
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  err << "solvane-import: cannot write to the folder " << folder << ": " << error.message() << '\n';
  return false;
}

std::string PathInFolder(std::string folder, const std::string& fileName) {
  // back() needs a non-empty folder; PrepareFolder runs first and has already refused an empty
  // one. "a" and "a/" both give "a/" before the file name.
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

// Called once FindModule has found nothing. Two or more modules sharing the abbreviation are
// listed by name, so that the user can pick one; otherwise the name is reported as unknown.
int ReportMissingModule(const sword::SWMgr& library, const std::string& name, std::ostream& err) {
  std::vector<sword::SWModule*> matches = ModulesWithAbbreviation(library, name);
  if (matches.size() < 2) {
    err << "solvane-import: no SWORD module named " << name << '\n';
    return kFailed;
  }
  err << "solvane-import: abbreviation " << name << " matches:";
  const char* separator = " ";
  for (const sword::SWModule* module : matches) {
    err << separator << module->getName();
    separator = ", ";
  }
  err << '\n';
  return kFailed;
}

int ImportModule(const TImportOptions& options, std::ostream& out, std::ostream& err) {
  // The manager owns its modules, so it must outlive the pointer taken from it.
  sword::SWMgr library;
  sword::SWModule* module = FindModule(library, options.Module);
  if (!module) return ReportMissingModule(library, options.Module, err);
  // The module's own name is used from here on, not the typed one, for the file name and the
  // messages alike.
  const std::string name = module->getName();
  if (!IsBible(*module)) {
    err << "solvane-import: " << name << " is not a Bible (its type: " << ModuleType(*module)
        << ")\n";
    return kNotABible;
  }
  const std::string folder = options.Out.value_or(AppPath() + "Bibles");
  if (!PrepareFolder(folder, err)) return kCannotWrite;
  const std::string path = PathInFolder(folder, ModuleFileName(name));
  // The check comes before the conversion, so a refusal does not cost a reading of the whole
  // module.
  if (!options.Force && !MayReplaceWithModule(path, name)) {
    err << "solvane-import: " << path << " was not written from SWORD module " << name
        << "; --force replaces it\n";
    return kNotReplaced;
  }
  TImportedBible bible = ImportBible(*module);
  // Nothing has been written yet, so a module without text leaves an existing file as it was.
  if (bible.VerseCount == 0) {
    err << "solvane-import: " << name << " has no verse text\n";
    return kNoVerseText;
  }
  try {
    WriteModuleFile(path, bible.Bytes);
  } catch (const EWriteError&) {
    // Only a write error gets this status; other exceptions pass on to RunImport and become
    // kFailed.
    err << "solvane-import: cannot write " << path << '\n';
    return kCannotWrite;
  }
  // Left-out books do not change the status: the file is already written and the import counts as
  // done.
  WarnOfLeftOutBooks(bible, err);
  out << name << ": " << bible.VerseCount << " verses written to " << path << '\n';
  return kImported;
}

}  // namespace

int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<TImportOptions> options = ParseImportOptions(args);
  if (!options) {
    err << kImportUsage << '\n';
    return kUsageError;
  }
  // Help is tested first, so it wins over a listing or an import asked for in the same command.
  if (options->Help) {
    out << kImportHelp;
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

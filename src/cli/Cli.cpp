#include "cli/Cli.h"

#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string_view>

#include "cli/Commands.h"
#include "library/AppPath.h"
#include "library/Charsets.h"
#include "library/Errors.h"
#include "library/Font.h"
#include "library/Library.h"
#include "library/ProfileFile.h"
#include "library/Shelf.h"

namespace solvane::cli {

namespace {

constexpr const char* kUsage =
    "usage: solvane-cli list | info FILE | titles FILE | books FILE [ot|nt|all] | "
    "chapter FILE BOOK CHAPTER | compare FILE BOOK CHAPTER VERSE | parallel FILE BOOK CHAPTER | "
    "copy FILE BOOK CHAPTER FIRST LAST | goto FILE REFERENCE | search FILE [--type "
    "any|every|phrase] [--range 0-5] "
    "[--book BOOK] [--case] [--whole] QUERY | rtf2text RTFFILE | rtfcopy IN OUT | "
    "study list | study export json|rtf FILE [--folder NAME] [--out PATH] | "
    "study import JSONFILE; study takes [--db PATH]";

// A command returns its standard output; some leave a line for standard
// error as well.
using TCommand = std::function<std::string(const TArguments&, std::string& err)>;

template <std::string (*Command)(const TArguments&)>
std::string WithoutStatus(const TArguments& args, std::string&) {
  return Command(args);
}

// What a command needs on the shelf: every module, or only the one its
// FILE argument names, whose header alone is then read.
enum class TShelfNeed { Every, Named };

struct TCommandEntry {
  TCommand Run;
  TShelfNeed Shelf;
};

const std::map<std::string, TCommandEntry>& Commands() {
  using enum TShelfNeed;
  static const std::map<std::string, TCommandEntry> commands{
      {"list", {WithoutStatus<CommandList>, Every}},
      {"info", {WithoutStatus<CommandInfo>, Named}},
      {"titles", {WithoutStatus<CommandTitles>, Named}},
      {"books", {WithoutStatus<CommandBooks>, Named}},
      {"chapter", {WithoutStatus<CommandChapter>, Named}},
      {"compare", {WithoutStatus<CommandCompare>, Every}},
      {"parallel", {WithoutStatus<CommandParallel>, Every}},
      {"copy", {WithoutStatus<CommandCopy>, Named}},
      {"goto", {WithoutStatus<CommandGoto>, Named}},
      {"search", {CommandSearch, Named}},
      {"rtf2text", {WithoutStatus<CommandRtfToText>, Every}},
      {"rtfcopy", {WithoutStatus<CommandRtfCopy>, Every}},
      {"study", {WithoutStatus<CommandStudy>, Every}},
  };
  return commands;
}

// The program-wide module font, as the desktop program restores it from
// its settings at start-up.
void LoadDefaultBibleFont() {
  TProfileFile tools(AppPath() + "tools.ini");
  DefaultBibleFont.Name = tools.ReadString("Application", "FontName", "Arial");
  DefaultBibleFont.Size = FontSizeInRange(tools.ReadInteger("Application", "FontSize", 12));
  DefaultBibleFont.Bold = false;
}

// The library is started and ended around every command, as the desktop
// program does around its windows; the command line never writes the
// settings files, so the end frees without saving.
struct TLibrarySession {
  explicit TLibrarySession(std::optional<std::string_view> onlyModule) {
    UnicodePlatform = true;
    LibraryStartup(onlyModule);
    LoadDefaultBibleFont();
  }
  ~TLibrarySession() { LibraryRelease(); }
};

int Failure(const std::string& text, std::string& out, std::string& err) {
  out.clear();
  err = "solvane-cli: " + text;
  return 1;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::string& out, std::string& err) {
  out.clear();
  err.clear();
  auto command = args.empty() ? Commands().end() : Commands().find(args[0]);
  if (command == Commands().end()) {
    err = kUsage;
    return 2;
  }
  const TCommandEntry& entry = command->second;
  std::optional<std::string_view> onlyModule;
  if (entry.Shelf == TShelfNeed::Named && args.size() > 1) onlyModule = args[1];
  try {
    TLibrarySession session(onlyModule);
    out = entry.Run(TArguments(args.begin() + 1, args.end()), err);
    return 0;
  } catch (const EUsage&) {
    out.clear();
    err = kUsage;
    return 2;
  } catch (const EWriteError& error) {
    // A command line has room for the system's reason.
    return Failure(error.MessageWithReason(), out, err);
  } catch (const std::bad_alloc&) {
    return Failure("out of memory", out, err);
  } catch (const std::exception& error) {
    return Failure(error.what(), out, err);
  }
}

}  // namespace solvane::cli

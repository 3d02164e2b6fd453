#include "cli/Cli.h"

#include <functional>
#include <map>

#include "cli/Commands.h"
#include "library/Charsets.h"
#include "library/Library.h"

namespace solvane::cli {

namespace {

constexpr const char* kUsage =
    "usage: solvane-cli list | info FILE | titles FILE | rtf2text RTFFILE | rtfcopy IN OUT";

using TCommand = std::function<std::string(const TArguments&)>;

const std::map<std::string, TCommand>& Commands() {
  static const std::map<std::string, TCommand> commands{
      {"list", CommandList},
      {"info", CommandInfo},
      {"titles", CommandTitles},
      {"rtf2text", CommandRtfToText},
      {"rtfcopy", CommandRtfCopy},
  };
  return commands;
}

// The library is started and ended around every command, as the desktop
// program does around its windows; the command line never writes the
// settings files, so the end frees without saving.
struct TLibrarySession {
  TLibrarySession() {
    UnicodePlatform = true;
    LibraryStartup();
  }
  ~TLibrarySession() { LibraryRelease(); }
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::string& out, std::string& err) {
  out.clear();
  err.clear();
  auto command = args.empty() ? Commands().end() : Commands().find(args[0]);
  if (command == Commands().end()) {
    err = kUsage;
    return 2;
  }
  try {
    TLibrarySession session;
    out = command->second(TArguments(args.begin() + 1, args.end()));
    return 0;
  } catch (const EUsage&) {
    out.clear();
    err = kUsage;
    return 2;
  } catch (const std::exception& error) {
    out.clear();
    err = std::string("solvane-cli: ") + error.what();
    return 1;
  }
}

}  // namespace solvane::cli

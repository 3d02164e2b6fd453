/*
 * Puts FIFOs, links to endless devices and an oversized file where the library expects a module, a
 * settings file or a titles file, and checks that it neither hangs nor takes them for content.
 * Opening a FIFO that has no writer can block, and reading /dev/zero never ends, so the library
 * runs in a child process under a watchdog. The child returns a text report and the parent
 * compares it. Each entry gets a fresh home, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "library/BibleText.h"
#include "library/Errors.h"
#include "library/Library.h"
#include "library/ProfileFile.h"
#include "library/RegularFile.h"
#include "library/Shelf.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "support/SpecialFiles.h"
#include "support/TempHome.h"
#include "support/Watchdog.h"

namespace solvane {
namespace {

// Holds two verse lines, one in book 1 and one in book 40. The #name line is not counted, hence
// the "=2" in the reports.
const char kGoodModule[] = "#name\tKJV\r\n1\t1\t1\tIn the beginning\r\n40\t1\t1\tThe book\r\n";

// Something that no file of the program can be, put at `path`.
struct TSpecialEntry {
  const char* Name;
  // The path must be free beforehand, since a FIFO or a link cannot be created over an existing
  // name.
  std::function<void(const std::string&)> Make;
  bool Regular;  // a regular file, only too large
};

// The sparse file is one byte longer than kFileSizeLimit but takes up next to no disk space. It is
// the one entry that a check of the file type alone would let through.
const TSpecialEntry kSpecialEntries[] = {
    {"FIFO", [](const std::string& path) { test::MakeFifo(path); }, false},
    {"link to /dev/zero", [](const std::string& path) { test::MakeSymlink("/dev/zero", path); },
     false},
    {"link to /dev/urandom",
     [](const std::string& path) { test::MakeSymlink("/dev/urandom", path); }, false},
    {"sparse file past the limit",
     [](const std::string& path) { test::MakeSparseFile(path, kFileSizeLimit + 1); }, true},
};

// Each module of the shelf, loaded in turn: "Name=lines " or "Name=unloaded ".
std::string LoadEveryModule() {
  std::string report;
  for (int i = 0; i < Shelf->Count(); ++i) {
    // LoadBible works on the current module, so the index moves first. It is left on the last
    // module afterwards.
    CurrentBible = i;
    LoadBible();
    const RBible& bible = CurrentBibleRecord();
    size_t lines = 0;
    for (const TBookLines& book : bible.Lines) lines += book.size();
    // A failed load shows as Loaded being false, not as an exception, so the loop goes on to the
    // next module.
    report += bible.FileName + "=" + (bible.Loaded ? std::to_string(lines) : "unloaded") + " ";
  }
  return report;
}

std::string StartAndLoadEveryModule() {
  LibraryStartup();
  return LoadEveryModule();
}

TEST(SpecialFilesTest, AnEntryOfTheBiblesFolderThatIsNoFileIsLeftOut) {
  for (const TSpecialEntry& entry : kSpecialEntries) {
    test::TTempHome home;
    home.WriteModule("kjv.txt", kGoodModule);
    entry.Make(home.ModulePath("x.txt"));
    test::TChildResult child = test::RunWithWatchdog(StartAndLoadEveryModule);
    // Stops at the first entry whose child did not exit, as its output would say nothing.
    ASSERT_TRUE(child.Exited) << entry.Name;
    EXPECT_EQ(child.Output, "Kjv.txt=2 ") << entry.Name;
  }
}

TEST(SpecialFilesTest, AModuleThatBecameNoFileAfterTheScanIsNotLoaded) {
  for (const TSpecialEntry& entry : kSpecialEntries) {
    test::TTempHome home;
    std::string path = home.WriteModule("kjv.txt", kGoodModule);
    test::TChildResult child = test::RunWithWatchdog([&] {
      LibraryStartup();
      // The scan has already accepted a good file. Replacing it now shows that LoadBible checks
      // the file again itself and does not rely on what startup found.
      std::filesystem::remove(path);
      entry.Make(path);
      return LoadEveryModule();
    });
    ASSERT_TRUE(child.Exited) << entry.Name;
    EXPECT_EQ(child.Output, "Kjv.txt=unloaded ") << entry.Name;
  }
}

TEST(SpecialFilesTest, ALinkToAModuleIsAModule) {
  test::TTempHome home;
  home.WriteModule("kjv.txt", kGoodModule);
  // The target is relative and resolves from the link's own folder. The check must therefore
  // follow links: what counts is the file at the end, not the link.
  test::MakeSymlink("kjv.txt", home.ModulePath("link.txt"));
  test::TChildResult child = test::RunWithWatchdog(StartAndLoadEveryModule);
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "Kjv.txt=2 Link.txt=2 ");
}

TEST(SpecialFilesTest, AFifoForUnitsIniReadsAsAnUnreadableFile) {
  test::TTempHome home;
  home.WriteModule("kjv.txt", kGoodModule);
  test::MakeFifo(home.Path() + "units.ini");
  test::TChildResult child = test::RunWithWatchdog([] {
    std::string report = StartAndLoadEveryModule();
    try {
      // Startup gets by without the settings, but LibraryEnd has to write units.ini and throws.
      // The exception is caught inside the child so that its message can join the report.
      LibraryEnd();
    } catch (const EWriteError& error) {
      report += error.what();
    }
    return report;
  });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "Kjv.txt=2 Unable to write to " + home.Path() + "units.ini");
}

// A settings file that is no file reads as empty, and a save leaves it be.
TEST(SpecialFilesTest, ASettingsFileThatIsNoFileReadsAsEmptyAndIsNotReplaced) {
  for (const TSpecialEntry& entry : kSpecialEntries) {
    test::TTempHome home;
    std::string path = home.Path() + "tools.ini";
    entry.Make(path);
    struct stat before = test::StatOf(path);
    test::TChildResult child = test::RunWithWatchdog([&] {
      TProfileFile tools(path);
      // The default "-" comes back because no key was read. Text() is empty, so the report starts
      // with "|-".
      std::string report = tools.Text() + "|" + tools.ReadString("Application", "FontName", "-");
      // Gives Save a change to write. It must refuse, because writing over a file whose content
      // could not be read would lose that content.
      tools.WriteString("Application", "FontName", "Times");
      try {
        tools.Save();
      } catch (const EWriteError& error) {
        report += std::string("|") + error.what() + "|" + error.Reason();
      }
      return report;
    });
    ASSERT_TRUE(child.Exited) << entry.Name;
    EXPECT_EQ(child.Output, "|-|Unable to write to " + path + "|the file could not be read")
        << entry.Name;
    // The mode includes the file type, so this also catches a special file replaced by a regular
    // one.
    EXPECT_EQ(test::StatOf(path).st_mode, before.st_mode) << entry.Name;
    EXPECT_EQ(test::StatOf(path).st_size, before.st_size) << entry.Name;
  }
}

// Anything but a regular file is no titles file; one too large to read is
// reported as unreadable. The English titles stay either way.
TEST(SpecialFilesTest, ATitlesFileThatCannotBeReadKeepsTheEnglishTitles) {
  for (const TSpecialEntry& entry : kSpecialEntries) {
    test::TTempHome home;
    home.WriteModule("kjv.txt", kGoodModule);
    // These two keys make the module use Titles/ru.txt. Without them the entry would not be
    // consulted.
    home.WriteUnitsIni("[Kjv.txt]\r\nDefaultTitles=0\r\nTitlesLang=ru\r\n");
    entry.Make(home.Path() + "Titles/ru.txt");
    test::TChildResult child = test::RunWithWatchdog([] {
      LibraryStartup();
      std::string report;
      try {
        LoadNationalTitles();
      } catch (const EInOutError&) {
        report = "unreadable ";
      }
      // Read after the catch, so the title is checked whether or not loading threw. A FIFO gives
      // "Genesis", the sparse file "unreadable Genesis".
      return report + EncodeUtf8(NationalTitles[1]);
    });
    ASSERT_TRUE(child.Exited) << entry.Name;
    EXPECT_EQ(child.Output, entry.Regular ? "unreadable Genesis" : "Genesis") << entry.Name;
  }
}

}  // namespace
}  // namespace solvane

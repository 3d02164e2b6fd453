#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "library/AtomicFile.h"
#include "library/Errors.h"
#include "support/Child.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

using TEntries = std::set<std::string>;

constexpr uid_t kOtherUser = 1234;
constexpr gid_t kOtherGroup = 2345;

// "message|reason" of the write error a save raised, or "saved".
std::string SaveAndReport(const std::string& path, std::string_view bytes) {
  try {
    WriteFileAtomically(path, bytes);
  } catch (const EWriteError& error) {
    return std::string(error.what()) + "|" + error.Reason();
  }
  return "saved";
}

TEST(AtomicFileTest, SaveReplacesTheContentAndLeavesNoTemporaryFile) {
  test::TTempFolder folder;
  folder.Write("notes.rtf", "old content that is longer");
  WriteFileAtomically(folder.Path() + "notes.rtf", "new");
  EXPECT_EQ(folder.Read("notes.rtf"), "new");
  EXPECT_EQ(folder.Entries(), TEntries{"notes.rtf"});
}

TEST(AtomicFileTest, ANewFileGetsTheModeOfAnyNewFile) {
  test::TTempFolder folder;
  mode_t mask = umask(022);
  WriteFileAtomically(folder.Path() + "new.rtf", "x");
  umask(mask);
  EXPECT_EQ(test::StatOf(folder.Path() + "new.rtf").st_mode & 07777, 0644u);
}

struct TLinkCase {
  const char* Name;
  // Each link's name and what it names, made in this order.
  std::vector<std::pair<std::string, std::string>> Links;
  std::string Saved;   // the name the save goes through
  std::string Target;  // the file that must get the content
};

TEST(AtomicFileTest, ALinkStaysALinkAndTheFileItNamesGetsTheContent) {
  const TLinkCase cases[] = {
      {"one link", {{"link.rtf", "notes.rtf"}}, "link.rtf", "notes.rtf"},
      {"a chain of two", {{"b.rtf", "notes.rtf"}, {"a.rtf", "b.rtf"}}, "a.rtf", "notes.rtf"},
      {"into another folder",
       {{"in/link.rtf", "../out/notes.rtf"}},
       "in/link.rtf",
       "out/notes.rtf"},
  };
  for (const TLinkCase& c : cases) {
    test::TTempFolder folder;
    folder.MakeFolder("in");
    folder.Write(c.Target, "old");
    for (const auto& [link, target] : c.Links) test::MakeSymlink(target, folder.Path() + link);
    WriteFileAtomically(folder.Path() + c.Saved, "new");
    EXPECT_EQ(folder.Read(c.Target), "new") << c.Name;
    for (const auto& [link, target] : c.Links) {
      EXPECT_TRUE(S_ISLNK(test::StatOf(folder.Path() + link).st_mode)) << c.Name << " " << link;
      EXPECT_EQ(std::filesystem::read_symlink(folder.Path() + link), target) << c.Name;
    }
  }
}

TEST(AtomicFileTest, EveryHardLinkSeesTheNewContent) {
  test::TTempFolder folder;
  std::string path = folder.Write("notes.rtf", "old content");
  std::filesystem::create_hard_link(path, folder.Path() + "other.rtf");
  ino_t inode = test::StatOf(path).st_ino;
  WriteFileAtomically(path, "new");
  EXPECT_EQ(folder.Read("notes.rtf"), "new");
  EXPECT_EQ(folder.Read("other.rtf"), "new");
  EXPECT_EQ(test::StatOf(path).st_ino, inode);
  EXPECT_EQ(test::StatOf(path).st_nlink, 2u);
  EXPECT_EQ(folder.Entries(), (TEntries{"notes.rtf", "other.rtf"}));
}

// The user may replace names in the folder but not write the file itself:
// rewriting it in place is refused before anything is touched.
TEST(AtomicFileTest, AHardLinkedFileTheUserMayNotWriteIsLeftWhole) {
  test::TTempFolder folder;
  std::string open = folder.MakeFolder("open");
  chmod(open.c_str(), 0777);
  std::string path = folder.Write("open/notes.rtf", "old");
  std::filesystem::create_hard_link(path, open + "/other.rtf");
  test::TChildResult child = test::RunUnprivileged([&] { return SaveAndReport(path, "new"); });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "Unable to write to " + path + "|Permission denied");
  EXPECT_EQ(folder.Read("open/other.rtf"), "old");
  EXPECT_EQ(folder.Entries("open"), (TEntries{"notes.rtf", "other.rtf"}));
}

TEST(AtomicFileTest, AnotherUsersPrivateFileKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  test::TTempFolder folder;
  std::string path = folder.Write("notes.rtf", "old");
  ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  WriteFileAtomically(path, "new");
  struct stat facts = test::StatOf(path);
  EXPECT_EQ(facts.st_uid, kOtherUser);
  EXPECT_EQ(facts.st_gid, kOtherGroup);
  EXPECT_EQ(facts.st_mode & 07777, 0600u);
  EXPECT_EQ(folder.Read("notes.rtf"), "new");
}

struct TSpecialCase {
  const char* Name;
  std::function<void(const std::string&)> Make;
  mode_t Type;
};

TEST(AtomicFileTest, AnythingButARegularFileIsRefusedAndLeftAsItIs) {
  const TSpecialCase cases[] = {
      {"FIFO", [](const std::string& path) { test::MakeFifo(path); }, S_IFIFO},
      {"socket", [](const std::string& path) { test::MakeSocket(path); }, S_IFSOCK},
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, S_IFDIR},
  };
  for (const TSpecialCase& c : cases) {
    test::TTempFolder folder;
    std::string path = folder.Path() + "notes.rtf";
    c.Make(path);
    EXPECT_EQ(SaveAndReport(path, "new"), "Unable to write to " + path + "|not a regular file")
        << c.Name;
    EXPECT_EQ(test::StatOf(path).st_mode & S_IFMT, c.Type) << c.Name;
    EXPECT_EQ(folder.Entries(), TEntries{"notes.rtf"}) << c.Name;
  }
}

TEST(AtomicFileTest, ALoopOfLinksIsRefusedAndLeftAsItIs) {
  test::TTempFolder folder;
  test::MakeSymlink("b.rtf", folder.Path() + "a.rtf");
  test::MakeSymlink("a.rtf", folder.Path() + "b.rtf");
  EXPECT_EQ(SaveAndReport(folder.Path() + "a.rtf", "new"),
            "Unable to write to " + folder.Path() + "a.rtf|Too many levels of symbolic links");
  EXPECT_EQ(std::filesystem::read_symlink(folder.Path() + "a.rtf"), "b.rtf");
  EXPECT_EQ(folder.Entries(), (TEntries{"a.rtf", "b.rtf"}));
}

TEST(AtomicFileTest, ARefusedWriteNamesThePathAndTheReasonAndLeavesNoTemporaryFile) {
  test::TTempFolder folder;
  std::string intoMissingFolder = folder.Path() + "missing/units.ini";
  EXPECT_EQ(SaveAndReport(intoMissingFolder, "[A]\r\n"),
            "Unable to write to " + intoMissingFolder + "|No such file or directory");
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(AtomicFileTest, AReadOnlyFolderFailsCleanlyForAnOrdinaryUser) {
  test::TTempFolder folder;
  std::string path = folder.Write("shut/notes.rtf", "old");
  chmod(path.c_str(), 0666);
  chmod((folder.Path() + "shut").c_str(), 0555);
  test::TChildResult child = test::RunUnprivileged([&] { return SaveAndReport(path, "new"); });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "Unable to write to " + path + "|Permission denied");
  EXPECT_EQ(folder.Read("shut/notes.rtf"), "old");
  EXPECT_EQ(folder.Entries("shut"), TEntries{"notes.rtf"});
}

// The save as it ends under a limit on the size of files written, and
// whether the program's own action for the limit's signal came back.
std::string SaveUnderFileSizeLimit(const std::string& path, size_t limit, size_t size) {
  rlimit cap{limit, limit};
  if (setrlimit(RLIMIT_FSIZE, &cap) != 0) return "no limit";
  std::string report = SaveAndReport(path, std::string(size, 'n'));
  struct sigaction action {};
  sigaction(SIGXFSZ, nullptr, &action);
  return report + (action.sa_handler == SIG_DFL ? "|default action" : "|action changed");
}

TEST(AtomicFileTest, AFileSizeLimitFailsTheSaveAndLeavesTheOldFileWhole) {
  for (bool hardLinked : {false, true}) {
    test::TTempFolder folder;
    std::string path = folder.Write("notes.rtf", "old");
    TEntries entries{"notes.rtf"};
    if (hardLinked) {
      std::filesystem::create_hard_link(path, folder.Path() + "other.rtf");
      entries.insert("other.rtf");
    }
    test::TChildResult child =
        test::RunInChild([&] { return SaveUnderFileSizeLimit(path, 4096, 10000); });
    ASSERT_TRUE(child.Exited) << hardLinked;
    EXPECT_EQ(child.Output, "Unable to write to " + path + "|File too large|default action")
        << hardLinked;
    EXPECT_EQ(folder.Read("notes.rtf"), "old") << hardLinked;
    EXPECT_EQ(folder.Entries(), entries) << hardLinked;
  }
}

}  // namespace
}  // namespace solvane

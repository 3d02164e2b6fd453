/*
 * Runs WriteFileAtomically on paths in a temporary folder and checks what is left afterwards:
 * content, links, owner, group, mode and the names in the folder. SaveAndReport turns the outcome
 * into text, so that success and failure are compared alike and the result can come back from a
 * child process. Children are used where root's powers would hide a refusal and where a limit must
 * not outlast the case. An unchanged inode number is the sign that a file was not replaced by
 * another; the list of entries shows that no temporary stayed.
 */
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

// Plain numbers, which chown takes without an account behind them. The cases need them to differ
// from root and from the user the children run as.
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
  // Longer than the new content, so that bytes left from the old file would show behind "new".
  folder.Write("notes.rtf", "old content that is longer");
  WriteFileAtomically(folder.Path() + "notes.rtf", "new");
  EXPECT_EQ(folder.Read("notes.rtf"), "new");
  EXPECT_EQ(folder.Entries(), TEntries{"notes.rtf"});
}

TEST(AtomicFileTest, ANewFileGetsTheModeOfAnyNewFile) {
  test::TTempFolder folder;
  // The mask belongs to the whole process, so it is set for this one call and then put back. With
  // 022 a file asked for as 0666 ends as 0666 & ~022 = 0644.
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
  // A relative target counts from the folder of its link, not from the working folder:
  // ../out/notes.rtf in in/link.rtf is out/notes.rtf. In the chain a.rtf leads to b.rtf, which
  // must stay a link too.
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
      // StatOf has to describe the link itself for this to hold; a stat that follows links would
      // report the regular file.
      EXPECT_TRUE(S_ISLNK(test::StatOf(folder.Path() + link).st_mode)) << c.Name << " " << link;
      EXPECT_EQ(std::filesystem::read_symlink(folder.Path() + link), target) << c.Name;
    }
  }
}

TEST(AtomicFileTest, EveryHardLinkSeesTheNewContent) {
  test::TTempFolder folder;
  std::string path = folder.Write("notes.rtf", "old content");
  std::filesystem::create_hard_link(path, folder.Path() + "other.rtf");
  // A rename would give notes.rtf a new inode and leave other.rtf with the old content. The same
  // inode and a count of 2 show that the shared file was written in place.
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
  // Anyone may now add and rename names here, so a refusal has to come from the file's own mode.
  // Unlike the mode given at creation, chmod is not subject to the umask.
  chmod(open.c_str(), 0777);
  std::string path = folder.Write("open/notes.rtf", "old");
  std::filesystem::create_hard_link(path, open + "/other.rtf");
  test::TChildResult child = test::RunUnprivileged([&] { return SaveAndReport(path, "new"); });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "Unable to write to " + path + "|Permission denied");
  EXPECT_EQ(folder.Read("open/other.rtf"), "old");
  EXPECT_EQ(folder.Entries("open"), (TEntries{"notes.rtf", "other.rtf"}));
}

struct TRefusedCase {
  const char* Name;
  mode_t Mode;
  uid_t Owner;
  bool AsRoot;  // else as an ordinary user, in a child
};

// In a folder where anyone may rename: a rename would replace the file, but
// the desktop's editors keep a file the user may not write, and one that no
// one may write even from root, who may write anything.
TEST(AtomicFileTest, AFileTheUserMayNotWriteIsRefusedAndLeftWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  // The kernel looks at one class of permission bits for a user. In 0464 the owner has 4, read
  // only, and the group's 6 is no help to the owner. In 0444 there is no write bit at all, which
  // the save must notice from the mode itself, since root could open the file for writing all the
  // same.
  const TRefusedCase cases[] = {
      {"read-only, saved by root", 0444, 0, true},
      {"read-only, the saver's own", 0444, test::kNobody, false},
      {"the saver's own, writable by no one but its group", 0464, test::kNobody, false},
      {"another user's, writable by its owner only", 0644, kOtherUser, false},
  };
  for (const TRefusedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TTempFolder folder;
    chmod(folder.MakeFolder("open").c_str(), 0777);
    std::string path = folder.Write("open/notes.rtf", "old");
    ASSERT_EQ(chown(path.c_str(), c.Owner, kOtherGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), c.Mode), 0);
    ino_t inode = test::StatOf(path).st_ino;
    auto save = [&] { return SaveAndReport(path, "new"); };
    std::string report = c.AsRoot ? save() : test::RunUnprivileged(save).Output;
    EXPECT_EQ(report, "Unable to write to " + path + "|Permission denied");
    EXPECT_EQ(folder.Read("open/notes.rtf"), "old");
    // Tells the untouched file from a copy with the same content put in its place.
    EXPECT_EQ(test::StatOf(path).st_ino, inode);
    EXPECT_EQ(folder.Entries("open"), TEntries{"notes.rtf"});
  }
}

TEST(AtomicFileTest, ARefusedFileIsToldFromOtherFailures) {
  test::TTempFolder folder;
  std::string path = folder.Write("notes.rtf", "old");
  chmod(path.c_str(), 0444);
  EXPECT_THROW(WriteFileAtomically(path, "new"), EWriteRefused);
  chmod(path.c_str(), 0644);
  std::string intoMissingFolder = folder.Path() + "missing/notes.rtf";
  // EXPECT_THROW with EWriteError would also pass for the derived EWriteRefused, so the two are
  // told apart by handlers, the narrower one first.
  try {
    WriteFileAtomically(intoMissingFolder, "new");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EWriteRefused&) {
    ADD_FAILURE() << "a missing folder taken for a refused file";
  } catch (const EWriteError&) {
  }
}

// A rename would put a file of the saver's in its place, so a file of
// another user and group that the saver may write is written where it
// stands.
TEST(AtomicFileTest, AnotherUsersFileTheUserMayWriteKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  test::TTempFolder folder;
  chmod(folder.MakeFolder("open").c_str(), 0777);
  std::string path = folder.Write("open/notes.rtf", "old content");
  ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  // An ordinary user can't give a file away, so a temporary renamed into place would belong to the
  // child's user. Owner, group and inode together show that the write went into the existing file.
  ino_t inode = test::StatOf(path).st_ino;
  test::TChildResult child = test::RunUnprivileged([&] { return SaveAndReport(path, "new"); });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "saved");
  struct stat facts = test::StatOf(path);
  EXPECT_EQ(facts.st_uid, kOtherUser);
  EXPECT_EQ(facts.st_gid, kOtherGroup);
  EXPECT_EQ(facts.st_mode & 07777, 0666u);
  EXPECT_EQ(facts.st_ino, inode);
  EXPECT_EQ(folder.Read("open/notes.rtf"), "new");
  EXPECT_EQ(folder.Entries("open"), TEntries{"notes.rtf"});
}

std::string Repeated(std::string_view piece, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// A folder entry holds 255 bytes; the temporary's name must fit beside any
// name the target may have, also one of two-byte characters.
TEST(AtomicFileTest, NamesOfUpToTheLongestAFolderHoldsSave) {
  // Beside a name of 246 bytes an entry has room for 9 more, beside 247 for 8 and beside 255 for
  // none. The last name is 127 * 2 + 1 = 255 bytes in 128 characters, so counting characters would
  // misjudge it.
  for (const std::string& name : {std::string(246, 'n'), std::string(247, 'n'),
                                  std::string(255, 'n'), Repeated("\u0416", 127) + "x"}) {
    SCOPED_TRACE(name.size());
    test::TTempFolder folder;
    for (const char* content : {"first", "second"}) {
      EXPECT_EQ(SaveAndReport(folder.Path() + name, content), "saved");
      EXPECT_EQ(folder.Read(name), content);
      EXPECT_EQ(folder.Entries(), TEntries{name});
    }
  }
}

TEST(AtomicFileTest, AnotherUsersPrivateFileKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  test::TTempFolder folder;
  std::string path = folder.Write("notes.rtf", "old");
  ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  // Where root is the saver, the file must not turn into root's, nor its 0600 into the mode of a
  // new file.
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

// Opening a FIFO for writing waits for a reader, and a rename would replace a FIFO or a socket by
// a regular file, so the kind has to be checked before either.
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
  // The links name each other, so following them has no end; the reason expected is the system's
  // text for ELOOP.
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
  // The file is writable by anyone and the folder by no one, so the refusal stems from the folder,
  // where 0555 lets no name be added. Root would pass over that mode, hence the child.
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
  // The hard limit is lowered as well, and an ordinary process can't raise it again, so this must
  // run in a child.
  rlimit cap{limit, limit};
  if (setrlimit(RLIMIT_FSIZE, &cap) != 0) return "no limit";
  std::string report = SaveAndReport(path, std::string(size, 'n'));
  struct sigaction action {};
  // With no new action given, this only reads the current one. A write past the limit raises
  // SIGXFSZ, which by default ends the process, so the save has to hold the signal off and then
  // put the action back.
  sigaction(SIGXFSZ, nullptr, &action);
  return report + (action.sa_handler == SIG_DFL ? "|default action" : "|action changed");
}

struct TLimitCase {
  const char* Name;
  // Makes more of the file than its one name; returns every entry then.
  std::function<TEntries(const test::TTempFolder&, const std::string&)> Shape;
  bool AsRoot;  // else as an ordinary user, in a child
};

// Each way of saving, by rename or in place, fails before the file is cut.
TEST(AtomicFileTest, AFileSizeLimitFailsTheSaveAndLeavesTheOldFileWhole) {
  const TLimitCase cases[] = {
      {"one name", [](auto&, auto&) { return TEntries{"notes.rtf"}; }, true},
      {"hard-linked",
       [](const test::TTempFolder& folder, const std::string& path) {
         std::filesystem::create_hard_link(path, folder.Path() + "other.rtf");
         return TEntries{"notes.rtf", "other.rtf"};
       },
       true},
      {"another user's, written in place",
       [](const test::TTempFolder& folder, const std::string& path) {
         chmod(folder.Path().c_str(), 0777);
         chmod(path.c_str(), 0666);
         // An empty set can't match the folder, which holds notes.rtf, so a failed chown fails the
         // case instead of testing the wrong way of saving.
         if (chown(path.c_str(), kOtherUser, kOtherGroup) != 0) return TEntries{};
         return TEntries{"notes.rtf"};
       },
       false},
  };
  for (const TLimitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.AsRoot && geteuid() != 0) continue;  // no other user to give the file to
    test::TTempFolder folder;
    std::string path = folder.Write("notes.rtf", "old");
    TEntries entries = c.Shape(folder, path);
    auto save = [&] { return SaveUnderFileSizeLimit(path, 4096, 10000); };
    test::TChildResult child = c.AsRoot ? test::RunInChild(save) : test::RunUnprivileged(save);
    ASSERT_TRUE(child.Exited);
    // Message, reason and signal state in one string; a child killed by SIGXFSZ would already have
    // failed the check above.
    EXPECT_EQ(child.Output, "Unable to write to " + path + "|File too large|default action");
    EXPECT_EQ(folder.Read("notes.rtf"), "old");
    EXPECT_EQ(folder.Entries(), entries);
  }
}

}  // namespace
}  // namespace solvane

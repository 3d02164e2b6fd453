/*
 * Module files written into a temporary home become records of the global Shelf when
 * LibraryStartup runs, and the tests then check which files got in, how they are named and sorted,
 * and which record a lookup finds. Shelf and CurrentBible are shared state, so the order of calls
 * matters: the files come first, then LibraryStartup, then the choice of a current module, and
 * only then BiblePath or LoadBible, which work on the current record. A few tests need no module
 * files: they cover the name comparison, a list filled by hand and the home folder taken from the
 * environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/AppPath.h"
#include "library/BibleText.h"
#include "library/Shelf.h"
#include "support/Child.h"
#include "support/RandomBytes.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::MakeCurrent;
using test::Module;
using TNames = std::vector<std::string>;

// Names are gathered by position, so comparing the result with a list checks the shelf's order as
// well as its content.
TNames ShelfFileNames() {
  TNames names;
  for (int i = 0; i < Shelf->Count(); ++i) names.push_back(Shelf->Get(i).FileName);
  return names;
}

TNames ShelfNames() {
  TNames names;
  for (int i = 0; i < Shelf->Count(); ++i) names.push_back(Shelf->Get(i).Name);
  return names;
}

class ShelfTest : public test::TLibraryTest {};

// FileName is the name on disk with its first letter raised, while DiskName keeps the original
// spelling. Without a #name line the title is made from the file's name: the extension and a _utf8
// ending are dropped and underscores become spaces, so my_new_bible.txt gives "My new bible".
TEST_F(ShelfTest, NamesOfModulesWithoutNameLines) {
  home.WriteModule("kjv.txt", "1\t1\t1\tIn the beginning\r\n");
  home.WriteModule("Russian_utf8.txt",
                   "1\t1\t1\t\xD0\x92 \xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xB5\r\n");
  home.WriteModule("my_new_bible.txt", "");
  LibraryStartup();
  EXPECT_EQ(Module("Kjv.txt").Name, "Kjv");
  EXPECT_EQ(Module("Kjv.txt").DiskName, "kjv.txt");
  EXPECT_EQ(Module("Russian_utf8.txt").Name, "Russian");
  EXPECT_EQ(Module("My_new_bible.txt").Name, "My new bible");
  EXPECT_EQ(ShelfFileNames(), (TNames{"Kjv.txt", "My_new_bible.txt", "Russian_utf8.txt"}));
}

TEST_F(ShelfTest, ANewRecordHasTheInitialValues) {
  RBible bible;
  bible.FileName = "x";
  // Each field checked below first gets a value other than its initial one, so a field that
  // ClearBible skipped would show.
  bible.Loaded = bible.HasOT = bible.HasNT = bible.HasApocrypha = true;
  bible.Charset = 204;
  bible.Name = "n";
  ClearBible(bible);
  EXPECT_EQ(bible.FileName, "");
  EXPECT_EQ(bible.Name, "");
  EXPECT_FALSE(bible.Loaded || bible.HasOT || bible.HasNT || bible.HasApocrypha);
  EXPECT_EQ(bible.Charset, 1);
}

TEST_F(ShelfTest, ExtensionMatchesInAnyLetterCase) {
  home.WriteModule("KJV.TXT", "#name\tUpper\r\n");
  home.WriteModule("web.Txt", "#name\tMixed\r\n");
  home.WriteModule("notes.md", "#name\tNot a module\r\n");
  home.WriteModule("old.txt.bak", "#name\tNot a module either\r\n");
  LibraryStartup();
  // The order comes from the #name lines, Mixed before Upper, and not from the file names. Only
  // the first letter of a name is raised, so the extension keeps its case.
  EXPECT_EQ(ShelfFileNames(), (TNames{"Web.Txt", "KJV.TXT"}));
}

// On a file system that tells letter case apart, opening Kjv.txt would fail here, so the path must
// be built from DiskName although the module is looked up by FileName.
TEST_F(ShelfTest, TheFileIsOpenedByItsNameOnDisk) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n40\t1\t1\tThe book\r\n");
  LibraryStartup();
  MakeCurrent("Kjv.txt");
  EXPECT_EQ(BiblePath(), home.Path() + "Bibles/kjv.txt");
  LoadBible();
  EXPECT_TRUE(CurrentBibleRecord().Loaded);
  EXPECT_EQ(CurrentBibleRecord().Lines[40].size(), 1u);
}

TEST_F(ShelfTest, SortsByNameWithoutAsciiCase) {
  for (const auto& [file, name] :
       std::vector<std::pair<std::string, std::string>>{{"1.txt", "beta"},
                                                        {"2.txt", "Alpha"},
                                                        {"3.txt", "alpha2"},
                                                        {"4.txt", "Gamma"},
                                                        {"5.txt", "_under"},
                                                        {"6.txt", "\xD0\x90zbuka"},
                                                        {"7.txt", "ALPHA"}})
    home.WriteModule(file, "#name\t" + name + "\r\n");
  // Letters count as upper case, so "_under" (0x5F) follows "Gamma" (G is 0x47), and the name
  // starting with byte 0xD0 comes last. "Alpha" and "ALPHA" compare equal, and 2.txt goes before
  // 7.txt.
  LibraryStartup();
  // Equal names keep the order of their files' names.
  EXPECT_EQ(ShelfNames(),
            (TNames{"Alpha", "ALPHA", "alpha2", "beta", "Gamma", "_under", "\xD0\x90zbuka"}));
}

TEST_F(ShelfTest, EqualNamesKeepOneOrderWhateverTheOrderOfCreation) {
  const TNames files{"e.txt", "B.txt", "d.txt", "a.txt", "C.txt"};
  // Files are created in the reverse of the listed order, so a shelf that kept the order of
  // creation would fail. The tie is settled by the bytes of the name on disk, where capitals come
  // first: B, C, a, d, e. Comparing FileName instead would put A.txt in front.
  for (auto it = files.rbegin(); it != files.rend(); ++it) home.WriteModule(*it, "#name\tSame\r\n");
  LibraryStartup();
  EXPECT_EQ(ShelfFileNames(), (TNames{"B.txt", "C.txt", "A.txt", "D.txt", "E.txt"}));
}

struct TCompareCase {
  std::string A, B;
  int Sign;
};

TEST(CompareBibleNamesTest, ComparesBytesWithAsciiLettersUpperCased) {
  const std::vector<TCompareCase> cases{{"abc", "ABC", 0},
                                        {"King James", "king james", 0},
                                        {"ab", "abc", -1},
                                        {"abc", "ab", 1},
                                        {"b", "A", 1},
                                        {"a", "B", -1},
                                        {"", "", 0},
                                        {"", "a", -1},
                                        // '_' lies between the upper- and lower-case letters: the
                                        // order shows that letters are compared as upper case.
                                        {"_x", "ax", 1},
                                        {"_x", "AX", 1},
                                        // National bytes compare by value, as unsigned bytes.
                                        {"\xC0", "z", 1},
                                        {"\xE0", "\xC0", 1},
                                        {"\xE0", "\xE0", 0}};
  for (const TCompareCase& c : cases) {
    RBible a, b;
    a.Name = c.A;
    b.Name = c.B;
    int result = CompareBibleNames(a, b);
    // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before the comparison.
    // For "_x" and "ax" the first bytes compared are 0x5F and 0x41, which gives 1; with lower-case
    // letters it would be 0x5F against 0x61 and give -1.
    EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.A << " / " << c.B;
  }
}

// A name that matches no FileName selects index 0 instead of keeping the earlier choice. B.txt is
// therefore selected before each failing lookup: had the index been 0 already, the fallback would
// not be visible.
TEST_F(ShelfTest, SelectBibleMatchesTheFileNameExactly) {
  home.WriteModule("a.txt", "#name\tA\r\n");
  home.WriteModule("b.txt", "#name\tB\r\n");
  home.WriteModule("c.txt", "#name\tC\r\n");
  LibraryStartup();
  SelectBible("C.txt");
  EXPECT_EQ(CurrentBibleRecord().FileName, "C.txt");
  SelectBible("B.txt");
  EXPECT_EQ(CurrentBible, 1);
  SelectBible("c.txt");  // the name on disk is not the key
  EXPECT_EQ(CurrentBible, 0);
  SelectBible("B.txt");
  SelectBible("");
  EXPECT_EQ(CurrentBible, 0);
}

// kjv.txt and Kjv.txt share the FileName Kjv.txt. Every lookup by that name
// gives the first of them on the shelf; the name on disk reaches each one.
TEST_F(ShelfTest, EveryLookupFindsTheFirstModuleOfAFileName) {
  home.WriteModule("kjv.txt", "#name\tC small\r\n");
  home.WriteModule("Kjv.txt", "#name\tB capital\r\n");
  home.WriteModule("a.txt", "#name\tA\r\n");
  LibraryStartup();
  // The #name lines fix the indexes used below: a.txt is 0, Kjv.txt is 1 and kjv.txt is 2.
  ASSERT_EQ(ShelfNames(), (TNames{"A", "B capital", "C small"}));
  struct TCase {
    std::string Name;
    int ByFileName, ByFileOrDiskName;
  };
  // The columns are the name, the index by FileName alone and the index by either name, with -1
  // for no match. "kjv.txt" is no FileName, but it is the DiskName of record 2; "KJV.txt" differs
  // from both spellings.
  const std::vector<TCase> cases{{"Kjv.txt", 1, 1}, {"kjv.txt", -1, 2},  {"A.txt", 0, 0},
                                 {"a.txt", -1, 0},  {"KJV.txt", -1, -1}, {"", -1, -1}};
  for (const TCase& c : cases) {
    EXPECT_EQ(FindBible(c.Name), c.ByFileName) << c.Name;
    EXPECT_EQ(FindBibleByFileOrDiskName(c.Name), c.ByFileOrDiskName) << c.Name;
  }
  SelectBible("Kjv.txt");
  EXPECT_EQ(CurrentBible, 1);
  EXPECT_EQ(test::ModuleIndex("Kjv.txt"), 1);
  EXPECT_EQ(CurrentBibleRecord().DiskName, "Kjv.txt");
}

// A program that shows one module puts only the files that name can find on
// the shelf, in the order the whole shelf has them: the lookup finds the
// same module either way.
TEST_F(ShelfTest, AShelfOfOneNameFindsWhatTheWholeShelfFinds) {
  home.WriteModule("kjv.txt", "#name\tC small\r\n");
  home.WriteModule("Kjv.txt", "#name\tB capital\r\n");
  home.WriteModule("a.txt", "#name\tA\r\n");
  struct TCase {
    std::string Name;
    TNames Shelf;
  };
  // "Kjv.txt" keeps two modules because both have that FileName, while "kjv.txt" matches only one
  // DiskName. An empty name given to LibraryStartup leaves the shelf empty, unlike a call without
  // an argument, which takes in every module.
  const std::vector<TCase> cases{{"Kjv.txt", {"B capital", "C small"}},
                                 {"kjv.txt", {"C small"}},
                                 {"A.txt", {"A"}},
                                 {"a.txt", {"A"}},
                                 {"KJV.txt", {}},
                                 {"", {}}};
  for (const TCase& c : cases) {
    LibraryStartup();
    int whole = FindBibleByFileOrDiskName(c.Name);
    // The name is copied because the next LibraryStartup rebuilds the shelf. Names are compared
    // and not indexes, since a module's place can change: kjv.txt is at 2 on the whole shelf and
    // at 0 on its own.
    std::string found = whole < 0 ? "" : Shelf->Get(whole).DiskName;
    LibraryStartup(c.Name);
    EXPECT_EQ(ShelfNames(), c.Shelf) << c.Name;
    int only = FindBibleByFileOrDiskName(c.Name);
    EXPECT_EQ(only < 0 ? "" : Shelf->Get(only).DiskName, found) << c.Name;
  }
}

TEST_F(ShelfTest, SelectBibleOnAnEmptyShelfLeavesTheIndex) {
  LibraryStartup();
  ASSERT_EQ(Shelf->Count(), 0);
  // An index that no empty shelf could give shows that SelectBible left it alone; starting from 0
  // would look the same as the fallback to the first module.
  CurrentBible = 5;
  SelectBible("Kjv.txt");
  EXPECT_EQ(CurrentBible, 5);
}

TEST_F(ShelfTest, AMissingBiblesFolderGivesAnEmptyShelf) {
  std::filesystem::remove_all(home.Path() + "Bibles");
  LibraryStartup();
  EXPECT_EQ(Shelf->Count(), 0);
  EXPECT_EQ(CurrentBible, 0);
}

TEST_F(ShelfTest, AFileNamedBiblesGivesAnEmptyShelf) {
  std::filesystem::remove_all(home.Path() + "Bibles");
  home.Write("Bibles", "1\t1\t1\tnot a folder\r\n");
  LibraryStartup();
  EXPECT_EQ(Shelf->Count(), 0);
}

// A link is judged by its target: one that leads to a readable file is a module under the link's
// own name, and one that leads nowhere is left out.
TEST_F(ShelfTest, ALinkToNothingIsDropped) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n");
  std::filesystem::create_symlink(home.Path() + "missing.txt", home.ModulePath("dangling.txt"));
  std::filesystem::create_symlink(home.ModulePath("kjv.txt"), home.ModulePath("linked.txt"));
  LibraryStartup();
  EXPECT_EQ(ShelfFileNames(), (TNames{"Kjv.txt", "Linked.txt"}));
}

TEST_F(ShelfTest, AnEmptyFileIsAModuleWithoutBooks) {
  home.WriteModule("empty.txt", "");
  LibraryStartup();
  // The reference is to the record on the shelf, so what LoadBible does to the current module is
  // seen through it.
  RBible& bible = MakeCurrent("Empty.txt");
  EXPECT_EQ(bible.Name, "Empty");
  LoadBible();
  EXPECT_TRUE(bible.Loaded);
  EXPECT_FALSE(bible.HasOT || bible.HasNT || bible.HasApocrypha);
  EXPECT_EQ(bible.TextColumn, 3);
}

TEST_F(ShelfTest, AFolderNamedLikeAModuleIsDropped) {
  home.MakeFolder("Bibles/folder.txt");
  home.WriteModule("kjv.txt", "#name\tKJV\r\n");
  LibraryStartup();
  EXPECT_EQ(ShelfFileNames(), TNames{"Kjv.txt"});
}

TEST_F(ShelfTest, AFileTheUserCannotReadIsDropped) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n");
  chmod(home.WriteModule("locked.txt", "#name\tLocked\r\n").c_str(), 0);
  // The superuser can read a file whatever its mode bits say, so the shelf is built in a child
  // process without those rights, and the names come back as its output.
  test::TChildResult child = test::RunUnprivileged([] {
    LibraryStartup();
    std::string names;
    for (const std::string& name : ShelfFileNames()) names += name + ";";
    return names;
  });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Status, 0);
  EXPECT_EQ(child.Output, "Kjv.txt;");
}

TEST_F(ShelfTest, VisitingEveryModuleRestoresTheCurrentOne) {
  home.WriteModule("a.txt", "");
  home.WriteModule("b.txt", "");
  home.WriteModule("c.txt", "");
  LibraryStartup();
  // The middle module is chosen so that a restored index cannot be confused with the first or the
  // last one visited.
  CurrentBible = 1;
  TNames visited;
  ForEachModule([&] { visited.push_back(CurrentBibleRecord().FileName); });
  EXPECT_EQ(visited, (TNames{"A.txt", "B.txt", "C.txt"}));
  EXPECT_EQ(CurrentBible, 1);
  // The index must be put back when the callback throws as well, or the rest of the program would
  // go on with the wrong module.
  EXPECT_THROW(ForEachModule([] { throw std::runtime_error("stop"); }), std::runtime_error);
  EXPECT_EQ(CurrentBible, 1);
}

TEST_F(ShelfTest, ShelfListOwnsItsRecordsInOrder) {
  TShelfList list;
  for (const char* name : {"one", "two", "three"}) {
    auto bible = std::make_unique<RBible>();
    bible->Name = name;
    list.Add(std::move(bible));
  }
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(2).Name, "three");
  EXPECT_THROW(list.Get(3), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);
  list.Delete(0);
  EXPECT_EQ(list.Get(0).Name, "two");
  // After the deletion the later records have moved down by one and two remain, so index 2 is now
  // past the end.
  EXPECT_THROW(list.Delete(2), std::out_of_range);
}

TEST_F(ShelfTest, AFileOfRandomBytesStartsAndLoads) {
  home.WriteModule("noise.txt", test::RandomBytes(1 << 20, 12345));
  LibraryStartup();
  RBible& bible = MakeCurrent("Noise.txt");
  EXPECT_LE(bible.Name.size(), kNameCapacity);
  EXPECT_LE(bible.Abbreviation.size(), kAbbreviationCapacity);
  LoadBible();
  EXPECT_TRUE(bible.Loaded);
  // Lines is indexed by the book number itself, starting at 1. Whatever the noise holds, a kept
  // line must belong to its book's list and contain neither a CR nor a byte 26, since these end a
  // line and the text.
  for (int book = 1; book <= kBookCount; ++book)
    for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
      EXPECT_EQ(VerseLineBook(line), book);
      EXPECT_EQ(line.find('\r'), std::string_view::npos);
      EXPECT_EQ(line.find('\x1a'), std::string_view::npos);
    }
}

// The folder comes back with one closing slash whether or not the variable has it. An empty
// variable counts as an unset one, and both fall back to the folder of the running program.
TEST(AppPathTest, HomeFolderFromTheEnvironment) {
  test::TTempFolder folder;
  std::string withSlash = folder.Path();
  std::string withoutSlash = withSlash.substr(0, withSlash.size() - 1);
  {
    test::TScopedEnv env("SOLVANE_HOME", withoutSlash);
    EXPECT_EQ(AppPath(), withSlash);
  }
  {
    test::TScopedEnv env("SOLVANE_HOME", withSlash);
    EXPECT_EQ(AppPath(), withSlash);
  }
  std::string programFolder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
  {
    test::TScopedEnv env("SOLVANE_HOME", "");
    EXPECT_EQ(AppPath(), programFolder);
  }
  {
    test::TScopedEnv env("SOLVANE_HOME", std::nullopt);
    EXPECT_EQ(AppPath(), programFolder);
  }
}

}  // namespace
}  // namespace solvane

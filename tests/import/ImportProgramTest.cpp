// solvane-import as a program, on SWORD libraries made for each case:
// its command line, its messages and exit statuses, and the files it
// writes from modules of each markup.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "FakeSwordLibrary.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

using TArgs = std::vector<std::string>;

// Google Test builds a new fixture for each case, so every case starts with an empty SWORD library
// and an empty output folder. A case first fills the library, then calls Run, then looks at the
// status, the two output streams and the files.
class ImportProgramTest : public ::testing::Test {
 protected:
  // The program sees the made library through its environment; variables of the case, such as
  // SOLVANE_HOME, are added after those.
  test::TProgramResult Run(const TArgs& args, test::TEnvironment extra = {}) {
    test::TRunOptions options{library.Environment()};
    options.Environment.insert(options.Environment.end(), extra.begin(), extra.end());
    return test::RunProgram(SOLVANE_IMPORT_BINARY, args, options);
  }

  // A small GBF Bible: Latin-1, KJVA versification, a book beyond 66.
  void AddGbfBible() {
    // The bytes \xE9 are Latin-1 and must come out as the UTF-8 pair C3 A9. The letter after one
    // of them is written \x61, since a plain "a" would be read as a further hex digit of the
    // escape. Genesis 1:2 is left without text on purpose.
    library.AddBible("Tiny", "KJVA",
                     "SourceType=GBF\nEncoding=Latin-1\nDescription=Tiny Bibl\xE9\n"
                     "Abbreviation=TNY\nShortCopyright=Public domain\nLang=fr\nVersion=1.2",
                     {{"Gen.1.1", "In the <FI>beginning<Fi><WH7225> God cr\xE9\x61ted<RF>made<Rf>"},
                      {"Gen.1.3", "<TS>Light<Ts>And God said"},
                      {"AddEsth.10.4", "Then Mardocheus said"},
                      {"Rev.22.21", "Amen."}});
  }

  // What the program reads and what it writes are in separate folders, so a listing of the output
  // folder shows nothing but the program's own files.
  test::TFakeSwordLibrary library;
  test::TTempFolder out;
};

// The verses follow the order of the KJVA versification, not our book numbers: 69 comes before 66.
// Verse 1:2 has no text and gets no line. The Strong's number, the footnote and the heading are
// gone, while the italics stay as <i>.
const char kTinyModule[] =
    "#name\tTiny Bibl\xC3\xA9\r\n#abbreviation\tTNY\r\n#copyright\tPublic domain\r\n"
    "#language\tfr\r\n#filetype\tUnmapped-BCV\r\n#note\tSWORD module Tiny, version 1.2\r\n"
    "1\t1\t1\tIn the <i>beginning</i> God cr\xC3\xA9\x61ted\r\n"
    "1\t1\t3\tAnd God said\r\n"
    "69\t10\t4\tThen Mardocheus said\r\n"
    "66\t22\t21\tAmen.\r\n";

TEST_F(ImportProgramTest, UsageErrors) {
  // The rows cover a missing, empty or repeated value of --out, a missing, empty or second module,
  // and --list together with anything else. A name that starts with a dash counts as an unknown
  // option unless "--" stands before it, and after "--" even --out is no longer an option.
  const TArgs cases[] = {{},
                         {"--bogus"},
                         {"--out"},
                         {"--out", "x"},
                         {"Tiny", "Other"},
                         {"Tiny", "--out", "a", "--out", "b"},
                         {"Tiny", "--out="},
                         {"Tiny", "--out", ""},
                         {"--out", "", "Tiny"},
                         {"--list", "Tiny"},
                         {"--list", "--out", "x"},
                         {"--list", "--force"},
                         {"--force"},
                         {"-dash"},
                         {"--"},
                         {"--", ""},
                         {"--", "Tiny", "--out", "x"}};
  for (const TArgs& args : cases) {
    test::TProgramResult result = Run(args);
    // The arguments are printed with a failure, since all rows share the same expected status and
    // message.
    EXPECT_EQ(result.Status, 2) << testing::PrintToString(args);
    EXPECT_EQ(result.Err,
              "usage: solvane-import --list | [--out DIR] [--force] [--] MODULE | --help\n");
    EXPECT_EQ(result.Out, "");
  }
}

// The help says what is written where, and every exit status.
TEST_F(ImportProgramTest, Help) {
  test::TProgramResult result = Run({"--help"});
  EXPECT_EQ(result.Status, 0);
  // Fragments are looked for instead of the whole text, so the help can be reworded around them.
  // Help that was asked for goes to standard output with status 0, unlike the usage message.
  for (std::string text : {"solvane-import [--out DIR] [--force] [--] MODULE", "DIR/FILE.txt",
                           "letters and digits of any script", "#note", "--force", "--  ",
                           "6 the file was not written from MODULE"}) {
    EXPECT_NE(result.Out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(result.Err, "");
}

TEST_F(ImportProgramTest, ListShowsTheBiblesOnly) {
  // Tiny is added before Another, but the list below has Another first: it is ordered by name, not
  // by configuration file.
  AddGbfBible();
  library.AddBible("Another", "KJV", "Description=Another Bible\nLang=de", {{"Gen.1.1", "Am"}});
  // A configuration without data is enough here, because the driver RawCom already makes the
  // module a commentary.
  library.AddConfig("Notes",
                    "DataPath=./modules/comments/rawcom/notes/\nModDrv=RawCom\n"
                    "Description=Some commentary\nLang=en");
  test::TProgramResult result = Run({"--list"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out, "Another\tde\tAnother Bible\nTiny\tfr\tTiny Bibl\xC3\xA9\n");
}

TEST_F(ImportProgramTest, ListWithoutBibles) {
  test::TProgramResult result = Run({"--list"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out, "");
  // An empty library is not an error: the status stays 0, and the message goes to standard error
  // so that standard output holds nothing but modules.
  EXPECT_EQ(result.Err, "solvane-import: no SWORD Bible modules are installed\n");
}

TEST_F(ImportProgramTest, WritesAGbfModule) {
  AddGbfBible();
  // The folder Bibles does not exist yet; the import has to make it.
  test::TProgramResult result = Run({"Tiny", "--out", out.Path() + "Bibles"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out, "Tiny: 4 verses written to " + out.Path() + "Bibles/Tiny.txt\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(out.Read("Bibles/Tiny.txt"), kTinyModule);
  // The listing also shows that no temporary file stays beside the module file.
  EXPECT_EQ(out.Entries("Bibles"), std::set<std::string>{"Tiny.txt"});
}

TEST_F(ImportProgramTest, FindsModulesByNameInAnyCaseOrByAbbreviation) {
  AddGbfBible();
  // The first two names differ from Tiny in case alone, the third is its abbreviation in small
  // letters. The file is called Tiny.txt each time, after the module and not after what was typed.
  // The later rounds meet the file of the round before and may replace it, as it came from the
  // same module.
  for (std::string name : {"tiny", "TINY", "tny"}) {
    test::TProgramResult result = Run({name, "--out=" + out.Path()});
    EXPECT_EQ(result.Status, 0) << name << result.Err;
    EXPECT_EQ(out.Read("Tiny.txt"), kTinyModule) << name;
  }
}

// Without --out the module goes to the Bibles folder of the home, which is
// made when it is missing.
TEST_F(ImportProgramTest, DefaultFolderIsBiblesOfTheHome) {
  AddGbfBible();
  // Neither the home nor its Bibles folder exists, so both levels must be made.
  test::TProgramResult result = Run({"Tiny"}, {{"SOLVANE_HOME", out.Path() + "home"}});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(out.Read("home/Bibles/Tiny.txt"), kTinyModule);
}

TEST_F(ImportProgramTest, ThmlModuleWithLinkedVersesAndBooksWithoutNumber) {
  // Genesis 1:2 shares the entry of 1:1, and the file has that text once, under 1:1. The
  // configuration gives no abbreviation, language or version: the module name stands in for the
  // first, "en" for the second, and the note ends after the name.
  library.AddBible("Luth", "Luther", "SourceType=ThML\nEncoding=UTF-8\nDescription=Luther",
                   {{"Gen.1.1",
                     "<div class=\"sechead\">Die Sch&ouml;pfung</div>Am <i>Anfang</i>"
                     "<note>n</note> schuf<sync type=\"Strongs\" value=\"H1254\"/> Gott"},
                    {"Gen.1.2", "", "Gen.1.1"},
                    {"Gen.1.3", "Und Gott sprach"},
                    {"AddDan.1.1", "Zusatz"},
                    {"AddDan.1.2", "Zusatz"},
                    {"PrMan.1.1", "Herr"}});
  test::TProgramResult result = Run({"Luth", "--out", out.Path()});
  EXPECT_EQ(result.Status, 0) << result.Err;
  // Both AddDan verses count towards one book. Leaving them out is a warning and the import still
  // succeeds; PrMan has a number, 83, and is written.
  EXPECT_EQ(result.Err,
            "solvane-import: warning: 1 book(s) left out, which our format has no number for: "
            "AddDan (2 verses)\n");
  EXPECT_EQ(out.Read("Luth.txt"),
            "#name\tLuther\r\n#abbreviation\tLuth\r\n#language\ten\r\n#filetype\tUnmapped-BCV\r\n"
            "#note\tSWORD module Luth\r\n1\t1\t1\tAm <i>Anfang</i> schuf Gott\r\n"
            "1\t1\t3\tUnd Gott sprach\r\n83\t1\t1\tHerr\r\n");
}

TEST_F(ImportProgramTest, ModuleNamesCannotLeadOutOfTheFolder) {
  library.AddBible("../../Evil", "KJV", "Description=Evil", {{"Gen.1.1", "x"}});
  test::TProgramResult result = Run({"../../Evil", "--out", out.Path() + "in"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(out.Entries(), std::set<std::string>{"in"});
  // Each of the six characters in "../../" becomes an underscore, so the name can't act as a path
  // and the file stays inside the given folder.
  EXPECT_EQ(out.Entries("in"), std::set<std::string>{"______Evil.txt"});
}

// Names in other scripts keep their letters, so that they do not meet in
// one file.
TEST_F(ImportProgramTest, ModulesNamedInOtherScriptsGetFilesOfTheirOwn) {
  for (std::string name : {"Ελληνική", "Русский"}) {
    // In the second round both modules are in the library, so each must be found by its own name
    // as well as written to its own file.
    library.AddBible(name, "KJV", "Encoding=UTF-8\nDescription=" + name, {{"Gen.1.1", name}});
    test::TProgramResult result = Run({name, "--out", out.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
  }
  EXPECT_EQ(out.Entries(), (std::set<std::string>{"Ελληνική.txt", "Русский.txt"}));
  EXPECT_NE(out.Read("Русский.txt").find("1\t1\t1\tРусский\r\n"), std::string::npos);
}

TEST_F(ImportProgramTest, DoubleDashEndsTheOptions) {
  // The same name without "--" before it is a usage error, as shown further up. The dash itself is
  // allowed in a file name and stays.
  library.AddBible("-dash", "KJV", "Description=Dash", {{"Gen.1.1", "x"}});
  test::TProgramResult result = Run({"--out", out.Path(), "--", "-dash"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(out.Entries(), std::set<std::string>{"-dash.txt"});
}

// Importing a module replaces a file written from the same module, in any
// version; any other file only with --force.
TEST_F(ImportProgramTest, ReplacesOnlyAFileOfTheSameModule) {
  struct TCase {
    std::string Existing;
    bool Force;
    bool Replaced;
  };
  // The note must hold the module's whole name, followed by a comma or the end of the line. Tiny_
  // is longer and Tin is shorter, so neither counts as Tiny, though each shares its first letters.
  // An empty file has no note and is kept too.
  const TCase cases[] = {
      {"#note\tSWORD module Tiny, version 1.0\r\n1\t1\t1\tOld\r\n", false, true},
      {"#note\tSWORD module Tiny\r\n1\t1\t1\tOld\r\n", false, true},
      {"#note\tSWORD module Tiny_, version 1.2\r\n1\t1\t1\tOld\r\n", false, false},
      {"#note\tSWORD module Tin\r\n1\t1\t1\tOld\r\n", false, false},
      {"#name\tMy own\r\n1\t1\t1\tOld\r\n", false, false},
      {"", false, false},
      {"#note\tSWORD module Tiny_, version 1.2\r\n1\t1\t1\tOld\r\n", true, true},
      {"#name\tMy own\r\n1\t1\t1\tOld\r\n", true, true},
  };
  AddGbfBible();
  for (const TCase& row : cases) {
    // The file is written anew for each row, so a replacement in one row can't decide the next.
    out.Write("Tiny.txt", row.Existing);
    TArgs args{"Tiny", "--out", out.Path()};
    if (row.Force) args.push_back("--force");
    test::TProgramResult result = Run(args);
    const std::string what = row.Existing + (row.Force ? " --force" : "");
    EXPECT_EQ(result.Status, row.Replaced ? 0 : 6) << what;
    // A refused import must leave the old bytes exactly as they were, not just report status 6.
    EXPECT_EQ(out.Read("Tiny.txt"), row.Replaced ? kTinyModule : row.Existing) << what;
    if (!row.Replaced) {
      EXPECT_EQ(result.Err, "solvane-import: " + out.Path() +
                                "Tiny.txt was not written from SWORD module Tiny; "
                                "--force replaces it\n");
      EXPECT_EQ(result.Out, "");
    }
  }
  // After all rows, refused and replaced alike, no temporary file may be left.
  EXPECT_EQ(out.Entries(), std::set<std::string>{"Tiny.txt"});
}

// Two modules whose names differ in a character that a file name cannot
// hold: the second import leaves the first one's file alone.
TEST_F(ImportProgramTest, ModuleWithTheSameFileNameIsNotReplaced) {
  // The dot and the colon both turn into an underscore, so both modules want A_B.txt. The note
  // inside names A.B, and that is what stops the second import.
  library.AddBible("A.B", "KJV", "Description=First", {{"Gen.1.1", "first"}});
  library.AddBible("A:B", "KJV", "Description=Second", {{"Gen.1.1", "second"}});
  EXPECT_EQ(Run({"A.B", "--out", out.Path()}).Status, 0);
  test::TProgramResult result = Run({"A:B", "--out", out.Path()});
  EXPECT_EQ(result.Status, 6);
  EXPECT_EQ(result.Err, "solvane-import: " + out.Path() +
                            "A_B.txt was not written from SWORD module A:B; --force replaces it\n");
  EXPECT_NE(out.Read("A_B.txt").find("\tfirst\r\n"), std::string::npos);
}

TEST_F(ImportProgramTest, AmbiguousAbbreviationNamesTheModules) {
  // Abbreviations are compared without regard to case, so Kjv fits both KJV and kjv. No module has
  // that name itself, and the program lists the candidates instead of choosing one.
  library.AddBible("KJV1611", "KJV", "Abbreviation=KJV", {{"Gen.1.1", "x"}});
  library.AddBible("KJV1769", "KJV", "Abbreviation=kjv", {{"Gen.1.1", "x"}});
  test::TProgramResult result = Run({"Kjv", "--out", out.Path()});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err, "solvane-import: abbreviation Kjv matches: KJV1611, KJV1769\n");
  EXPECT_TRUE(out.Entries().empty());
}

TEST_F(ImportProgramTest, UnknownModule) {
  AddGbfBible();
  test::TProgramResult result = Run({"Nope", "--out", out.Path()});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err, "solvane-import: no SWORD module named Nope\n");
  EXPECT_EQ(result.Out, "");
  EXPECT_TRUE(out.Entries().empty());
}

TEST_F(ImportProgramTest, ModuleThatIsNotABible) {
  library.AddConfig("Notes",
                    "DataPath=./modules/comments/rawcom/notes/\nModDrv=RawCom\n"
                    "Description=Some commentary");
  // The module is found, so the status is 3 and not the 1 of an unknown name.
  test::TProgramResult result = Run({"Notes", "--out", out.Path()});
  EXPECT_EQ(result.Status, 3);
  EXPECT_EQ(result.Err, "solvane-import: Notes is not a Bible (its type: Commentaries)\n");
  EXPECT_TRUE(out.Entries().empty());
}

TEST_F(ImportProgramTest, BibleWithoutVerseText) {
  // The verse has an entry, but nothing is left of it once the note is dropped. The import then
  // writes no file at all, not one with just the header.
  library.AddBible("Empty", "KJV", "SourceType=OSIS", {{"Gen.1.1", "<note>only a note</note>"}});
  test::TProgramResult result = Run({"Empty", "--out", out.Path()});
  EXPECT_EQ(result.Status, 5);
  EXPECT_EQ(result.Err, "solvane-import: Empty has no verse text\n");
  EXPECT_TRUE(out.Entries().empty());
}

// The folder cannot be made: a file stands where its parent should be.
TEST_F(ImportProgramTest, FolderThatCannotBeMade) {
  AddGbfBible();
  // A path that leads through a plain file fails for every user, root included, so this case needs
  // no change of permissions.
  out.Write("file", "x");
  test::TProgramResult result = Run({"Tiny", "--out", out.Path() + "file/Bibles"});
  EXPECT_EQ(result.Status, 4);
  // Just the start of the message is compared, since the reason after the colon is worded by the
  // system.
  EXPECT_EQ(result.Err.rfind(
                "solvane-import: cannot write to the folder " + out.Path() + "file/Bibles: ", 0),
            0u)
      << result.Err;
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(out.Entries(), std::set<std::string>{"file"});
}

// A folder without write permission, for a user who is not root.
TEST_F(ImportProgramTest, FolderWithoutWritePermission) {
  AddGbfBible();
  const std::string folder = out.MakeFolder("locked");
  // Mode 0555 lets the folder be listed and entered but not written to.
  chmod(folder.c_str(), 0555);
  // The second option runs the program without root rights. Root passes over permission bits, and
  // the import would then succeed in the locked folder.
  test::TRunOptions options{library.Environment(), true};
  test::TProgramResult result =
      test::RunProgram(SOLVANE_IMPORT_BINARY, {"Tiny", "--out", folder}, options);
  EXPECT_EQ(result.Status, 4);
  EXPECT_EQ(result.Err, "solvane-import: cannot write " + folder + "/Tiny.txt\n");
  EXPECT_TRUE(out.Entries("locked").empty());
}

// The rename fails (a folder holds the module file's name): neither the
// module file nor a temporary file is left.
TEST_F(ImportProgramTest, FileThatCannotBeReplacedLeavesNothingBehind) {
  AddGbfBible();
  // A file can't be renamed over a folder, so the import gets as far as the last step and fails
  // there.
  out.MakeFolder("Tiny.txt");
  test::TProgramResult result = Run({"Tiny", "--out", out.Path()});
  EXPECT_EQ(result.Status, 4);
  EXPECT_EQ(result.Err, "solvane-import: cannot write " + out.Path() + "Tiny.txt\n");
  // The one entry left is the folder made above, and the next check shows that nothing was put
  // inside it.
  EXPECT_EQ(out.Entries(), std::set<std::string>{"Tiny.txt"});
  EXPECT_TRUE(out.Entries("Tiny.txt").empty());
}

}  // namespace
}  // namespace solvane

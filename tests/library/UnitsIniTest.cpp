/*
 * Checks how module settings travel between units.ini and the RBible records. LibraryStartup reads
 * the file into the records, tests inspect or change them, and LibraryEnd writes them back and
 * frees the shelf, while LibraryRelease frees it without writing. The reading tests cover
 * defaults, number forms, ranges and damaged files; the writing tests compare the whole file. The
 * last group makes the write fail in a child process and requires the old file to survive.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "library/Errors.h"
#include "library/ModuleChange.h"
#include "library/UnitsIni.h"
#include "library/pages/BiblePage.h"
#include "support/Child.h"
#include "support/RandomBytes.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::Module;

class UnitsIniTest : public test::TLibraryTest {
 protected:
  void SetUp() override { home.WriteModule("kjv.txt", "#name\tKJV\r\n1\t1\t1\tx\r\n"); }
  RBible& Start(const std::string& unitsIni) {
    // The settings are read during startup, so the file has to be written first. The returned
    // record belongs to the running library; use it only until LibraryRelease or LibraryEnd.
    home.WriteUnitsIni(unitsIni);
    LibraryStartup();
    return Module("Kjv.txt");
  }
};

void ExpectDefaults(const RBible& bible) {
  EXPECT_TRUE(bible.DefaultFont);
  EXPECT_TRUE(bible.DefaultTitles);
  EXPECT_FALSE(bible.RightToLeft);
  EXPECT_FALSE(bible.Compare);
  EXPECT_EQ(bible.FontName, "MS Sans Serif");  // the face of a new font
  EXPECT_EQ(bible.FontSize, 8);
  EXPECT_EQ(bible.TitlesLang, "");
  EXPECT_EQ(bible.TitlesSize, 9);
  EXPECT_EQ(bible.Charset, 1);
}

TEST_F(UnitsIniTest, AModuleWithoutSectionGetsTheDefaults) {
  ExpectDefaults(Start("[Other.txt]\r\nDefaultFont=0\r\nCompare=1\r\nTitlesSize=3\r\n"));
}

TEST_F(UnitsIniTest, AMissingFileGivesTheDefaults) {
  LibraryStartup();
  ExpectDefaults(Module("Kjv.txt"));
  // Starting the library must not create the file.
  EXPECT_FALSE(home.Exists("units.ini"));
}

TEST_F(UnitsIniTest, ReadsEveryKeyOfTheSection) {
  // Each value differs from its default, so a key that was not read would be noticed.
  RBible& bible = Start(
      "[Kjv.txt]\r\nDefaultFont=0\r\nDefaultTitles=0\r\nRightToLeft=1\r\nCompare=1\r\n"
      "FontName=Times New Roman\r\nFontSize=14\r\nTitlesLang=ru\r\nTitlesSize=11\r\n");
  EXPECT_FALSE(bible.DefaultFont);
  EXPECT_FALSE(bible.DefaultTitles);
  EXPECT_TRUE(bible.RightToLeft);
  EXPECT_TRUE(bible.Compare);
  EXPECT_EQ(bible.FontName, "Times New Roman");
  EXPECT_EQ(bible.FontSize, 14);
  EXPECT_EQ(bible.TitlesLang, "ru");
  EXPECT_EQ(bible.TitlesSize, 11);
}

TEST_F(UnitsIniTest, TheSectionIsFoundWhateverItsCase) {
  EXPECT_TRUE(Start("[KJV.TXT]\r\ncompare=1\r\n").Compare);
}

struct TValueCase {
  std::string Key, Value;
  // A pointer to member lets one table check different flags of the record.
  bool RBible::*Flag;
  bool Expected;
};

TEST_F(UnitsIniTest, BooleanValues) {
  // A number counts as true unless it is 0, so 2, -1 and 0x10 all switch a flag on. Text that is
  // no number gives the default of its key, not false: "yes" leaves DefaultFont true and Compare
  // false.
  const std::vector<TValueCase> cases{
      {"DefaultFont", "2", &RBible::DefaultFont, true},
      {"DefaultFont", "yes", &RBible::DefaultFont, true},
      {"DefaultFont", "0", &RBible::DefaultFont, false},
      {"Compare", "yes", &RBible::Compare, false},
      {"Compare", "-1", &RBible::Compare, true},
      {"Compare", "0x10", &RBible::Compare, true},
      {"RightToLeft", "true", &RBible::RightToLeft, false},
      {"DefaultTitles", "", &RBible::DefaultTitles, true},
      // A lone x is no hexadecimal prefix: x0 is no number and gives the
      // default rather than 0.
      {"DefaultFont", "x0", &RBible::DefaultFont, true},
      {"Compare", "X1", &RBible::Compare, false},
  };
  for (const TValueCase& c : cases) {
    EXPECT_EQ(Start("[Kjv.txt]\r\n" + c.Key + "=" + c.Value + "\r\n").*c.Flag, c.Expected)
        << c.Key << "=" << c.Value;
    LibraryRelease();
  }
}

TEST_F(UnitsIniTest, IntegerValuesFallBackToTheirDefaults) {
  for (std::string fontSize : {"big", "x10"}) {
    RBible& bible = Start("[Kjv.txt]\r\nFontSize=" + fontSize + "\r\nTitlesSize=0x0C\r\n");
    EXPECT_EQ(bible.FontSize, 8) << fontSize;
    EXPECT_EQ(bible.TitlesSize, 12);
    LibraryRelease();
  }
}

// A size comes into the range of RTF sizes, so that the page's \fs, twice
// the size, overflows nothing and reads back as written.
TEST_F(UnitsIniTest, SizesAreBroughtIntoTheRangeOfRtfSizes) {
  // Twice 1073741824 is 2147483648, one more than a signed 32-bit value holds. Values above 1638
  // become 1638 and values below 1 become 1.
  const std::vector<std::pair<std::string, int32_t>> cases{{"1073741824", 1638},
                                                           {"0x7fffffff", 1638},
                                                           {"1639", 1638},
                                                           {"1638", 1638},
                                                           {"14", 14},
                                                           {"1", 1},
                                                           {"0", 1},
                                                           {"-2147483648", 1}};
  for (const auto& [value, size] : cases) {
    SCOPED_TRACE(value);
    // DefaultFont=0 puts the module's own font size in force, so that it reaches the page.
    RBible& bible = Start("[Kjv.txt]\r\nDefaultFont=0\r\nFontSize=" + value +
                          "\r\nTitlesSize=" + value + "\r\n");
    EXPECT_EQ(bible.FontSize, size);
    EXPECT_EQ(bible.TitlesSize, size);
    // The page is built from the current module, so this has to come before BuildBiblePage.
    MakeModuleCurrent(test::ModuleIndex("Kjv.txt"));
    std::string page = BuildBiblePage(1, 1).Document;
    // RTF counts font sizes in half points: 14 is written as \fs28 and 1638 as \fs3276. Searching
    // up to \ql closes the number, so \fs2 for size 1 cannot match the start of \fs28.
    EXPECT_NE(page.find("\\fs" + std::to_string(2 * size) + "\\ql"), std::string::npos) << page;
    LibraryRelease();
  }
}

TEST_F(UnitsIniTest, CharsetIsReadOnlyWithoutAUnicodeInterface) {
  // The charset is kept in one byte: 260 becomes 260 - 256 = 4 and -1 becomes 255. Text that is no
  // number gives the default 1, while an explicit 0 stays 0.
  const std::vector<std::pair<std::string, int>> cases{{"204", 204}, {"0x0C", 12}, {"260", 4},
                                                       {"yes", 1},   {"-1", 255},  {"0", 0}};
  for (const auto& [value, charset] : cases) {
    // Must be set before Start, because the decision to read the key is made while the library
    // starts.
    UnicodePlatform = false;
    EXPECT_EQ(Start("[Kjv.txt]\r\nCharset=" + value + "\r\n").Charset, charset) << value;
    LibraryRelease();
    UnicodePlatform = true;
    EXPECT_EQ(Start("[Kjv.txt]\r\nCharset=" + value + "\r\n").Charset, 1) << value;
    LibraryRelease();
  }
}

TEST_F(UnitsIniTest, JunkLinesAndDuplicateSections) {
  // The broken lines stand before Compare=1, so they must be skipped without ending the section.
  RBible& bible = Start(
      "\x01\x02 junk\r\n[Kjv.txt]\r\nnot a key\r\n=\r\nCompare=1\r\nCompare=0\r\n"
      "[Kjv.txt]\r\nRightToLeft=1\r\nCompare=0\r\n[broken\r\n");
  EXPECT_TRUE(bible.Compare);       // the first of two keys
  EXPECT_FALSE(bible.RightToLeft);  // only the first of two sections is read
}

TEST_F(UnitsIniTest, AFileOfRandomBytesGivesTheDefaults) {
  // Without a Unicode interface the charset is read as well, so its default is put to the test
  // too.
  UnicodePlatform = false;
  ExpectDefaults(Start(test::RandomBytes(1 << 16, 4242)));
}

TEST_F(UnitsIniTest, AFileWithoutCrLfLineEnds) {
  // Here LF alone and CR alone both end a line, unlike in a titles file, where LF alone does not.
  // The last line of the second text has no line end at all.
  for (const char* text :
       {"[Kjv.txt]\nCompare=1\nTitlesSize=4\n", "[Kjv.txt]\rCompare=1\rTitlesSize=4"}) {
    RBible& bible = Start(text);
    EXPECT_TRUE(bible.Compare);
    EXPECT_EQ(bible.TitlesSize, 4);
    LibraryRelease();
  }
}

TEST_F(UnitsIniTest, FontDefaultsAreThoseOfTheDefaultFontWhenRead) {
  LibraryStartup();
  DefaultBibleFont.Name = "Gentium";
  DefaultBibleFont.Size = 13;
  // Startup has already read the settings once with the old font. The second read takes the
  // defaults from DefaultBibleFont as it is now and overwrites the record.
  ReadUnitsIni();
  EXPECT_EQ(Module("Kjv.txt").FontName, "Gentium");
  EXPECT_EQ(Module("Kjv.txt").FontSize, 13);
}

TEST_F(UnitsIniTest, ANewModuleGetsTheFourFlags) {
  LibraryStartup();
  LibraryEnd();
  // Font, titles language and titles size are left out because both default flags are 1, and the
  // charset because the interface is Unicode.
  EXPECT_EQ(home.Read("units.ini"),
            "[Kjv.txt]\r\nDefaultFont=1\r\nDefaultTitles=1\r\nRightToLeft=0\r\nCompare=0\r\n");
}

TEST_F(UnitsIniTest, WritesFontAndTitlesOnlyWhenTheyAreInForce) {
  home.WriteModule("web.txt", "#name\tWEB\r\n");
  // Existing keys are changed where they stand, and missing ones are added at the end of their
  // section, before the blank line. Comments, unknown keys and sections of modules that are gone
  // stay. Kjv still uses the default font, so "New" is not written and the old font lines remain;
  // its titles are its own, so TitlesLang changes in place and TitlesSize is added. Web is the
  // reverse: font lines are added and TitlesSize=7 is left alone.
  RBible& kjv = Start(
      "; kept\r\n[Gone.txt]\r\nCompare=1\r\n\r\n[Kjv.txt]\r\nFontName=Old\r\nFontSize=20\r\n"
      "TitlesLang=old\r\nCharset=204\r\nExtra=kept\r\n\r\n[Web.txt]\r\nTitlesSize=7\r\n");
  kjv.Compare = true;
  kjv.DefaultTitles = false;
  kjv.TitlesLang = "ru";
  kjv.TitlesSize = 10;
  kjv.FontName = "New";
  RBible& web = Module("Web.txt");
  web.DefaultFont = false;
  web.FontName = "Gentium Plus";
  web.FontSize = 15;
  web.RightToLeft = true;
  LibraryEnd();
  EXPECT_EQ(home.Read("units.ini"),
            "; kept\r\n[Gone.txt]\r\nCompare=1\r\n\r\n"
            "[Kjv.txt]\r\nFontName=Old\r\nFontSize=20\r\nTitlesLang=ru\r\nCharset=204\r\n"
            "Extra=kept\r\nDefaultFont=1\r\nDefaultTitles=0\r\nRightToLeft=0\r\nCompare=1\r\n"
            "TitlesSize=10\r\n\r\n"
            "[Web.txt]\r\nTitlesSize=7\r\nDefaultFont=0\r\nDefaultTitles=1\r\nRightToLeft=1\r\n"
            "Compare=0\r\nFontName=Gentium Plus\r\nFontSize=15\r\n");
}

TEST_F(UnitsIniTest, CharsetIsWrittenInDecimalWithoutAUnicodeInterface) {
  UnicodePlatform = false;
  Start("[Kjv.txt]\r\nCharset=0x0C\r\n");
  LibraryEnd();
  EXPECT_EQ(home.Read("units.ini"),
            "[Kjv.txt]\r\nCharset=12\r\nDefaultFont=1\r\nDefaultTitles=1\r\nRightToLeft=0\r\n"
            "Compare=0\r\n");
}

TEST_F(UnitsIniTest, SettingsSurviveARestart) {
  RBible& first = Start("");
  first.DefaultFont = false;
  first.FontName = "Cardo";
  first.FontSize = 16;
  first.DefaultTitles = false;
  first.TitlesLang = "de";
  first.TitlesSize = 12;
  first.RightToLeft = true;
  first.Compare = true;
  LibraryEnd();
  LibraryStartup();
  // The shelf was freed by LibraryEnd, so the record has to be fetched again; first must not be
  // used from here on.
  const RBible& again = Module("Kjv.txt");
  EXPECT_FALSE(again.DefaultFont);
  EXPECT_EQ(again.FontName, "Cardo");
  EXPECT_EQ(again.FontSize, 16);
  EXPECT_FALSE(again.DefaultTitles);
  EXPECT_EQ(again.TitlesLang, "de");
  EXPECT_EQ(again.TitlesSize, 12);
  EXPECT_TRUE(again.RightToLeft);
  EXPECT_TRUE(again.Compare);
}

TEST_F(UnitsIniTest, ReleaseWritesNothing) {
  Start("[Kjv.txt]\r\nCompare=0\r\n").Compare = true;
  LibraryRelease();
  // The changed flag is lost: only LibraryEnd saves.
  EXPECT_EQ(home.Read("units.ini"), "[Kjv.txt]\r\nCompare=0\r\n");
  EXPECT_EQ(Shelf, nullptr);
}

// What a failed end of the run leaves: the error texts, one per line, and
// whether the shelf was freed all the same.
std::string EndAndReport() {
  LibraryStartup();
  // Differs from the Compare=0 in the old file, so a write that went through would change its
  // text.
  Module("Kjv.txt").Compare = true;
  std::string report;
  try {
    // Only a write error is expected here. The shelf is looked at after the handler, since it has
    // to be freed even when writing throws.
    LibraryEnd();
  } catch (const EWriteError& error) {
    report += std::string(error.what()) + "\n";
  }
  report += Shelf ? "shelf kept" : "shelf freed";
  return report;
}

const char kOldUnitsIni[] = "[Kjv.txt]\r\nCompare=0\r\nFontName=Old face\r\n";

// The child's end of the library reported the refused write once, still
// freed the shelf, and left the old file and no temporary one.
void ExpectRefusedAndUntouched(const test::TChildResult& child, const test::TTempHome& home) {
  // Output means something only if the child ended normally. A failed assertion leaves just this
  // helper, not the calling test.
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "Unable to write to " + home.Path() + "units.ini\nshelf freed");
  EXPECT_EQ(home.Read("units.ini"), kOldUnitsIni);
  // The listing is compared in full, so a temporary file left behind shows up as an extra name.
  EXPECT_EQ(home.Entries(), (std::set<std::string>{"Bibles", "Titles", "units.ini"}));
}

TEST_F(UnitsIniTest, ARefusedWriteIsReportedOnceAndLeavesTheOldFile) {
  home.WriteUnitsIni(kOldUnitsIni);
  // Without write permission on the folder no file can be created or renamed in it. Root would
  // pass this check, hence the unprivileged child. The mode is set back afterwards so that the
  // folder can be emptied again.
  chmod(home.Path().c_str(), 0555);
  test::TChildResult child = test::RunUnprivileged(EndAndReport);
  chmod(home.Path().c_str(), 0755);
  ExpectRefusedAndUntouched(child, home);
}

// Kept as the user made it, also from root.
TEST_F(UnitsIniTest, AReadOnlyFileIsNotReplaced) {
  // The folder stays writable, so renaming a new file over this one would succeed. The writer
  // itself has to respect the read-only mode, also when it runs as root, which is why the child
  // keeps its rights.
  chmod(home.WriteUnitsIni(kOldUnitsIni).c_str(), 0444);
  ExpectRefusedAndUntouched(test::RunInChild(EndAndReport), home);
}

// The settings of other modules stand in a file this user cannot read;
// replacing it with only what could be read would lose them.
TEST_F(UnitsIniTest, AnUnreadableFileIsNotReplaced) {
  chmod(home.WriteUnitsIni(kOldUnitsIni).c_str(), 0);
  // The unprivileged child may create and rename files here, so the unreadable file is the only
  // thing that can stop the write.
  chmod(home.Path().c_str(), 0777);
  test::TChildResult child = test::RunUnprivileged(EndAndReport);
  chmod(home.Path().c_str(), 0755);
  ExpectRefusedAndUntouched(child, home);
}

// A write that fails half-way (here: the file size limit) must not leave a
// half-written units.ini or a temporary file behind.
TEST_F(UnitsIniTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  home.WriteUnitsIni(kOldUnitsIni);
  test::TChildResult child = test::RunInChild([] {
    // The default action of SIGXFSZ ends the process; once it is ignored, the write returns an
    // error that the library can report.
    signal(SIGXFSZ, SIG_IGN);
    // 16 bytes are fewer than the section line and one flag take (11 + 11 = 22), so the write
    // cannot finish. The limit is set inside the child because it holds for the whole process and
    // would hit later tests.
    rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    return EndAndReport();
  });
  ExpectRefusedAndUntouched(child, home);
}

}  // namespace
}  // namespace solvane

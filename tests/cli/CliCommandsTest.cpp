// The commands of solvane-cli, run both in-process and through the built
// program, which must agree byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "cli/Cli.h"
#include "library/Charsets.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "support/RunProgram.h"
#include "support/SampleHome.h"

namespace solvane {
namespace {

using TArgs = std::vector<std::string>;

// A TEST_P body runs once for each of these values, so one expected text checks RunCli and the
// built program alike.
enum class TRunner { InProcess, Program };

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TRunner;
// failure messages then name the runner.
void PrintTo(TRunner runner, std::ostream* os) {
  *os << (runner == TRunner::Program ? "Program" : "InProcess");
}

class CliCommandsTest : public ::testing::TestWithParam<TRunner> {
 protected:
  // gtest builds a new fixture for each test and each runner, so a test may add modules to the
  // home or delete its folders without touching what the next one finds.
  void SetUp() override { test::WriteSampleHome(home); }

  // Both ways fill the same three fields, status, output and errors, so the tests below need not
  // know which runner they have.
  test::TProgramResult Run(const TArgs& args) {
    test::TProgramResult result;
    if (GetParam() == TRunner::Program) return test::RunProgram(SOLVANE_CLI_BINARY, args);
    result.Status = cli::RunCli(args, result.Out, result.Err);
    // An empty text gets no line break, or the check in ExpectOutput that nothing was written to
    // standard error would fail for this runner.
    if (!result.Err.empty()) result.Err += '\n';  // as the program prints it
    return result;
  }

  // A failure prints nothing on standard output and one line on standard
  // error.
  void ExpectFailure(const TArgs& args, int status, const std::string& mentioned) {
    // The status tells the kinds of failure apart: the tests below expect 2 for arguments that
    // cannot be read and 1 for well-formed ones that name something the library does not have.
    test::TProgramResult result = Run(args);
    std::string shown;
    // The joined arguments go into the messages, as many callers loop over a table and the failing
    // case could not be told otherwise.
    for (const std::string& arg : args) shown += arg + " ";
    EXPECT_EQ(result.Status, status) << shown;
    EXPECT_EQ(result.Out, "") << shown;
    // Has to come before the line count: on an empty text find gives npos and size() - 1 wraps
    // round to the same value, so the next check would pass. ASSERT leaves only this helper, and a
    // caller's loop goes on with its next case.
    ASSERT_FALSE(result.Err.empty()) << shown;
    // The first line break must be the last character, which proves exactly one line: for
    // "usage\n" the size is 6 and the break stands at 5.
    EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << shown << result.Err;
    EXPECT_NE(result.Err.find(mentioned), std::string::npos) << shown << result.Err;
  }

  // For commands that succeed without a word on standard error. A search reports its status text
  // there, so its test compares the three fields itself.
  void ExpectOutput(const TArgs& args, const std::string& out) {
    test::TProgramResult result = Run(args);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, out);
    EXPECT_EQ(result.Err, "");
  }

  test::TTempHome home;
};

TEST_P(CliCommandsTest, ListPrintsTheShelfInOrder) { ExpectOutput({"list"}, test::SampleList()); }

TEST_P(CliCommandsTest, ListPrintsRawHeaderBytes) {
  home.WriteModule("odd.txt", "#name\tOdd\r\n#note\ta\tb\r\n#copyright\t\xFF\xFE\r\n");
  test::TProgramResult result = Run({"list"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_NE(result.Out.find("Odd.txt\tOdd\t\t\xFF\xFE\t\t\ta\tb\n"), std::string::npos);
}

TEST_P(CliCommandsTest, ListOfAnEmptyOrMissingBiblesFolder) {
  // First the folder is missing, then it is there but empty; both count as an empty shelf, with
  // status 0 and no output, not as a failure.
  std::filesystem::remove_all(home.Path() + "Bibles");
  ExpectOutput({"list"}, "");
  home.MakeFolder("Bibles");
  ExpectOutput({"list"}, "");
}

TEST_P(CliCommandsTest, InfoOfAModuleWithoutSettings) {
  ExpectOutput({"info", "Kjv.txt"}, test::SampleInfoKjv());
}

TEST_P(CliCommandsTest, InfoOfAModuleWithSettings) {
  ExpectOutput({"info", "Rst.txt"}, test::SampleInfoRst());
}

TEST_P(CliCommandsTest, TitlesInForceForTheModule) {
  ExpectOutput({"titles", "Kjv.txt"}, test::SampleTitles(false));
  ExpectOutput({"titles", "Rst.txt"}, test::SampleTitles(true));
}

TEST_P(CliCommandsTest, InfoOfAModuleWithoutVerses) {
  // Header lines alone make a module. With no verse line the info still succeeds and prints its
  // keys: Lines is 0, Books is empty and the three flags for the parts of the Bible are 0.
  home.WriteModule("notes.txt", "#name\tNotes only\r\n#filetype\tMapped-BCVS\r\nno verses\r\n");
  ExpectOutput({"info", "Notes.txt"},
               "FileName=Notes.txt\nName=Notes only\nTextColumn=8\nHasOT=0\nHasNT=0\n"
               "HasApocrypha=0\nBooks=\nLines=0\nDefaultFont=1\nDefaultTitles=1\n"
               "RightToLeft=0\nCompare=0\nFontName=MS Sans Serif\nFontSize=8\nTitlesLang=\n"
               "TitlesSize=9\nCharset=1\n");
}

TEST_P(CliCommandsTest, ATitleThatIsNotUtf8PrintsEmpty) {
  // The first byte, C8, opens a two-byte UTF-8 sequence, but F1 cannot continue one, so the title
  // is not UTF-8.
  home.WriteTitles("ru.txt", "2\t\xC8\xF1\xF5\xEE\xE4\r\n");  // code page 1251
  test::TProgramResult result = Run({"titles", "Rst.txt"});
  EXPECT_EQ(result.Status, 0);
  // The bad title is dropped whole, yet its number keeps its line, so the titles after it do not
  // move up. The file gives no title 3, and Leviticus is printed there.
  EXPECT_NE(result.Out.find("\n2\t\n3\tLeviticus\n"), std::string::npos) << result.Out;
}

TEST_P(CliCommandsTest, UsageErrors) {
  // Kjv.txt is a module of the sample home, so the cases that name it fail by their other
  // arguments. Books 0 and 87 and chapters 0 and 256 are refused, and numbers must be plain
  // digits: "+1", "0x1" and "1a" are not taken. Commands and parts are case-sensitive ("LIST",
  // "OT"). In "--range word" the word is read as the value of the option, which leaves nothing to
  // search for.
  for (const TArgs& args : std::vector<TArgs>{{},
                                              {"bogus"},
                                              {"LIST"},
                                              {"list", "extra"},
                                              {"info"},
                                              {"info", "Kjv.txt", "extra"},
                                              {"titles"},
                                              {"titles", "Kjv.txt", "Rst.txt"},
                                              {"info", ""},
                                              {"titles", ""},
                                              {"books"},
                                              {"books", "Kjv.txt", "ot", "nt"},
                                              {"books", "Kjv.txt", "OT"},
                                              {"books", "Kjv.txt", ""},
                                              {"chapter", "Kjv.txt", "1"},
                                              {"chapter", "Kjv.txt", "1", "1", "1"},
                                              {"chapter", "Kjv.txt", "0", "1"},
                                              {"chapter", "Kjv.txt", "87", "1"},
                                              {"chapter", "Kjv.txt", "1", "0"},
                                              {"chapter", "Kjv.txt", "1", "256"},
                                              {"chapter", "Kjv.txt", "+1", "1"},
                                              {"chapter", "Kjv.txt", "1", "0x1"},
                                              {"chapter", "Kjv.txt", "1", "1a"},
                                              {"chapter", "Kjv.txt", "", "1"},
                                              {"compare", "Kjv.txt", "1", "1"},
                                              {"compare", "Kjv.txt", "1", "1", "256"},
                                              {"parallel", "Kjv.txt", "1"},
                                              {"parallel", "Kjv.txt", "1", "1", "1"},
                                              {"parallel", "Kjv.txt", "0", "1"},
                                              {"parallel", "Kjv.txt", "87", "1"},
                                              {"parallel", "Kjv.txt", "1", "0"},
                                              {"parallel", "Kjv.txt", "1", "256"},
                                              {"parallel", "Kjv.txt", "1", "x"},
                                              {"parallel", "", "1", "1"},
                                              {"copy", "Kjv.txt", "1", "1", "1"},
                                              {"copy", "Kjv.txt", "1", "1", "1", "2", "3"},
                                              {"copy", "Kjv.txt", "87", "1", "1", "1"},
                                              {"copy", "Kjv.txt", "1", "256", "1", "1"},
                                              {"copy", "Kjv.txt", "1", "1", "-1", "1"},
                                              {"copy", "Kjv.txt", "1", "1", "1", "x"},
                                              {"goto", "Kjv.txt"},
                                              {"goto", "Kjv.txt", ""},
                                              {"goto", "Kjv.txt", "Gen 1:1", "extra"},
                                              {"search"},
                                              {"search", "Kjv.txt"},
                                              {"search", "Kjv.txt", ""},
                                              {"search", "Kjv.txt", "extra", "word"},
                                              {"search", "Kjv.txt", "--bogus", "word"},
                                              {"search", "Kjv.txt", "--type", "all", "word"},
                                              {"search", "Kjv.txt", "--range", "6", "word"},
                                              {"search", "Kjv.txt", "--range", "word"},
                                              {"search", "Kjv.txt", "--book", "0", "word"},
                                              {"search", "Kjv.txt", "--book", "87", "word"},
                                              {"search", "Kjv.txt", "--book", "", "word"}})
    ExpectFailure(args, 2, "usage");
}

// Genesis, Matthew and book 70, one verse each.
const char kThreeBooks[] =
    "#name\tThree\r\n1\t1\t1\tone\r\n40\t1\t1\tforty\r\n70\t1\t1\tseventy\r\n";

TEST_P(CliCommandsTest, BooksAsTheListFillsThem) {
  home.WriteModule("three.txt", kThreeBooks);
  // The books come in the order of the list, not of their numbers: 70 stands between 1 and 40 and
  // belongs to the "ot" part. Leaving the part out means "all". Web_utf8.txt shows that only books
  // with verses are listed.
  const std::vector<std::pair<TArgs, std::string>> cases{
      {{"books", "Three.txt"}, "Genesis\n" + EncodeUtf8(EnglishTitles[70]) + "\nMatthew\n"},
      {{"books", "Three.txt", "all"}, "Genesis\n" + EncodeUtf8(EnglishTitles[70]) + "\nMatthew\n"},
      {{"books", "Three.txt", "ot"}, "Genesis\n" + EncodeUtf8(EnglishTitles[70]) + "\n"},
      {{"books", "Three.txt", "nt"}, "Matthew\n"},
      {{"books", "Web_utf8.txt"}, "John\n"},
  };
  for (const auto& [args, out] : cases) ExpectOutput(args, out);
}

// The frame of a page of a module with the default font of the sample home.
const std::string kTimesPageHeader =
    "{\\rtf1\\ansi\\ansicpg1251\r\n{\\fonttbl\r\n{\\f0 \\fcharset0 Times;}\r\n"
    "{\\f1 \\fcharset1 Times;}\r\n}\r\n{\\colortbl;\r\n\\red0\\green0\\blue0;\r\n"
    "\\red255\\green0\\blue0;\r\n\\red0\\green0\\blue128;\r\n"
    "\\red0\\green128\\blue0;\r\n\\red0\\green255\\blue255;\r\n"
    "\\red255\\green0\\blue255;\r\n}\r\n\\f1\\cf1\\fs40\\ql\r\n";

TEST_P(CliCommandsTest, ChapterPrintsTheBiblePage) {
  // The one verse of book 40 lets the first case below show a whole page: the frame, the verse
  // number in colour 3 (navy), the text in colour 1 (black) and the closing brace.
  home.WriteModule("three.txt", kThreeBooks);
  const std::string& header = kTimesPageHeader;
  ExpectOutput({"chapter", "Three.txt", "40", "1"},
               header + "\\cf3  1\\cf1  forty\\i0\\par\r\n}\r\n");
  // A chapter the book lacks, or a book the module lacks, is no error: the page is the frame
  // alone, with status 0. 255 is also the highest chapter number accepted, as 256 is a usage
  // error.
  ExpectOutput({"chapter", "Three.txt", "40", "2"}, header + "}\r\n");
  ExpectOutput({"chapter", "Three.txt", "2", "255"}, header + "}\r\n");
}

// A font size out of range in tools.ini is brought into it, as the desktop
// program brings it: twice the size is the most an RTF reader takes.
TEST_P(CliCommandsTest, AFontSizeOutOfRangeIsBroughtIntoIt) {
  // The size is 2 to the power 30, so doubling it for RTF, which counts in half points, would
  // already overflow a signed 32-bit number. It has to be limited before it is doubled.
  home.Write("tools.ini", "[Application]\r\nFontName=Times\r\nFontSize=1073741824\r\n");
  home.WriteModule("three.txt", kThreeBooks);
  std::string header = kTimesPageHeader;
  // The header is copied so that the shared constant stays as it is. The 5 is the length of
  // "\fs40"; 3276 half points stand for a size of 1638. Only the size differs from the usual
  // frame.
  header.replace(header.find("\\fs40"), 5, "\\fs3276");
  ExpectOutput({"chapter", "Three.txt", "40", "2"}, header + "}\r\n");
}

// Only Rst.txt is marked: its name and its Genesis 1:1 under the heading of
// the current module, in the program-wide font.
TEST_P(CliCommandsTest, ComparePrintsTheComparePage) {
  const std::string header = kTimesPageHeader + "\\f0\\cf1\\fs40\r\n";
  ExpectOutput({"compare", "Kjv.txt", "1", "1", "1"},
               header +
                   "\\cf3 Genesis 1:1\\par\\par \r\n"
                   "\\cf3 \\u1056?\\u1091?\\u1089?\\u1089?\\u1082?\\u1080?\\u1081?\\par"
                   "\\cf1 \\u1041?\\u1099?\\u1090?\\u1080?\\u1077?\\i0\\par\\par\r\n}\r\n");
  // Verse 0, where a click before the first verse leaves the window, is verse 1.
  ExpectOutput({"compare", "Kjv.txt", "1", "1", "0"},
               Run({"compare", "Kjv.txt", "1", "1", "1"}).Out);
  // Rst.txt has no Matthew 1:1. Its name is still printed, with "--" in place of the verse, and
  // the status stays 0.
  ExpectOutput({"compare", "Kjv.txt", "40", "1", "1"},
               header +
                   "\\cf3 Matthew 1:1\\par\\par \r\n"
                   "\\cf3 \\u1056?\\u1091?\\u1089?\\u1089?\\u1082?\\u1080?\\u1081?\\par"
                   "\\cf1 --\\i0\\par\\par\r\n}\r\n");
}

// Kjv.txt beside Rst.txt, the one marked: right to left in its own font,
// without the second verse and without Matthew.
TEST_P(CliCommandsTest, ParallelPrintsTheParallelPage) {
  // The frame is spelled out here because kTimesPageHeader has no third font: f2 is the font of
  // Rst.txt, which this page needs beside the other two.
  const std::string tables =
      "{\\rtf1\\ansi\\ansicpg1251\r\n{\\fonttbl\r\n{\\f0 \\fcharset0 Times;}\r\n"
      "{\\f1 \\fcharset1 Times;}\r\n{\\f2 \\fcharset1 Cardo;}\r\n}\r\n{\\colortbl;\r\n"
      "\\red0\\green0\\blue0;\r\n\\red255\\green0\\blue0;\r\n\\red0\\green0\\blue128;\r\n"
      "\\red0\\green128\\blue0;\r\n\\red0\\green255\\blue255;\r\n"
      "\\red255\\green0\\blue255;\r\n}\r\n";
  // Each \cellx gives the right edge of a cell, in twips: 4680 and 9360 make two columns of equal
  // width. The same line opens the heading row and the verse rows.
  const std::string row = "\\trowd\\trgaph108\\cellx4680\\cellx9360\r\n";
  // Both names stand in font 0 at the program-wide size, even that of Rst.txt; its own font and
  // size, f2 and fs28, show only in its verse cells. The direction, though, already holds for the
  // heading.
  const std::string headings =
      row +
      "\\pard\\intbl\\ql{\\f0\\fs40\\b\\cf3 King James Version}\\cell\r\n"
      "\\pard\\intbl\\rtlpar\\qr{\\f0\\fs40\\b\\cf3 "
      "\\u1056?\\u1091?\\u1089?\\u1089?\\u1082?\\u1080?\\u1081?}\\cell\r\n\\row\r\n";
  // A verse that one module lacks still takes its cell, filled with "---", so that verse 2 of
  // Kjv.txt keeps a partner and the row its two cells.
  const std::string rstMissing = "\\pard\\intbl\\rtlpar\\qr{\\f2\\cf1\\fs28\\rtlch ---}\\cell\r\n";
  ExpectOutput({"parallel", "Kjv.txt", "1", "1"},
               tables + headings + row +
                   "\\pard\\intbl\\ql{\\f1\\cf1\\fs40 \\cf3  1\\cf1  In the beginning God created "
                   "the heaven and the earth.\\i0}\\cell\r\n"
                   "\\pard\\intbl\\rtlpar\\qr{\\f2\\cf1\\fs28\\rtlch \\cf3  1\\cf1  "
                   "\\u1041?\\u1099?\\u1090?\\u1080?\\u1077?\\i0}\\cell\r\n\\row\r\n" +
                   row +
                   "\\pard\\intbl\\ql{\\f1\\cf1\\fs40 \\cf3  2\\cf1  And the earth was without "
                   "form, and void;\\i0}\\cell\r\n" +
                   rstMissing + "\\row\r\n\\pard\r\n}\r\n");
  // A chapter without verses leaves the heading row alone, with status 0.
  ExpectOutput({"parallel", "Kjv.txt", "1", "2"}, tables + headings + "\\pard\r\n}\r\n");
}

// The names of the locale files of SWORD_PATH count, as the go-to box
// reads them; a reference that names no verse of the module fails.
TEST_P(CliCommandsTest, GotoPrintsThePlaceOfATypedReference) {
  // The file is in ISO 8859-1, where the accented letter is the single byte E9, while the
  // reference below is typed in UTF-8 as C3 A9. The name matches only if the file is converted by
  // its Encoding line.
  home.Write("sword/locales.d/es.conf",
             "[Meta]\nName=es\nEncoding=ISO8859-1\n[Text]\nJohn=Juan\nGenesis=G\xE9nesis\n");
  test::TScopedEnv swordPath("SWORD_PATH", home.Path() + "sword");
  // The output is book, chapter and verse. What the reference leaves out counts as 1, so "Tob"
  // gives 67 1 1, and a range gives its first verse: 1:2-9 ends at verse 2.
  const std::vector<std::pair<TArgs, std::string>> found{
      {{"goto", "Kjv.txt", "Gen 1:2"}, "1 1 2\n"},
      {{"goto", "Kjv.txt", "mt 1"}, "40 1 1\n"},
      {{"goto", "Kjv.txt", "Tob"}, "67 1 1\n"},
      {{"goto", "Kjv.txt", "G\xC3\xA9nesis 1:2-9"}, "1 1 2\n"},
      {{"goto", "Rst.txt", std::string(test::kGenesisRu) + " 1:1"}, "1 1 1\n"},
      {{"goto", "Rst.txt", "Ioann 1"}, "43 1 1\n"},
      {{"goto", "Web_utf8.txt", "Juan 1:1"}, "43 1 1\n"},
  };
  for (const auto& [args, out] : found) ExpectOutput(args, out);
  // The messages go by what is missing: the chapter, the verse, the book in this module, a book of
  // that name at all, or any name in the text. The arguments are well formed, so the status is 1,
  // where an empty reference gives 2.
  ExpectFailure({"goto", "Kjv.txt", "Gen 2:1"}, 1, "Genesis has no chapter 2 in this module");
  ExpectFailure({"goto", "Kjv.txt", "Gen 1:3"}, 1, "Genesis 1 has no verse 3 in this module");
  ExpectFailure({"goto", "Kjv.txt", "Rev 1:1"}, 1, "This module has no Revelation");
  ExpectFailure({"goto", "Kjv.txt", "Xyz 1:1"}, 1, "No book is named so: Xyz 1:1");
  ExpectFailure({"goto", "Kjv.txt", "1:1"}, 1, "Not a reference: 1:1");
}

// The reference shares the paragraph of a single verse and stands alone
// above a range; a range that holds no verse gives the reference alone.
TEST_P(CliCommandsTest, CopyPrintsTheCopySpecialDocument) {
  // The four numbers are book, chapter, first verse and last verse. Verse 0 is accepted and
  // printed as given, and Matthew 2, which gives no verse here, is no failure: "40 2 0 9" prints
  // the reference Matthew 2:0-9 with status 0.
  const std::vector<std::pair<TArgs, std::string>> cases{
      {{"copy", "Kjv.txt", "1", "1", "2", "2"},
       "\\f1\\cf3 Genesis 1:2 \r\n\\cf1 And the earth was without form, and void;\\i0\\par\r\n"},
      {{"copy", "Kjv.txt", "1", "1", "1", "2"},
       "\\f1\\cf3 Genesis 1:1-2\\par \r\n"
       "\\cf1 In the beginning God created the heaven and the earth.\\i0\\par\r\n"
       "\\cf1 And the earth was without form, and void;\\i0\\par\r\n"},
      {{"copy", "Kjv.txt", "40", "2", "0", "9"}, "\\f1\\cf3 Matthew 2:0-9\\par \r\n"},
  };
  for (const auto& [args, body] : cases) ExpectOutput(args, kTimesPageHeader + body + "}\r\n");
}

// The page on standard output, the status text as the last line of
// standard error.
TEST_P(CliCommandsTest, SearchPrintsTheSearchPage) {
  // The reference is in colour 3 and the verse in colour 1; the words found are set in colour 2
  // (red), after which the text returns to colour 1.
  const std::string genesis = "\\f1\\cf3 Genesis 1:1\\f1\\cf1  ";
  // Each case holds the arguments, the page between frame and closing brace, and the status text
  // without its line break. With --case the capital of "The earth" matches no verse, and the body
  // is then a single space. With "every" the words are marked one by one wherever they stand, so
  // "the" before "heaven" is coloured too. Tobit 1:1 holds "book" and "words" as well, but without
  // a range only Matthew is found. Range 5 without --book takes the first book of the list.
  const std::vector<std::tuple<TArgs, std::string, std::string>> cases{
      {{"search", "Kjv.txt", "beginning"},
       genesis + "In the \\cf2 beginning\\cf1  God created the heaven and the earth.\\i0\\par"
                 "\\par\r\n",
       " 1 verses found"},
      {{"search", "Kjv.txt", "--whole", "--type", "any", "book words"},
       "\\f1\\cf3 Matthew 1:1\\f1\\cf1  The \\cf2 book\\cf1  of the generation of Jesus "
       "Christ,\\i0\\par\\par\r\n",
       " 1 verses found"},
      {{"search", "Kjv.txt", "--type", "phrase", "--case", "The earth"}, " ", " 0 verses found"},
      {{"search", "Kjv.txt", "--range", "1", "--type", "every", "the earth"},
       genesis + "In \\cf2 the\\cf1  beginning God created \\cf2 the\\cf1  heaven and "
                 "\\cf2 the\\cf1  \\cf2 earth\\cf1 .\\i0\\par\\par\r\n"
                 "\\f1\\cf3 Genesis 1:2\\f1\\cf1  And \\cf2 the\\cf1  \\cf2 earth\\cf1  "
                 "was without form, and void;\\i0\\par\\par\r\n",
       " 2 verses found"},
      {{"search", "Kjv.txt", "--range", "5", "book"}, " ", " 0 verses found"},  // Genesis
      {{"search", "Kjv.txt", "--range", "5", "--book", "67", "tobit"},
       "\\f1\\cf3 Tobit 1:1\\f1\\cf1  The book of the words of \\cf2 Tobit\\cf1 ,"
       "\\i0\\par\\par\r\n",
       " 1 verses found"},
      {{"search", "Web_utf8.txt", "--range", "5", "word"},  // the list opens with John
       "\\f1\\cf3 John 1:1\\f1\\cf1  In the beginning was the \\cf2 Word\\cf1 "
       "\\i0\\par\\par\r\n",
       " 1 verses found"},
  };
  for (const auto& [args, body, status] : cases) {
    test::TProgramResult result = Run(args);
    EXPECT_EQ(result.Status, 0) << args.back();
    EXPECT_EQ(result.Out, kTimesPageHeader + body + "}\r\n") << args.back();
    // The status text goes to standard error even on success, so that standard output holds the
    // page and nothing else.
    EXPECT_EQ(result.Err, status + "\n") << args.back();
  }
}

TEST_P(CliCommandsTest, UnknownModules) {
  // The other arguments are valid throughout, so what fails is the search for the module: status
  // 1, not the 2 of a usage error.
  ExpectFailure({"books", "Missing.txt"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"chapter", "Missing.txt", "1", "1"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"compare", "Missing.txt", "1", "1", "1"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"copy", "Missing.txt", "1", "1", "1", "1"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"parallel", "Missing.txt", "1", "1"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"search", "Missing.txt", "word"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"goto", "Missing.txt", "Gen 1:1"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"info", "Missing.txt"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"titles", "Missing.txt"}, 1, "unknown module: Missing.txt");
  ExpectFailure({"info", "KJV.txt"}, 1, "KJV.txt");  // neither the key nor the name on disk
  // The extension belongs to the name and may not be left out.
  ExpectFailure({"info", "Kjv"}, 1, "Kjv");
}

TEST_P(CliCommandsTest, AModuleIsNamedByItsFileNameOrByItsNameOnDisk) {
  // On disk the modules are kjv.txt and rst.txt, while their FileName begins with a capital;
  // either spelling reaches the same module.
  ExpectOutput({"info", "kjv.txt"}, test::SampleInfoKjv());
  ExpectOutput({"titles", "rst.txt"}, test::SampleTitles(true));
}

// kjv.txt and Kjv.txt both have the FileName Kjv.txt: that name gives the
// first of them on the shelf, as the desktop program selects it; each is
// still reached by its name on disk.
TEST_P(CliCommandsTest, ASharedFileNameGivesTheFirstModuleOnTheShelf) {
  // The two names differ only in case, so the test needs a file system that tells them apart; on
  // another one this file would replace kjv.txt.
  home.WriteModule("Kjv.txt", "#name\tA capital\r\n1\t1\t1\tx\r\n");
  const std::vector<std::pair<std::string, std::string>> cases{{"Kjv.txt", "A capital"},
                                                               {"kjv.txt", "King James Version"}};
  for (const auto& [name, shown] : cases) {
    test::TProgramResult result = Run({"info", name});
    EXPECT_EQ(result.Status, 0) << name;
    // Both modules print the same FileName, so only the Name line after it tells which of them was
    // reached.
    EXPECT_NE(result.Out.find("FileName=Kjv.txt\nName=" + shown + "\n"), std::string::npos)
        << name << result.Out;
  }
}

TEST_P(CliCommandsTest, AFolderNamedLikeAModuleIsNoModule) {
  // The folder ends in .txt like a module file, but it can neither be opened by name nor add a row
  // to the list.
  home.MakeFolder("Bibles/folder.txt");
  ExpectFailure({"info", "Folder.txt"}, 1, "Folder.txt");
  ExpectOutput({"list"}, test::SampleList());
}

// Without this the TEST_P bodies would have no values to run with. The lambda gives the runs
// readable names, such as Runners/CliCommandsTest.UsageErrors/Program, where gtest would otherwise
// number them.
INSTANTIATE_TEST_SUITE_P(Runners, CliCommandsTest,
                         ::testing::Values(TRunner::InProcess, TRunner::Program),
                         [](const auto& info) {
                           return info.param == TRunner::Program ? "Program" : "InProcess";
                         });

// These tests set or read globals of the library, UnicodePlatform and Shelf. A separate program
// would have its own copies, so they call RunCli directly and take no runner.
class CliInProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteSampleHome(home); }
  // The flag outlives the fixture, so it is put back for the tests that follow; gtest calls
  // TearDown even after a failed assertion in the test body.
  void TearDown() override { UnicodePlatform = true; }
  test::TTempHome home;
};

TEST_F(CliInProcessTest, CommandsRunWithAUnicodeInterface) {
  UnicodePlatform = false;  // the Charset of units.ini would be read without one
  std::string out, err;
  EXPECT_EQ(cli::RunCli({"info", "Rst.txt"}, out, err), 0);
  // The line breaks on both sides make the whole line match, so neither a longer number nor a key
  // that merely ends in "Charset" would pass.
  EXPECT_NE(out.find("\nCharset=1\n"), std::string::npos) << out;
}

// The shelf must be gone after a command that succeeds and after one that fails. The module
// written between two runs must show in the second, which proves that the folder is read anew and
// nothing is kept from the first.
TEST_F(CliInProcessTest, EachCommandStartsAndEndsTheLibrary) {
  std::string out, err;
  ASSERT_EQ(cli::RunCli({"info", "Kjv.txt"}, out, err), 0);
  EXPECT_EQ(Shelf, nullptr);
  home.WriteModule("added.txt", "#name\tAdded\r\n");
  ASSERT_EQ(cli::RunCli({"list"}, out, err), 0);
  EXPECT_NE(out.find("Added.txt\tAdded"), std::string::npos);
  EXPECT_EQ(cli::RunCli({"info", "Missing.txt"}, out, err), 1);
  EXPECT_EQ(Shelf, nullptr);
}

}  // namespace
}  // namespace solvane

/*
 * Checks the table of English book titles, the parser that lays a titles file over it, and the
 * choice between English and national titles for the current module. ApplyTitlesText is tested on
 * strings alone. The TitlesTest fixture goes the whole way: it writes files, starts the library,
 * makes the module current and calls LoadNationalTitles, which fills the global NationalTitles.
 * TitleToBook then searches whichever table CurrentTitles gives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/Errors.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "support/Child.h"
#include "support/RandomBytes.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using namespace std::string_literals;

const std::string kByteOrderMark = "\xEF\xBB\xBF";
// Byte 26 ends the text for the titles parser; lines behind it are not read.
const std::string kEof(1, '\x1a');

TEST(EnglishTitlesTest, AllEightySixSpelledExactly) {
  const char16_t* expected =
      u"Genesis|Exodus|Leviticus|Numbers|Deuteronomy|Joshua|Judges|Ruth|1 Samuel|2 Samuel|"
      u"1 Kings|2 Kings|1 Chronicles|2 Chronicles|Ezra|Nehemiah|Esther|Job|Psalms|Proverbs|"
      u"Ecclesiastes|Song of Solomon|Isaiah|Jeremiah|Lamentations|Ezekiel|Daniel|Hosea|Joel|"
      u"Amos|Obadiah|Jonah|Micah|Nahum|Habakkuk|Zephaniah|Haggai|Zechariah|Malachi|"
      u"Matthew|Mark|Luke|John|Acts|Romans|1Corinthians|2Corinthians|Galatians|Ephesians|"
      u"Philippians|Colossians|1Thessalonians|2Thessalonians|1Timothy|2Timothy|Titus|Philemon|"
      u"Hebrews|James|1Peter|2Peter|1John|2John|3John|Jude|Revelation|"
      u"Tobit|Judith|Esther-Greek|Wisdom of Solomon|Sirach|Baruch|Epistle of Jeremiah|"
      u"Prayer of Azariah|Susanna|Bel and the Dragon|1 Maccabees|2 Maccabees|3 Maccabees|"
      u"4 Maccabees|1 Esdras|2 Esdras|Prayer of Manasseh|Psalm 151|Psalm of Solomon|Odes|";
  std::u16string joined;
  // The tables are indexed by book number from 1. Joining with a bar after each title makes a
  // missing, swapped or shifted entry show up as a difference.
  for (int book = 1; book <= kBookCount; ++book) joined += EnglishTitles[book] + u"|";
  EXPECT_EQ(joined, expected);
}

TEST(ApplyTitlesTextTest, ReadsBookNumberAndTitle) {
  struct TCase {
    std::string Text;
    int Book;
    std::u16string Title;
  };
  // The number comes from the first two characters, trimmed, so "123" gives book 12 and " 7" gives
  // 7. The title is the trimmed field between the first and second tab. CR ends a line but LF
  // alone does not, so "1\tA\n2\tB\n" is one line whose title is "A\n2". A first byte of 0xEF
  // drops three bytes, whatever the other two are. A title in bad UTF-8 becomes empty and still
  // replaces the English one.
  const std::vector<TCase> cases{
      {kByteOrderMark + "1\t\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5\r\n", 1, u"Бытие"},
      {"123\tThree digits\r\n", 12, u"Three digits"},
      {"5\t\r\n", 5, u""},
      {"5\t  Spaced  \t ignored \tfields\r\n", 5, u"Spaced"},
      {"43\tJohn\r\n43\tIoann\r\n", 43, u"Ioann"},  // the later line wins
      {" 7\tLeading blank\r\n", 7, u"Leading blank"},
      {"1\tA\n2\tB\n", 1, u"A\n2"},  // LF alone ends no line
      {"1\tCR only\r2\tSecond\r", 2, u"Second"},
      {"\xEFxy9\tNo mark, three bytes go\r\n", 9, u"No mark, three bytes go"},
      {"1\tBad \xD0 UTF-8\r\n", 1, u""},
      {"1\t\xF0\x9F\x93\x96 Book\r\n", 1, u"\xD83D\xDCD6 Book"},
      {"86\tLast\r\n", 86, u"Last"},
      {"2\tFirst\r\n" + kEof + "3\tAfter the end\r\n", 3, u"Leviticus"},
  };
  for (const TCase& c : cases) {
    // A fresh copy for each case keeps one text from affecting the next, and lets an untouched
    // entry show its English title.
    TTitleTable titles = EnglishTitles;
    ApplyTitlesText(c.Text, titles);
    EXPECT_EQ(titles[c.Book], c.Title) << c.Text;
  }
}

TEST(ApplyTitlesTextTest, SkipsLinesThatDoNotFit) {
  TTitleTable titles = EnglishTitles;
  // Numbers outside 1 to 86 and lines without a tab leave the table alone, so books 7 and 4 keep
  // their English titles. Letters and # give no number and are skipped like 0.
  ApplyTitlesText(
      "0\tZero\r\n87\tEighty-seven\r\n7\r\nx\tLetters\r\n#\tHash\r\n\xEF\xBB\xBF\r\n\r\n"
      "-1\tMinus\r\n4 No tab\r\n",
      titles);
  EXPECT_EQ(titles, EnglishTitles);
}

class TitlesTest : public test::TLibraryTest {
 protected:
  // One module with national titles named by `lang`.
  RBible& StartWith(const std::string& lang, bool defaultTitles = false) {
    // The files must be in place before LibraryStartup. DefaultTitles is 0 unless asked otherwise,
    // because the national table is used only then.
    home.WriteModule("kjv.txt", "#name\tKJV\r\n1\t1\t1\tx\r\n");
    home.WriteUnitsIni("[Kjv.txt]\r\nDefaultTitles=" + std::string(defaultTitles ? "1" : "0") +
                       "\r\nTitlesLang=" + lang + "\r\n");
    LibraryStartup();
    return test::MakeCurrent("Kjv.txt");
  }
};

TEST_F(TitlesTest, NationalTitlesAreEmptyUntilTheFirstLoad) {
  StartWith("ru");
  for (int book = 1; book <= kBookCount; ++book) EXPECT_EQ(NationalTitles[book], u"");
}

TEST_F(TitlesTest, LoadsTheTitlesFileOfTheModule) {
  home.WriteTitles("ru.txt", "1\t\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5\r\n40\tMatfei\r\n");
  StartWith("ru");
  EXPECT_EQ(TitlesFilePath(), home.Path() + "Titles/ru.txt");
  LoadNationalTitles();
  EXPECT_EQ(NationalTitles[1], u"Бытие");
  EXPECT_EQ(NationalTitles[40], u"Matfei");
  // The file is laid over the English titles, so a book it does not name keeps its English one.
  // Lookup sees only the resulting table: Genesis was replaced and is no longer found, Exodus
  // still is.
  EXPECT_EQ(NationalTitles[2], u"Exodus");
  EXPECT_EQ(&CurrentTitles(), &NationalTitles);
  EXPECT_EQ(TitleToBook(u"Бытие"), 1);
  EXPECT_EQ(TitleToBook(u"Genesis"), 0);
  EXPECT_EQ(TitleToBook(u"Exodus"), 2);
}

TEST_F(TitlesTest, DefaultTitlesUseEnglishEvenWithAFile) {
  home.WriteTitles("ru.txt", "1\tNational\r\n");
  StartWith("ru", true);
  LoadNationalTitles();
  EXPECT_EQ(&CurrentTitles(), &EnglishTitles);
  // With default titles the file is not applied at all; the national table is just a copy of the
  // English one.
  EXPECT_EQ(NationalTitles, EnglishTitles);
  EXPECT_EQ(TitleToBook(u"Genesis"), 1);
  EXPECT_EQ(TitleToBook(u"National"), 0);
}

TEST_F(TitlesTest, AMissingFileOrAnEmptyLanguageKeepsEnglish) {
  for (const std::string& lang : {"missing"s, ""s}) {
    StartWith(lang);
    // A leftover title shows that loading rebuilds the whole table, even when there is no file to
    // read.
    NationalTitles[1] = u"stale";
    LoadNationalTitles();
    EXPECT_EQ(NationalTitles, EnglishTitles) << lang;
    LibraryRelease();
  }
}

// A file named only ".txt" is not the file of an empty language.
TEST_F(TitlesTest, AnEmptyLanguageReadsNoFileEvenANamelessOne) {
  home.WriteTitles(".txt", "1\tNameless\r\n");
  StartWith("");
  LoadNationalTitles();
  EXPECT_EQ(NationalTitles, EnglishTitles);
}

TEST_F(TitlesTest, FindsTheFileWhateverTheCaseOfItsName) {
  home.WriteTitles("russian.txt", "1\tFound\r\n");
  StartWith("Russian");
  // The path carries the spelling found on disk, not the one in the setting.
  EXPECT_EQ(TitlesFilePath(), home.Path() + "Titles/russian.txt");
  LoadNationalTitles();
  EXPECT_EQ(NationalTitles[1], u"Found");
}

TEST_F(TitlesTest, FindsAnUpperCaseExtension) {
  home.WriteTitles("RU.TXT", "1\tUpper\r\n");
  StartWith("ru");
  LoadNationalTitles();
  EXPECT_EQ(NationalTitles[1], u"Upper");
}

TEST_F(TitlesTest, ThePathWithoutAFileIsNamedAfterTheLanguage) {
  StartWith("Greek");
  EXPECT_EQ(TitlesFilePath(), home.Path() + "Titles/Greek.txt");
}

TEST_F(TitlesTest, AnExactNameWinsOverOneInAnotherCase) {
  // Both files can exist side by side only where file names are case-sensitive.
  home.WriteTitles("RU.txt", "1\tUpper\r\n");
  home.WriteTitles("ru.txt", "1\tExact\r\n");
  StartWith("ru");
  LoadNationalTitles();
  EXPECT_EQ(NationalTitles[1], u"Exact");
}

TEST_F(TitlesTest, ALanguageThatLeadsOutOfTitlesReadsNoFile) {
  // These files really exist, so a language that got through would change a title and fail the
  // test. Separators of both kinds are refused, even for a file below Titles, and so is a name
  // with two dots in a row such as a..b. The refusal shows as an empty path, and the load then
  // gives plain English.
  home.Write("outside.txt", "1\tOutside\r\n");
  home.Write("Titles/sub/inner.txt", "1\tInner\r\n");
  home.WriteTitles("a..b.txt", "1\tDots\r\n");
  for (const std::string& lang :
       {"../outside"s, "sub/inner"s, "..\\outside"s, "a..b"s, home.Path() + "outside", ".."s}) {
    StartWith(lang);
    EXPECT_EQ(TitlesFilePath(), "") << lang;
    LoadNationalTitles();
    EXPECT_EQ(NationalTitles, EnglishTitles) << lang;
    LibraryRelease();
  }
}

TEST_F(TitlesTest, AMissingTitlesFolderKeepsEnglish) {
  std::filesystem::remove_all(home.Path() + "Titles");
  StartWith("ru");
  LoadNationalTitles();
  EXPECT_EQ(NationalTitles, EnglishTitles);
}

TEST_F(TitlesTest, WellFormedLinesAfterRandomBytesStillCount) {
  std::string bytes = test::RandomBytes(1 << 17, 99);
  // Byte 26 would end the text early and hide the good lines appended below.
  std::replace(bytes.begin(), bytes.end(), '\x1a', ' ');  // keep the end of the file away
  // The leading line end closes whatever unfinished line the random bytes leave. The good lines
  // come last, and a later line wins, so they override random hits on books 1 to 40. Higher books
  // may have been changed by chance and are not checked.
  for (int book = 1; book <= 40; ++book) bytes += "\r\n" + std::to_string(book) + "\t\xD0\x96\r\n";
  home.WriteTitles("ru.txt", bytes);
  StartWith("ru");
  LoadNationalTitles();
  for (int book = 1; book <= 40; ++book) EXPECT_EQ(NationalTitles[book], u"\x0416") << book;
}

TEST_F(TitlesTest, AFolderNamedLikeATitlesFileIsNoFile) {
  // A folder matching the name must count as a missing file, not as a read error.
  home.MakeFolder("Titles/ru.txt");
  StartWith("ru");
  EXPECT_NO_THROW(LoadNationalTitles());
  EXPECT_EQ(NationalTitles, EnglishTitles);
}

TEST_F(TitlesTest, AnUnreadableFileIsAnInputOutputError) {
  std::string path = home.WriteTitles("ru.txt", "1\tNational\r\n");
  // Permission bits do not stop root, so the load runs in an unprivileged child. The child has its
  // own memory, which is why the error text and the title come back as one string. Genesis in it
  // shows that the table was already set to English when reading failed.
  chmod(path.c_str(), 0);
  StartWith("ru");
  test::TChildResult child = test::RunUnprivileged([] {
    try {
      LoadNationalTitles();
    } catch (const EInOutError& error) {
      return std::string(error.what()) + "|" + EncodeUtf8(NationalTitles[1]);
    }
    return std::string("no error");
  });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "I/O error reading " + path + "|Genesis");
}

TEST_F(TitlesTest, TitleToBookGivesTheHigherOfTwoEqualTitles) {
  // Book 10 stands before book 3 in the file, so the answer 10 follows the book number and not the
  // order of lines.
  home.WriteTitles("ru.txt", "10\tSame\r\n3\tSame\r\n");
  StartWith("ru");
  LoadNationalTitles();
  EXPECT_EQ(TitleToBook(u"Same"), 10);
  EXPECT_EQ(TitleToBook(u"same"), 0);
  EXPECT_EQ(TitleToBook(u""), 0);
  EXPECT_EQ(TitleToBook(u"Odes"), 86);
}

TEST_F(TitlesTest, TitleToBookComparesAllBooksOfTheEnglishTable) {
  StartWith("", true);
  // This holds only while the 86 English titles differ from each other, since the higher of two
  // equal titles would win.
  for (int book = 1; book <= kBookCount; ++book) EXPECT_EQ(TitleToBook(EnglishTitles[book]), book);
  EXPECT_EQ(TitleToBook(u"genesis"), 0);
  EXPECT_EQ(TitleToBook(u"Genesis "), 0);
}

}  // namespace
}  // namespace solvane

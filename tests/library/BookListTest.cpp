// The book list of the Bible view: which books, in which order, and the
// place the list opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/ActiveVerse.h"
#include "library/ModuleChange.h"
#include "library/Titles.h"
#include "library/pages/BookList.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;

// One verse line in each of `books`.
std::string ModuleWithBooks(const std::vector<int>& books) {
  std::string text = "#name\tM\r\n";
  // Lines keep the order of `books`, so {2, 67, 86, 1} puts book 1 last in the file and shows that
  // the book list does its own sorting.
  for (int book : books) text += std::to_string(book) + "\t1\t1\tv\r\n";
  return text;
}

std::vector<std::u16string> English(const std::vector<int>& books) {
  std::vector<std::u16string> titles;
  // The title table is indexed by the book number itself, with no offset.
  for (int book : books) titles.push_back(EnglishTitles[static_cast<size_t>(book)]);
  return titles;
}

class BookListTest : public TLibraryTest {
 protected:
  // The module is written before LibraryStartup so that startup can find it; the file m.txt is
  // then looked up as M.txt.
  void Start(const std::vector<int>& books) {
    home.WriteModule("m.txt", ModuleWithBooks(books));
    LibraryStartup();
    MakeModuleCurrent(test::ModuleIndex("M.txt"));
  }
};

// Books 67, 70 and 86 pass the OldOnly filter, and with All they stand ahead of the new testament:
// {1, 40, 70} lists as 1, 70, 40.
TEST_F(BookListTest, FiltersAndOrdersTheRanges) {
  struct Case {
    std::vector<int> books;
    TTestament filter;
    std::vector<int> listed;
  } cases[] = {
      {{40, 66}, TTestament::NewOnly, {40, 66}},
      {{2, 67, 86, 1}, TTestament::OldOnly, {1, 2, 67, 86}},
      {{1, 40, 70}, TTestament::All, {1, 70, 40}},
      {{1, 40, 70}, TTestament::OldOnly, {1, 70}},
      {{1, 40, 70}, TTestament::NewOnly, {40}},
      {{67}, TTestament::All, {67}},
  };
  for (const Case& c : cases) {
    Start(c.books);
    RBookList list = ComputeBookList(c.filter);
    EXPECT_EQ(list.Titles, English(c.listed)) << c.listed.front();
    EXPECT_EQ(list.FirstBook, c.listed.front());
    // The next pass rewrites m.txt and starts the library again, so this pass has to release it
    // first.
    LibraryRelease();
  }
}

// Book 67 does not count as old testament by itself: alone it gives All, while next to book 1 the
// result is OldOnly.
TEST_F(BookListTest, CheckedTestamentFollowsTheModule) {
  struct Case {
    std::vector<int> books;
    TTestament checked;
  } cases[] = {
      {{40}, TTestament::NewOnly},
      {{1, 67}, TTestament::OldOnly},
      {{1, 40}, TTestament::All},
      {{67}, TTestament::All},  // no button checked filters nothing out
  };
  for (const Case& c : cases) {
    Start(c.books);
    EXPECT_EQ(CheckedTestament(CurrentBibleRecord()), c.checked) << c.books.front();
    LibraryRelease();
  }
}

TEST_F(BookListTest, AnEmptyListOpensBookOne) {
  Start({40});
  RBookList list = ComputeBookList(TTestament::OldOnly);
  EXPECT_TRUE(list.Titles.empty());
  // No expected value is 9, so a field that OpenBookList left untouched would fail the checks
  // below.
  ActiveVerse = {9, 9, 9};
  OpenBookList(list);
  EXPECT_EQ(ActiveVerse.Book, 1);
  EXPECT_EQ(ActiveVerse.Chapter, 1);
  EXPECT_EQ(ActiveVerse.Verse, 1);
}

TEST_F(BookListTest, OpensTheFirstListedBook) {
  Start({1, 40});
  ActiveVerse = {9, 9, 9};
  OpenBookList(ComputeBookList(TTestament::NewOnly));
  EXPECT_EQ(ActiveVerse.Book, 40);
  EXPECT_EQ(ActiveVerse.Chapter, 1);
  EXPECT_EQ(ActiveVerse.Verse, 1);
}

// With a shared title the text no longer identifies the book: TitleToBook gives 2 even for the
// title in the first row.
TEST_F(BookListTest, TwoBooksWithOneNationalTitleAreBothListed) {
  home.WriteUnitsIni("[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\n");
  home.WriteTitles("xx.txt", "1\tSame\r\n2\tSame\r\n");
  Start({1, 2});
  RBookList list = ComputeBookList(TTestament::OldOnly);
  EXPECT_EQ(list.Titles, (std::vector<std::u16string>{u"Same", u"Same"}));
  EXPECT_EQ(TitleToBook(list.Titles[0]), 2);
}

}  // namespace
}  // namespace solvane

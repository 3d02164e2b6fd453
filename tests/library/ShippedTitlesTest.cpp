// The titles files the program ships, read back as a module with national
// titles reads them: every line of the file gives its book the line's
// title, the 66 books of the Bible all have one, and no two books share one
// (the book list would open the wrong book of the two).

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "library/Titles.h"
#include "library/Utf8.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

constexpr int kBibleBooks = 66;

class ShippedTitlesTest : public test::TLibraryTest,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  // The shipped file's text, also put into the home as the titles of the
  // one module, which is current.
  std::string LoadShipped() {
    std::string text = test::ReadWholeFile(SOLVANE_SHIPPED_TITLES + GetParam() + ".txt");
    home.WriteTitles(GetParam() + ".txt", text);
    home.WriteModule("kjv.txt", "#name\tKJV\r\n1\t1\t1\tx\r\n");
    home.WriteUnitsIni("[Kjv.txt]\r\nDefaultTitles=0\r\nTitlesLang=" + GetParam() + "\r\n");
    LibraryStartup();
    test::MakeCurrent("Kjv.txt");
    LoadNationalTitles();
    return text;
  }
};

TEST_P(ShippedTitlesTest, EveryLineIsABookAndItsTitleInUtf8WithCrLf) {
  std::istringstream lines(LoadShipped());
  std::string line;
  while (std::getline(lines, line)) {
    ASSERT_TRUE(line.ends_with('\r')) << line;
    size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    int book = std::stoi(line.substr(0, tab));
    ASSERT_TRUE(book >= 1 && book <= kBookCount) << line;
    std::u16string title = DecodeUtf8(line.substr(tab + 1, line.size() - tab - 2));
    EXPECT_FALSE(title.empty()) << line;
    EXPECT_EQ(NationalTitles[book], title) << line;
  }
}

TEST_P(ShippedTitlesTest, TheBibleBooksHaveTitlesAndNoTwoBooksShareOne) {
  LoadShipped();
  std::set<std::u16string> distinct;
  for (int book = 1; book <= kBookCount; ++book) {
    EXPECT_TRUE(book > kBibleBooks || !NationalTitles[book].empty()) << book;
    EXPECT_TRUE(distinct.insert(NationalTitles[book]).second) << book;
    EXPECT_EQ(TitleToBook(NationalTitles[book]), book);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTitlesTest, ::testing::Values("Russian", "Spanish"));

}  // namespace
}  // namespace solvane

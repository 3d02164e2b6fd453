// The Search page: the verses of the current module that match a query,
// the count, the status text and the progress a window is told of.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "library/BibleText.h"
#include "library/Language.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "library/search/SearchPage.h"
#include "library/search/SearchText.h"
#include "library/search/VerseMarking.h"
#include "support/ExpectedRtf.h"
#include "support/LibraryStart.h"
#include "support/TempHome.h"

namespace solvane {

// Found by the test's messages in the namespace of the type.
void PrintTo(const TEntryStart& start, std::ostream* os) {
  *os << "{" << start.Paragraph << ", " << EncodeUtf8(start.Reference) << "}";
}

namespace {

const std::string kHeader = std::string(test::kExpectedFontTableStart) +
                            "{\\f1 \\fcharset1 Arial;}\r\n" + test::kExpectedColourTable +
                            "\\f1\\cf1\\fs24\\ql\r\n";
const std::string kClose = "}\r\n";

// One verse holding "word" in each book at the edges of the ranges.
const std::vector<int> kRangeEdgeBooks{1, 39, 40, 43, 44, 45, 65, 66, 67, 86};

class SearchPageTest : public test::TLibraryTest {
 protected:
  // Makes the module current with the text lines after its header.
  void UseModule(const std::string& lines) {
    home.WriteModule("m.txt", "#name\tM\r\n" + lines);
    test::StartLibraryWith("M.txt");
  }

  static TSearchOptions Options(int range = 0, uint8_t currentBook = 1) {
    TSearchOptions options;
    options.Range = range;
    options.CurrentBook = currentBook;
    return options;
  }
};

// The book of each reference of the page, in page order.
std::vector<int> BooksFound(const std::string& document) {
  std::vector<int> books;
  const std::string start = "\\f1\\cf3 ";
  for (size_t at = document.find(start); at != std::string::npos;
       at = document.find(start, at + 1)) {
    size_t from = at + start.size();
    size_t space = document.find(' ', document.find(':', from));
    std::string reference = document.substr(from, document.rfind(' ', space - 1) - from);
    books.push_back(TitleToBook(DecodeUtf8(reference)));
  }
  return books;
}

std::string VerseLines(const std::vector<int>& books, const std::string& text) {
  std::string lines;
  for (int book : books) lines += std::to_string(book) + "\t1\t1\t" + text + "\r\n";
  return lines;
}

TEST_F(SearchPageTest, TheEntryOfGenesisOneOne) {
  UseModule("1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n");
  TSearchPage page = BuildSearchPage(u"beginning", Options());
  EXPECT_EQ(page.Document, kHeader +
                               "\\f1\\cf3 Genesis 1:1\\f1\\cf1  In the \\cf2 beginning\\cf1  God "
                               "created the heaven and the earth.\\i0\\par\\par\r\n" +
                               kClose);
  EXPECT_EQ(page.Count, 1);
  EXPECT_EQ(page.StatusText, " 1 verses found");
}

TEST_F(SearchPageTest, EntriesAreConvertedAndKeepTheFieldsAsWritten) {
  UseModule(
      "2\t 01 \t2a\t[Жж] x<br>y--z\r\n"
      "2\t1\t3\tno match\r\n");
  TSearchPage page = BuildSearchPage(u"жЖ X", Options());
  EXPECT_EQ(page.Document, kHeader +
                               "\\f1\\cf3 Exodus 01:2a\\f1\\cf1  \\cf4\\i \\cf2 \\u1046?\\u1078?"
                               "\\cf1 \\cf1\\i0  \\cf2 x\\cf1 \\par y-z\\i0\\par\\par\r\n" +
                               kClose);
}

// An entry takes a paragraph and the empty one after it, and more where
// its title, its fields or its text break it.
TEST_F(SearchPageTest, WhereEachEntryStartsAndTheReferenceItShows) {
  home.WriteTitles("xx.txt", "1\tGen<br>esis\r\n2\tExodus\r\n");
  home.WriteUnitsIni("[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\n");
  UseModule(
      "1\t1\t1\tword\r\n"
      "2\t 01 \t2a\tword\\par \\u8233?x\r\n"
      "2\t256\tx\tword\r\n"
      "2\t1\t3\tno match\r\n");
  TSearchPage page = BuildSearchPage(u"word", Options());
  EXPECT_EQ(page.Entries,
            (std::vector<TEntryStart>{
                {0, u"Gen<br>esis 1:1"}, {3, u"Exodus 01:2a"}, {7, u"Exodus 256:x"}}));
  EXPECT_TRUE(BuildSearchPage(u"nothing", Options()).Entries.empty());
}

// Characters that begin a block of the view break an entry as written in
// the module too, not only as \u; the entries between them take their two.
TEST_F(SearchPageTest, EntriesAfterBlockCharactersWrittenAsThemselves) {
  UseModule(
      "1\t1\t1\tword\xE2\x80\xA9x\r\n"
      "1\t1\t2\tword\r\n"
      "1\t\xEF\xB7\x90\t3\tword\r\n"
      "1\t1\t4\tword\r\n");
  EXPECT_EQ(BuildSearchPage(u"word", Options()).Entries,
            (std::vector<TEntryStart>{{0, u"Genesis 1:1"},
                                      {3, u"Genesis 1:2"},
                                      {5, u"Genesis \xFDD0:3"},
                                      {8, u"Genesis 1:4"}}));
}

// A brace of a verse stays in its entry: the next entry is still on the
// page, as the count says.
TEST_F(SearchPageTest, BracesOfAVerseStayInItsEntry) {
  UseModule("1\t1\t1\tword}\r\n1\t1\t2\t{word\r\n");
  TSearchPage page = BuildSearchPage(u"word", Options());
  EXPECT_EQ(page.Document,
            kHeader +
                "\\f1\\cf3 Genesis 1:1\\f1\\cf1  \\cf2 word\\cf1 \\}\\i0\\par\\par\r\n"
                "\\f1\\cf3 Genesis 1:2\\f1\\cf1  \\{\\cf2 word\\cf1 \\i0\\par\\par\r\n" +
                kClose);
  EXPECT_EQ(page.Count, 2);
}

// The title is text, as the book list shows it; the fields keep their own
// braces to themselves.
TEST_F(SearchPageTest, TheReferenceHoldsItsOwnBraces) {
  home.WriteTitles("xx.txt", "1\t{\\b Gen}\r\n");
  home.WriteUnitsIni("[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\n");
  UseModule("1\t1}\t{2\tword\r\n");
  EXPECT_EQ(BuildSearchPage(u"word", Options()).Document,
            kHeader +
                "\\f1\\cf3 \\{\\\\b Gen\\} 1\\}:\\{2\\f1\\cf1  \\cf2 word\\cf1 \\i0\\par\\par\r\n" +
                kClose);
}

// A control word of the verse is markup: the red is on the text after it.
TEST_F(SearchPageTest, APhraseThatStartsInAControlWordMarksTheTextAfterIt) {
  UseModule("2\t6\t3\tby my name \\nd JEHOVAH was I not\r\n");
  TSearchOptions options = Options();
  options.Kind = TSearchKind::Phrase;
  TSearchPage page = BuildSearchPage(u"nd JEHOVAH", options);
  EXPECT_EQ(page.Document, kHeader +
                               "\\f1\\cf3 Exodus 6:3\\f1\\cf1  by my name \\nd \\cf2 JEHOVAH\\cf1  "
                               "was I not\\i0\\par\\par\r\n" +
                               kClose);
  EXPECT_EQ(page.Count, 1);
}

TEST_F(SearchPageTest, AQueryWithVerseMarkupFindsTheVersesThatHoldIt) {
  UseModule("1\t1\t1\tit [was] good\r\n1\t1\t2\tit was good\r\n");
  TSearchPage page = BuildSearchPage(u"[was]", Options());
  EXPECT_EQ(page.Document,
            kHeader +
                "\\f1\\cf3 Genesis 1:1\\f1\\cf1  it \\cf4\\i \\cf2 was\\cf1 \\cf1\\i0  "
                "good\\i0\\par\\par\r\n" +
                kClose);
  EXPECT_EQ(page.Count, 1);
}

TEST_F(SearchPageTest, NoMatchGivesOneSpaceAndTheCountZero) {
  UseModule("1\t1\t1\tword\r\n");
  TSearchPage page = BuildSearchPage(u"absent", Options());
  EXPECT_EQ(page.Document, kHeader + " " + kClose);
  EXPECT_EQ(page.Count, 0);
  EXPECT_EQ(page.StatusText, " 0 verses found");
  LangRussian = true;
  EXPECT_EQ(BuildSearchPage(u"absent", Options()).StatusText, " 0 найдено стихов");
  LangRussian = false;
}

TEST_F(SearchPageTest, EachRangeSearchesItsBooks) {
  UseModule(VerseLines(kRangeEdgeBooks, "word"));
  struct Case {
    int range;
    uint8_t current;
    std::vector<int> books;
  } cases[] = {
      {0, 1, {1, 39, 40, 43, 44, 45, 65, 66}},
      {1, 1, {1, 39}},
      {2, 1, {40, 43, 44, 45, 65, 66}},
      {3, 1, {40, 43}},
      {4, 1, {45, 65}},
      {5, 67, {67}},
      {5, 86, {86}},
      {5, 44, {44}},
      {5, 2, {}},
      {5, 0, {}},
      {5, 200, {}},
  };
  for (const Case& c : cases) {
    TSearchPage page = BuildSearchPage(u"word", Options(c.range, c.current));
    EXPECT_EQ(BooksFound(page.Document), c.books) << c.range << " " << int{c.current};
    EXPECT_EQ(page.Count, static_cast<int>(c.books.size()));
  }
}

TEST_F(SearchPageTest, AModuleWithoutTheRangesBooksFindsNothing) {
  UseModule(VerseLines({40, 41}, "word"));
  TSearchPage page = BuildSearchPage(u"word", Options(1));
  EXPECT_EQ(page.Document, kHeader + " " + kClose);
  EXPECT_EQ(page.StatusText, " 0 verses found");
}

TEST_F(SearchPageTest, AtMostAThousandVerses) {
  std::string lines;
  for (int verse = 1; verse <= 1001; ++verse)
    lines += "1\t1\t" + std::to_string(verse) + "\tword\r\n";
  UseModule(lines);
  TSearchPage page = BuildSearchPage(u"word", Options());
  EXPECT_EQ(page.Count, 1000);
  EXPECT_EQ(page.StatusText, " 1000 verses found");
  EXPECT_NE(page.Document.find("Genesis 1:1000\\f1"), std::string::npos);
  EXPECT_EQ(page.Document.find("Genesis 1:1001\\f1"), std::string::npos);
}

// Every tenth verse and every book of the range are told; the count of ten
// goes on from one book into the next.
TEST_F(SearchPageTest, ProgressAfterEveryTenVersesAndEachBook) {
  std::string lines;
  for (int verse = 1; verse <= 12; ++verse) lines += "1\t1\t" + std::to_string(verse) + "\tw\r\n";
  for (int verse = 1; verse <= 8; ++verse) lines += "2\t1\t" + std::to_string(verse) + "\tw\r\n";
  UseModule(lines);
  std::vector<int> told;
  BuildSearchPage(u"w", Options(1), [&](int count) { told.push_back(count); });
  std::vector<int> expected{10, 12, 20, 20};
  expected.resize(2 + 39, 20);
  EXPECT_EQ(told, expected);
}

TEST_F(SearchPageTest, LinesWithoutTheTextFieldsAreSkipped) {
  UseModule(
      "1\t1\t1\r\n"
      "1\t1\t2\tword\r\n"
      "1\t1\tword\r\n"
      "1\t1\t3\t\tword\r\n");  // the text column stays 3
  EXPECT_EQ(BooksFound(BuildSearchPage(u"word", Options()).Document), std::vector<int>{1});
}

TEST_F(SearchPageTest, CaseSensitiveSearchesFindOnlyTheirCase) {
  UseModule("1\t1\t1\tthe LORD\r\n1\t1\t2\tthe Lord\r\n");
  TSearchOptions options = Options();
  EXPECT_EQ(BuildSearchPage(u"lord", options).Count, 2);
  options.CaseSensitive = true;
  EXPECT_EQ(BuildSearchPage(u"lord", options).Count, 0);
  EXPECT_EQ(BuildSearchPage(u"Lord", options).Count, 1);
  options.CaseSensitive = false;
  EXPECT_EQ(BuildSearchPage(u"LORD", options).Count, 2);
}

TEST_F(SearchPageTest, SearchTypesAndWholeWords) {
  UseModule(
      "1\t1\t1\tin  the beginning\r\n"
      "1\t1\t2\tin the beginnings\r\n"
      "1\t1\t3\tthe end\r\n");
  struct Case {
    TSearchKind kind;
    bool whole;
    std::string query;
    int count;
  } cases[] = {
      {TSearchKind::Phrase, false, "in the beginning", 1},
      {TSearchKind::Phrase, true, "in the beginning", 0},
      {TSearchKind::EveryWord, false, "in the beginning", 2},
      {TSearchKind::EveryWord, true, "in the beginning", 1},
      {TSearchKind::AnyWord, false, "beginning end", 3},
      {TSearchKind::AnyWord, true, "beginnings end", 2},
  };
  for (const Case& c : cases) {
    TSearchOptions options = Options();
    options.Kind = c.kind;
    options.WholeWords = c.whole;
    EXPECT_EQ(BuildSearchPage(DecodeUtf8(c.query), options).Count, c.count) << c.query;
  }
}

// A backslash or brace that a module's text shows is written as its RTF
// escape; the words beside it are found and marked as any others.
TEST_F(SearchPageTest, WordsBesideEscapedSymbolsAreFound) {
  UseModule("1\t1\t1\tby my name \\\\ JEHOVAH \\{was\\}\r\n");
  TSearchOptions options = Options();
  options.WholeWords = true;
  TSearchPage page = BuildSearchPage(u"name JEHOVAH", options);
  EXPECT_EQ(page.Count, 1);
  EXPECT_NE(page.Document.find("\\cf2 name\\cf1  \\\\ \\cf2 JEHOVAH\\cf1  \\{was\\}"),
            std::string::npos)
      << page.Document;
}

// The verse texts searched are those the module holds at the search, also
// when its lines were filed anew since the last search, in the same number.
TEST_F(SearchPageTest, ASearchReadsTheLinesAsTheyAreNow) {
  UseModule("1\t1\t1\told\r\n40\t1\t1\tx\r\n");
  EXPECT_EQ(BuildSearchPage(u"old", Options()).Count, 1);
  static const std::string reloaded = "1\t1\t1\tnew\r\n40\t1\t1\tx\r\n";
  FileVerseLines(reloaded, CurrentBibleRecord());
  EXPECT_EQ(BuildSearchPage(u"old", Options()).Count, 0);
  EXPECT_EQ(BuildSearchPage(u"new", Options()).Count, 1);
  CurrentBibleRecord().TextColumn = 2;
  EXPECT_EQ(BuildSearchPage(u"1", Options()).Count, 2);
}

// The references of the page, "book chapter:verse", in page order.
std::vector<std::string> ReferencesFound(const std::string& document) {
  std::vector<std::string> references;
  const std::string start = "\\f1\\cf3 ";
  for (size_t at = document.find(start); at != std::string::npos;
       at = document.find(start, at + 1)) {
    size_t from = at + start.size();
    references.push_back(document.substr(from, document.find("\\f1\\cf1", from) - from));
  }
  return references;
}

// Every verse tested on its own, as the page would test it without the
// scan that picks the verses worth testing.
std::vector<std::string> ReferencesOfEveryMatchingVerse(const std::vector<std::string>& verses,
                                                        std::u16string_view query,
                                                        const TSearchOptions& options) {
  std::vector<std::string> references;
  for (size_t i = 0; i < verses.size(); ++i) {
    std::u16string text = DecodeUtf8(verses[i]);
    std::u16string folded = FoldCase(text, options.CaseSensitive);
    TVerseMarking marking(text, folded, options.WholeWords);
    if (TestVerse(QueryWords(query, options.Kind, options.CaseSensitive), options.Kind, marking))
      references.push_back("Genesis 1:" + std::to_string(i + 1));
  }
  return references;
}

// Short verses of a few words, some of them written in capitals, so that
// queries find some verses and miss others in every way.
TEST_F(SearchPageTest, TheVersesFoundAreThoseThatMatchWhenEachIsTested) {
  const char* const kWords[] = {"ab", "Ab", "ABBA", "ba", "b", "[ab]", "<i>ba</i>", "a-b", "ëb"};
  std::minstd_rand random(11);
  std::vector<std::string> verses;
  std::string lines;
  for (int verse = 1; verse <= 300; ++verse) {
    std::string text;
    for (size_t n = 1 + random() % 4; n > 0; --n)
      text += std::string(kWords[random() % std::size(kWords)]) + (random() % 3 ? " " : "");
    verses.push_back(text);
    lines += "1\t1\t" + std::to_string(verse) + "\t" + text + "\r\n";
  }
  UseModule(lines);
  for (std::u16string_view query :
       {u"ab", u"ab ba", u"b ab", u"ABBA b", u"a-b ëB", u"Ab ba", u"[ab]", u"i>ba ab]"}) {
    for (TSearchKind kind : {TSearchKind::AnyWord, TSearchKind::EveryWord, TSearchKind::Phrase}) {
      for (int flags = 0; flags < 4; ++flags) {
        TSearchOptions options = Options();
        options.Kind = kind;
        options.CaseSensitive = flags & 1;
        options.WholeWords = flags & 2;
        EXPECT_EQ(ReferencesFound(BuildSearchPage(query, options).Document),
                  ReferencesOfEveryMatchingVerse(verses, query, options))
            << EncodeUtf8(query) << " kind " << static_cast<int>(kind) << " flags " << flags;
      }
    }
  }
}

}  // namespace
}  // namespace solvane

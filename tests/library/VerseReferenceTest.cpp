// Reading back a reference of the Search page: which book, chapter and verse
// it names, with the English titles and with national ones.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "library/ModuleChange.h"
#include "library/VerseReference.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;

std::array<int, 3> Parsed(std::u16string_view text) {
  RActiveVerse place = ParseReference(text);
  return {place.Book, place.Chapter, place.Verse};
}

class VerseReferenceTest : public TLibraryTest {
 protected:
  void Start(const std::string& unitsIni = "") {
    home.WriteModule("m.txt", "#name\tM\r\n1\t1\t1\tv\r\n");
    if (!unitsIni.empty()) home.WriteUnitsIni(unitsIni);
    LibraryStartup();
    MakeModuleCurrent(test::ModuleIndex("M.txt"));
  }
};

TEST_F(VerseReferenceTest, ReadsTheReferencesTheSearchPageWrites) {
  Start();
  const struct {
    std::u16string_view Text;
    std::array<int, 3> Place;
  } cases[] = {
      {u"Genesis 1:1", {1, 1, 1}},
      {u"Psalms 119:176", {19, 119, 176}},
      {u"  Revelation 22:21 \t", {66, 22, 21}},
      {u"Song of Solomon 2:3", {22, 2, 3}},
      // "Esther" begins the title, but a hyphen, not the space, follows it.
      {u"Esther-Greek 1:1", {69, 1, 1}},
      {u"Esther 10:3", {17, 10, 3}},
      {u"1John 005:0012", {62, 5, 12}},
      {u"Genesis 1:12a", {1, 1, 0}},
      {u"Genesis 300:1", {1, 44, 1}},  // kept in a byte
      {u"Genesis 7 : x", {1, 7, 0}},
      {u"Genesis 1", {0, 0, 0}},  // no colon: not a reference
      {u"Exodus:  Genesis 9", {0, 0, 0}},
      {u"Genesis1:1", {0, 0, 0}},
      {u"Unknown 1:1", {0, 0, 0}},
      {u"", {0, 0, 0}},
  };
  for (const auto& row : cases)
    EXPECT_EQ(Parsed(row.Text), row.Place) << std::string(row.Text.begin(), row.Text.end());
}

TEST_F(VerseReferenceTest, NationalTitlesAreRead) {
  home.WriteTitles("xx.txt",
                   "1\tTwin\r\n2\tTwin\r\n3\tA:B\r\n"
                   "40\t\xD0\x9C\xD0\xB0\xD1\x82\xD1\x84\xD0\xB5\xD0\xB9\r\n");
  Start("[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\n");
  // The first book of a title shared takes the reference: the later one is
  // compared with what follows the title, "3:4".
  EXPECT_EQ(Parsed(u"Twin 3:4"), (std::array<int, 3>{1, 3, 4}));
  EXPECT_EQ(Parsed(u"Матфей 5:9"), (std::array<int, 3>{40, 5, 9}));
  EXPECT_EQ(Parsed(u"Genesis 1:1"), (std::array<int, 3>{0, 0, 0}));
  // The colon of the title made the text a reference; none follows it.
  EXPECT_EQ(Parsed(u"A:B 9"), (std::array<int, 3>{3, 0, 9}));
}

}  // namespace
}  // namespace solvane

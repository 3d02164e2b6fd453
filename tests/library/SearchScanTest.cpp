// The search's scan of the module's bytes against testing every verse of
// the range directly, on random small modules: mixed case, letters whose
// fold changes their length (Turkish İ, the Kelvin sign, capital ẞ),
// Cyrillic, Greek, combining marks, characters beyond 16 bits, markup and
// malformed text, on a Unicode platform and on 8-bit ones.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "library/BibleText.h"
#include "library/CodePage.h"
#include "library/Charsets.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "library/search/SearchPage.h"
#include "library/search/SearchRange.h"
#include "library/search/SearchText.h"
#include "support/LibraryStart.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

constexpr std::array<std::string_view, 52> kPieces{
    "in",       "Israel",       "ISRAEL",       "kiss",     "KING",         "the",
    "The",      "a",            "A",            "Strasse",  "SS",           "\xC4\xB0",
    "\xC4\xB1", "I",            "i",            "\xE2\x84\xAA",             "k",
    "\xC3\x9F", "\xE1\xBA\x9E", "\xD0\x91\xD0\xBE\xD0\xB3",                 "\xD0\xB1",
    "\xD0\x91", "\xD0\x91\xD0\x9E\xD0\x93", "\xCE\xA3\xCE\xBF\xCF\x86",     "\xCF\x83",
    "\xCF\x82", "\xCE\xA3",     "\xC3\xA9",     "e\xCC\x81", "\xC3\x89",    "\xF0\x90\x90\x80",
    "\xF0\x90\x90\xA8",         "\xE2\x84\xA6", "\xCF\x89", "\xE2\x84\xAB", "\xC3\xA5",
    "<I>",      "</i>",         "<br>",         "[",        "]",            "{",
    "}",        "\\par ",       "\\'e9",        "\\u1046?", " ",            ",",
    ".",        "\xC3",         "\xED\xA0\x80", "1"};

constexpr std::array<int, 8> kBooks{1, 2, 39, 40, 43, 45, 66, 67};

class SearchScanTest : public test::TLibraryTest {
 protected:
  std::string Pieces(int most) {
    std::string text;
    for (int count = 1 + static_cast<int>(random() % most); count > 0; --count) {
      text += kPieces[random() % kPieces.size()];
      if (random() % 2) text += ' ';
    }
    return text;
  }

  // Each verse line has a chapter field of its own, so the references of a
  // page tell its verses apart; a few lines have too few fields.
  std::string ModuleLines() {
    std::string lines;
    for (int line = 0; line < 40; ++line) {
      lines += std::to_string(kBooks[random() % kBooks.size()]) + "\t" + std::to_string(line);
      if (random() % 10 != 0) lines += "\t1\t" + Pieces(8);
      lines += "\r\n";
    }
    return lines;
  }

  // Now and then a query ends in half of a character beyond 16 bits.
  std::u16string Query() {
    std::u16string query = DecodeUtf8Lenient(Pieces(3));
    if (random() % 8 == 0) query += u'\xD801';
    return query;
  }

  std::minstd_rand random{20240611};
};

// The references of the verses that match, every verse of the range tested.
std::vector<std::u16string> DirectMatches(std::u16string_view query,
                                          const TSearchOptions& options) {
  std::vector<std::u16string> words = QueryWords(query, options.Kind, options.CaseSensitive);
  const RBible& bible = CurrentBibleRecord();
  std::vector<std::u16string> references;
  std::vector<std::string_view> fields;
  for (int book = FirstBookOfRange(options.Range, options.CurrentBook);
       book <= LastBookOfRange(options.Range, options.CurrentBook); ++book) {
    for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
      SplitTabs(line, fields);
      if (fields.size() < 4) continue;
      std::u16string text = ModuleTextToWide(VerseTextField(fields, bible));
      std::u16string folded = FoldCase(text, options.CaseSensitive);
      TVerseMarking marking(text, folded, options.WholeWords);
      if (!TestVerse(words, options.Kind, marking)) continue;
      references.push_back(CurrentTitles()[static_cast<size_t>(book)] + u" " +
                           SystemToWide(fields[1]) + u":" + SystemToWide(fields[2]));
    }
  }
  return references;
}

std::vector<std::u16string> PageMatches(std::u16string_view query, const TSearchOptions& options) {
  std::vector<std::u16string> references;
  for (const TEntryStart& entry : BuildSearchPage(query, options).Entries)
    references.push_back(entry.Reference);
  return references;
}

TEST_F(SearchScanTest, FindsWhatTestingEveryVerseFinds) {
  struct TPlatform {
    bool Unicode;
    const char* UnitsIni;
    uint32_t SystemCodePage;
  };
  const TPlatform platforms[] = {{true, "", kUtf8CodePage},
                                 {false, "[M.txt]\r\nCharset=204\r\n", kUtf8CodePage},
                                 {false, "[M.txt]\r\nCharset=161\r\n", 1253}};
  size_t matches = 0;
  for (const TPlatform& platform : platforms) {
    for (int module = 0; module < 12; ++module) {
      UnicodePlatform = platform.Unicode;
      SystemCodePage = platform.SystemCodePage;
      home.WriteUnitsIni(platform.UnitsIni);
      home.WriteModule("m.txt", "#name\tM\r\n" + ModuleLines());
      test::StartLibraryWith("M.txt");
      for (int query = 0; query < 25; ++query) {
        std::u16string typed = Query();
        TSearchOptions options;
        options.WholeWords = random() % 3 == 0;
        options.CurrentBook = static_cast<uint8_t>(kBooks[random() % kBooks.size()]);
        for (TSearchKind kind : {TSearchKind::AnyWord, TSearchKind::EveryWord, TSearchKind::Phrase})
          for (bool caseSensitive : {false, true})
            for (int range = 0; range <= 5; ++range) {
              options.Kind = kind;
              options.CaseSensitive = caseSensitive;
              options.Range = range;
              std::vector<std::u16string> expected = DirectMatches(typed, options);
              matches += expected.size();
              ASSERT_EQ(PageMatches(typed, options), expected)
                  << EncodeUtf8(typed) << " kind " << static_cast<int>(kind) << " case "
                  << caseSensitive << " range " << range << " platform " << platform.UnitsIni;
            }
      }
      LibraryRelease();
    }
  }
  SystemCodePage = kUtf8CodePage;
  EXPECT_GT(matches, 1000u);  // the cases are not all empty pages
}

}  // namespace
}  // namespace solvane

// Finding the words of a query in one verse and marking them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "library/Utf8.h"
#include "library/search/SearchText.h"
#include "library/search/VerseMarking.h"

namespace solvane {
namespace {

// Runs a query against a verse and compares the text that comes back, with its matches wrapped in
// colour controls, with a written expectation. Each test is a table of TMarkingCase rows handed to
// ExpectMarking. A row is run twice, through a fresh TVerseMarking and through one kept for the
// whole table, so state left over from an earlier verse would show as a difference. Both runs go
// through the longer Marked, which folds the verse, reads it into the marking, tests the query,
// and asks for the marked text only on a match.
constexpr TSearchKind kAny = TSearchKind::AnyWord;
constexpr TSearchKind kEvery = TSearchKind::EveryWord;
constexpr TSearchKind kPhrase = TSearchKind::Phrase;

struct TMarkingCase {
  std::u16string query;
  TSearchKind kind;
  // Given to the TVerseMarking constructor, not to the query, so a marking serves rows of one
  // setting only.
  bool whole;
  std::u16string verse;
  std::optional<std::u16string> marked;  // nullopt: the verse does not match
  // Last and defaulted, so that rows which ignore case can leave it out of their braces.
  bool caseSensitive = false;
};

std::optional<std::u16string> Marked(const TMarkingCase& c, std::u16string_view verse,
                                     TVerseMarking& marking) {
  // Verse and query are folded by the same flag, or "LORD" could not find "Lord". The marking gets
  // the unfolded verse as well, since the result must show the verse's own letters. The folded
  // string lives until the marked text has been built.
  std::u16string folded = FoldCase(verse, c.caseSensitive);
  marking.Read(verse, folded);
  if (!TestVerse(QueryWords(c.query, c.kind, c.caseSensitive), c.kind, marking))
    return std::nullopt;
  std::u16string marked;
  marking.AppendMarkedText(marked);
  return marked;
}

std::optional<std::u16string> Marked(const TMarkingCase& c) {
  TVerseMarking marking(c.whole);
  return Marked(c, c.verse, marking);
}

// Keeps "no match" apart from a match that marks nothing: "br" in "a<BR>b" gives the verse back
// unchanged, not this text.
std::string Shown(const std::optional<std::u16string>& marked) {
  return marked ? EncodeUtf8(*marked) : "(no match)";
}

// Spaces, which no query word holds and which are no word characters, put
// before a verse change nothing but where its tokens lie among the units
// the marking looks at together.
constexpr std::u16string_view kSpaces = u"                     ";

// Each case also behind the spaces, by one marking for all the cases of a
// table, which has read the verse of the case before, as a search reads
// verse after verse.
void ExpectMarking(const std::vector<TMarkingCase>& cases) {
  // Indexed by the row's whole flag, false as 0 and true as 1, so the order of the two must stay.
  TVerseMarking kept[2] = {TVerseMarking(false), TVerseMarking(true)};
  for (const TMarkingCase& c : cases) {
    EXPECT_EQ(Shown(Marked(c)), Shown(c.marked))
        << EncodeUtf8(c.query) << " in " << EncodeUtf8(c.verse);
    std::u16string spaced = std::u16string(kSpaces) + c.verse;
    std::optional<std::u16string> marked = c.marked;
    // The spaces stand outside every highlight, so they go in front of the expected text; a row
    // without a match still expects none.
    if (marked) marked->insert(0, kSpaces);
    EXPECT_EQ(Shown(Marked(c, spaced, kept[c.whole])), Shown(marked))
        << EncodeUtf8(c.query) << " behind spaces in " << EncodeUtf8(c.verse);
  }
}

// Matches of one word don't overlap: "aa" in "aaa" takes the first two letters and leaves the
// third. For whole words a digit or an apostrophe is a boundary, but a square bracket is not.
TEST(VerseMarking, OneWord) {
  ExpectMarking({
      {u"  love  ", kEvery, false, u"love", u"\\cf2 love\\cf1 "},
      {u"word", kEvery, true, u"word,", u"\\cf2 word\\cf1 ,"},
      {u"word", kEvery, true, u"word's", u"\\cf2 word\\cf1 's"},
      {u"word", kEvery, true, u"(word)", u"(\\cf2 word\\cf1 )"},
      {u"word", kEvery, true, u"words", std::nullopt},
      {u"word", kEvery, true, u"sword", std::nullopt},
      {u"word", kEvery, true, u"[word]", std::nullopt},
      {u"word", kEvery, false, u"[word]", u"[\\cf2 word\\cf1 ]"},
      {u"seven", kEvery, true, u"7seven", u"7\\cf2 seven\\cf1 "},
      {u"ab", kEvery, true, u"abab", std::nullopt},
      {u"ab", kEvery, false, u"abab", u"\\cf2 ab\\cf1 \\cf2 ab\\cf1 "},
      {u"aa", kEvery, false, u"aaa", u"\\cf2 aa\\cf1 a"},
      {u"LORD", kEvery, false, u"the Lord, the lord",
       u"the \\cf2 Lord\\cf1 , the \\cf2 lord\\cf1 "},
      {u"LORD", kEvery, false, u"the Lord", std::nullopt, true},
      {u"Lord", kEvery, false, u"LORD Lord", u"LORD \\cf2 Lord\\cf1 ", true},
      {u"СЛОВО", kEvery, false, u"Слово", u"\\cf2 Слово\\cf1 "},
      {u"word", kEvery, false, u"", std::nullopt},
  });
}

// A phrase keeps its inner spacing, so one space does not match two. In the expected text the
// first space after \cf1 ends the control: three spaces there stand for two in the verse.
TEST(VerseMarking, PhraseAndItsWords) {
  ExpectMarking({
      {u"in the beginning", kPhrase, false, u"In the beginning God",
       u"\\cf2 In the beginning\\cf1  God"},
      {u"in the beginning", kPhrase, false, u"in  the beginning", std::nullopt},
      {u"in  the", kPhrase, false, u"in  the", u"\\cf2 in  the\\cf1 "},
      {u"in the beginning", kAny, false, u"in  the beginning",
       u"\\cf2 in\\cf1   \\cf2 the\\cf1  \\cf2 beginning\\cf1 "},
      {u"in the beginning", kEvery, true, u"in  the beginning",
       u"\\cf2 in\\cf1   \\cf2 the\\cf1  \\cf2 beginning\\cf1 "},
      {u"the end", kPhrase, true, u"the ending", std::nullopt},
  });
}

TEST(VerseMarking, AnyAndEveryWord) {
  ExpectMarking({
      {u"love hate", kAny, false, u"love", u"\\cf2 love\\cf1 "},
      {u"love hate", kEvery, false, u"love", std::nullopt},
      {u"love hate", kEvery, false, u"hate and love", u"\\cf2 hate\\cf1  and \\cf2 love\\cf1 "},
      {u"love hate", kAny, false, u"neither", std::nullopt},
  });
}

// Matches of different words that overlap or touch are joined: in "abcd", "ab" covers units 0 to 2
// and "cd" 2 to 4, giving one highlight. A space between them keeps two.
TEST(VerseMarking, WordsInsideOtherWordsMakeOneHighlight) {
  ExpectMarking({
      {u"love loved", kEvery, false, u"loved", u"\\cf2 loved\\cf1 "},
      {u"loved love", kAny, false, u"loved", u"\\cf2 loved\\cf1 "},
      {u"love loved", kEvery, true, u"loved", std::nullopt},
      {u"love loved", kAny, true, u"loved", u"\\cf2 loved\\cf1 "},
      {u"ove lov", kEvery, false, u"love", u"\\cf2 love\\cf1 "},
      {u"ab cd", kEvery, false, u"abcd", u"\\cf2 abcd\\cf1 "},
      {u"ab ba", kEvery, false, u"abab", u"\\cf2 abab\\cf1 "},
      {u"ab cd", kEvery, false, u"ab cd", u"\\cf2 ab\\cf1  \\cf2 cd\\cf1 "},
  });
}

TEST(VerseMarking, ARepeatedWordIsMarkedOnce) {
  ExpectMarking({
      {u"love love", kEvery, false, u"love", u"\\cf2 love\\cf1 "},
      {u"love LOVE", kEvery, true, u"my love", u"my \\cf2 love\\cf1 "},
  });
}

// A verse matches as its text reads, markup and all; the red covers only
// the text between the tokens, which stay whole.
TEST(VerseMarking, MarkupTokensAreFoundButNeverCut) {
  // A match across a token is split around it: "t [w" in "it [was]" colours "t " and "w" and
  // leaves the bracket plain between them. A match wholly inside a token still counts, but colours
  // nothing.
  ExpectMarking({
      {u"br", kEvery, false, u"a<br>b br", u"a<br>b \\cf2 br\\cf1 "},
      {u"br", kEvery, false, u"a<BR>b", u"a<BR>b"},
      {u"br", kEvery, false, u"a<Br>b", u"a<\\cf2 Br\\cf1 >b"},  // not a line break
      {u"i", kEvery, false, u"<i>it</i>", u"<i>\\cf2 i\\cf1 t</i>"},
      {u"it", kEvery, true, u"<i>it</i>", u"<i>\\cf2 it\\cf1 </i>"},
      {u"<i>", kEvery, false, u"<i>it</i>", u"<i>it</i>"},
      {u"[it", kEvery, false, u"[it]", u"[\\cf2 it\\cf1 ]"},
      {u"[was]", kEvery, false, u"it [was] good", u"it [\\cf2 was\\cf1 ] good"},
      {u"[was]", kEvery, true, u"it [was] good", u"it [\\cf2 was\\cf1 ] good"},
      {u"t [w", kPhrase, false, u"it [was]", u"i\\cf2 t \\cf1 [\\cf2 w\\cf1 as]"},
      {u"it", kEvery, true, u"[it]", std::nullopt},  // the bracket is a word character
      {u"a b", kPhrase, false, u"a<br>b a b", u"a<br>b \\cf2 a b\\cf1 "},
  });
}

// An RTF control in the verse text is markup too, its delimiting space
// with it: a highlight never lands between a backslash and what follows it.
TEST(VerseMarking, RtfControlsInTheVerseAreTokens) {
  // "2 x" begins inside the control \fs32, whose delimiting space belongs to the token, so only
  // the x is coloured.
  ExpectMarking({
      {u"nd JEHOVAH", kPhrase, false, u"by my name \\nd JEHOVAH",
       u"by my name \\nd \\cf2 JEHOVAH\\cf1 "},
      {u"name \\nd jehovah", kPhrase, false, u"my name \\nd JEHOVAH",
       u"my \\cf2 name \\cf1 \\nd \\cf2 JEHOVAH\\cf1 "},
      {u"nd", kEvery, false, u"\\nd x", u"\\nd x"},
      {u"nd", kEvery, true, u"\\nd x", std::nullopt},  // the backslash is a word character
      {u"2 x", kPhrase, false, u"\\fs32 x", u"\\fs32 \\cf2 x\\cf1 "},
      {u"b-x", kPhrase, false, u"\\b-x", u"\\b\\cf2 -x\\cf1 "},
      {u"d", kEvery, false, u"\\'7d d", u"\\'7d \\cf2 d\\cf1 "},
      {u"a", kEvery, false, u"\\\\a \\{a\\}", u"\\\\\\cf2 a\\cf1  \\{\\cf2 a\\cf1 \\}"},
      {u"x", kEvery, false, u"{x} {x", u"{\\cf2 x\\cf1 } {\\cf2 x\\cf1 "},
      {u"{x}", kEvery, false, u"{x}", u"{\\cf2 x\\cf1 }"},
      {u"x", kEvery, false, u"x\\", u"\\cf2 x\\cf1 \\"},
  });
}

TEST(VerseMarking, WholeWordsLookAtTheVersesOwnNeighbours) {
  ExpectMarking({
      {u"god love", kEvery, true, u"God love", u"\\cf2 God\\cf1  \\cf2 love\\cf1 "},
      {u"god love", kEvery, true, u"God loves", std::nullopt},
      {u"the", kEvery, true, u"the-the", u"\\cf2 the\\cf1 -\\cf2 the\\cf1 "},
  });
}

TEST(VerseMarking, AQueryOfMoreThanNinetyEightSpaces) {
  std::u16string query, verse, marked;
  for (int i = 0; i < 120; ++i) {
    // Gives 120 distinct words of three letters, from "waa" for 0 through "wbb" for 27 to "wep"
    // for 119, so none is found inside another.
    std::u16string word = u"w" + std::u16string(1, static_cast<char16_t>(u'a' + i / 26)) +
                          std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
    query += word + u" ";
    verse += (i ? u" " : u"") + word;
    marked += (i ? u" " : u"") + (u"\\cf2 " + word + u"\\cf1 ");
  }
  // substr(4) drops "waa " from the verse; with that single word missing, EveryWord must fail.
  ExpectMarking(
      {{query, kEvery, true, verse, marked}, {query, kEvery, true, verse.substr(4), std::nullopt}});
}

// Behind the added spaces the verse does hold three spaces in a row, and the phrase of three
// spaces must still not match.
TEST(VerseMarking, AQueryWithoutWordsMatchesNothing) {
  ExpectMarking({{u"   ", kEvery, false, u"any text", std::nullopt},
                 {u"   ", kAny, false, u"any text", std::nullopt},
                 {u"   ", kPhrase, false, u"any text", std::nullopt}});
}

}  // namespace
}  // namespace solvane

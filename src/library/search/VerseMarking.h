#pragma once
// Finding the words of a query in one verse and marking them in red.
//
// Occurrences are looked for in the whole verse text as stored (folded when
// case does not matter), markup and all, so a verse matches as its text
// reads; the whole-word test looks at the verse's own neighbouring
// characters. The red never cuts a markup token: the verse markup that the
// page converts later ([, ], <I>, <i>, </I>, </i>, <BR>, <br>), a brace, or
// an RTF control with its delimiting space (\nd , \'e9, \\); only the text
// between tokens is highlighted. All words are found first and the markup
// is inserted once afterwards, so no word meets the highlight of another:
// occurrences of different words that overlap or touch make one highlight,
// and a word the query repeats is marked once.

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

enum class TSearchKind { AnyWord = 0, EveryWord = 1, Phrase = 2 };

// One occurrence of word number `Word`: characters Start to End.
struct TOccurrence {
  size_t Start = 0;
  size_t End = 0;
  size_t Word = 0;
};

class TVerseMarking {
 public:
  explicit TVerseMarking(bool wholeWords) : wholeWords_(wholeWords) {}
  // `folded` is FoldCase of `text`; both must outlive the marking.
  TVerseMarking(std::u16string_view text, std::u16string_view folded, bool wholeWords);

  // Takes another verse in place of the one before, with the same rules:
  // a search marks all its verses with one marking, whose lists keep
  // their storage.
  void Read(std::u16string_view text, std::u16string_view folded);

  // Notes the qualifying occurrences of the (folded) word; true when there
  // was one. An empty word never occurs.
  bool MarkWord(std::u16string_view word, size_t wordNumber);

  // Appends the verse text with every highlight wrapped in \cf2 and \cf1.
  void AppendMarkedText(std::u16string& marked);

 private:
  struct TPart {
    size_t Start = 0;
    size_t End = 0;
  };

  bool Qualifies(size_t start, size_t end) const;
  // The merged occurrences into highlights_, in text order.
  void MergeHighlights();

  std::u16string_view text_;
  std::u16string_view folded_;
  bool wholeWords_;
  std::vector<TPart> parts_;  // the text between the markup tokens, in order
  std::vector<TOccurrence> occurrences_;
  std::vector<TPart> highlights_;
};

// The words looked for, from the query as typed: trimmed and folded, each
// word once, in query order; for a phrase the whole query.
std::vector<std::u16string> QueryWords(std::u16string_view query, TSearchKind kind,
                                       bool caseSensitive);

// Marks the words in the verse; true when it matches: Every word wants all
// of them, Any word and Phrase one. A query without words matches nothing.
bool TestVerse(const std::vector<std::u16string>& words, TSearchKind kind, TVerseMarking& verse);

}  // namespace solvane

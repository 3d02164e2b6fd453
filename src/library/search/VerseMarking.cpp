#include "library/search/VerseMarking.h"

#include <algorithm>
#include <array>
#include <limits>

#include "library/pages/RtfControl.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

constexpr std::u16string_view kMatchStart = u"\\cf2 ";
constexpr std::u16string_view kMatchEnd = u"\\cf1 ";

// The length of the markup token at `at`, or 0: a verse markup tag, a
// brace, or an RTF control with its delimiting space.
size_t TokenLength(std::u16string_view text, size_t at) {
  static constexpr std::array<std::u16string_view, 6> kTags{u"<I>",  u"<i>",  u"</I>",
                                                            u"</i>", u"<BR>", u"<br>"};
  switch (text[at]) {
    case u'[':
    case u']':
    case u'{':
    case u'}':
      return 1;
    case u'\\':
      return ReadRtfControl(text, at).Length;
    case u'<':
      for (std::u16string_view tag : kTags)
        if (text.substr(at, tag.size()) == tag) return tag.size();
      return 0;
    default:
      return 0;
  }
}

// Several words end a highlight at one place; any word touching it joins.
constexpr size_t kSeveralWords = std::numeric_limits<size_t>::max();

}  // namespace

TVerseMarking::TVerseMarking(std::u16string_view text, std::u16string_view folded, bool wholeWords)
    : text_(text), folded_(folded), wholeWords_(wholeWords) {
  size_t start = 0;
  for (size_t at = 0; at < text.size();) {
    size_t token = TokenLength(text, at);
    if (token == 0) {
      ++at;
      continue;
    }
    if (at > start) parts_.push_back({start, at});
    at += token;
    start = at;
  }
  if (text.size() > start) parts_.push_back({start, text.size()});
}

bool TVerseMarking::Qualifies(size_t start, size_t end) const {
  if (!wholeWords_) return true;
  if (start > 0 && IsWordChar(text_[start - 1])) return false;
  return end >= text_.size() || !IsWordChar(text_[end]);
}

// Left to right over the whole text, markup and all; after an occurrence,
// qualifying or not, the search goes on behind it, so the occurrences of
// one word never overlap.
bool TVerseMarking::MarkWord(std::u16string_view word, size_t wordNumber) {
  if (word.empty()) return false;
  bool found = false;
  for (size_t at = folded_.find(word); at != std::u16string_view::npos;
       at = folded_.find(word, at + word.size())) {
    if (!Qualifies(at, at + word.size())) continue;
    occurrences_.push_back({at, at + word.size(), wordNumber});
    found = true;
  }
  return found;
}

// Occurrences of one word that touch stay apart, as each of them is marked
// on its own; those of different words that touch or overlap are joined.
std::vector<TVerseMarking::TPart> TVerseMarking::Highlights() const {
  std::vector<TOccurrence> sorted = occurrences_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TOccurrence& a, const TOccurrence& b) { return a.Start < b.Start; });
  std::vector<TPart> highlights;
  for (size_t i = 0; i < sorted.size();) {
    size_t start = sorted[i].Start, end = sorted[i].End, endWord = sorted[i].Word;
    for (++i; i < sorted.size(); ++i) {
      const TOccurrence& next = sorted[i];
      if (next.Start > end || (next.Start == end && next.Word == endWord)) break;
      if (next.End > end) {
        end = next.End;
        endWord = next.Word;
      } else if (next.End == end && next.Word != endWord) {
        endWord = kSeveralWords;
      }
    }
    highlights.push_back({start, end});
  }
  return highlights;
}

// A highlight is red where it lies between the markup tokens; a token
// within it or at its edge stays whole, outside the red.
std::u16string TVerseMarking::MarkedText() const {
  std::u16string marked;
  size_t copied = 0;
  auto part = parts_.begin();
  for (const TPart& highlight : Highlights()) {
    for (; part != parts_.end() && part->Start < highlight.End; ++part) {
      size_t start = std::max(part->Start, highlight.Start);
      size_t end = std::min(part->End, highlight.End);
      if (start < end) {
        marked.append(text_.substr(copied, start - copied));
        marked.append(kMatchStart).append(text_.substr(start, end - start)).append(kMatchEnd);
        copied = end;
      }
      if (part->End > highlight.End) break;
    }
  }
  marked.append(text_.substr(copied));
  return marked;
}

std::vector<std::u16string> QueryWords(std::u16string_view query, TSearchKind kind,
                                       bool caseSensitive) {
  std::u16string prepared = FoldCase(WideTrim(query), caseSensitive);
  if (kind == TSearchKind::Phrase) return {prepared};
  std::vector<std::u16string> words;
  for (std::u16string& word : SplitWords(prepared))
    if (std::find(words.begin(), words.end(), word) == words.end())
      words.push_back(std::move(word));
  return words;
}

bool TestVerse(const std::vector<std::u16string>& words, TSearchKind kind, TVerseMarking& verse) {
  bool any = false;
  bool every = !words.empty();
  for (size_t i = 0; i < words.size(); ++i) {
    bool found = verse.MarkWord(words[i], i);
    any = any || found;
    every = every && found;
  }
  return kind == TSearchKind::EveryWord ? every : any;
}

}  // namespace solvane

#include "library/search/VerseMarking.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// Eight units at once, as most verses hold no token at all: a loop of a
// fixed count with no branch, which the compiler turns into the machine's
// vector instructions (clang 14 cannot build vector types written out).
constexpr size_t kBlockUnits = 8;

// Whether a unit of the eight may start a token. Clearing bit 5 turns
// [ \ ] and { | } alike into 5B to 5D; the | that comes along is no token.
bool BlockMayHoldToken(const char16_t* at) {
  unsigned hits = 0;
  for (size_t i = 0; i < kBlockUnits; ++i) {
    unsigned unit = at[i];
    hits |= static_cast<unsigned>(static_cast<uint16_t>((unit & 0xFFDF) - 0x5B) < 3) |
            static_cast<unsigned>(unit == u'<');
  }
  return hits != 0;
}

bool MayStartToken(char16_t unit) {
  return unit == u'[' || unit == u']' || unit == u'{' || unit == u'}' || unit == u'\\' ||
         unit == u'<';
}

size_t NextTokenStart(std::u16string_view text, size_t at) {
  while (at + kBlockUnits <= text.size() && !BlockMayHoldToken(text.data() + at)) at += kBlockUnits;
  while (at < text.size() && !MayStartToken(text[at])) ++at;
  return at;
}

// Several words end a highlight at one place; any word touching it joins.
constexpr size_t kSeveralWords = std::numeric_limits<size_t>::max();

bool StartsBefore(const TOccurrence& a, const TOccurrence& b) { return a.Start < b.Start; }

}  // namespace

TVerseMarking::TVerseMarking(std::u16string_view text, std::u16string_view folded, bool wholeWords)
    : wholeWords_(wholeWords) {
  Read(text, folded);
}

void TVerseMarking::Read(std::u16string_view text, std::u16string_view folded) {
  text_ = text;
  folded_ = folded;
  parts_.clear();
  occurrences_.clear();
  size_t start = 0;
  for (size_t at = NextTokenStart(text, 0); at < text.size(); at = NextTokenStart(text, at)) {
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
// The words are found in turn, each left to right, so the occurrences of a
// query of one word come in order already.
void TVerseMarking::MergeHighlights() {
  if (!std::is_sorted(occurrences_.begin(), occurrences_.end(), StartsBefore))
    std::stable_sort(occurrences_.begin(), occurrences_.end(), StartsBefore);
  highlights_.clear();
  for (size_t i = 0; i < occurrences_.size();) {
    size_t start = occurrences_[i].Start, end = occurrences_[i].End;
    size_t endWord = occurrences_[i].Word;
    for (++i; i < occurrences_.size(); ++i) {
      const TOccurrence& next = occurrences_[i];
      if (next.Start > end || (next.Start == end && next.Word == endWord)) break;
      if (next.End > end) {
        end = next.End;
        endWord = next.Word;
      } else if (next.End == end && next.Word != endWord) {
        endWord = kSeveralWords;
      }
    }
    highlights_.push_back({start, end});
  }
}

// A highlight is red where it lies between the markup tokens; a token
// within it or at its edge stays whole, outside the red.
void TVerseMarking::AppendMarkedText(std::u16string& marked) {
  MergeHighlights();
  size_t copied = 0;
  auto part = parts_.begin();
  for (const TPart& highlight : highlights_) {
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

#include "library/search/SearchIndex.h"

#include <algorithm>
#include <memory>

#include "library/Charsets.h"
#include "library/Shelf.h"
#include "library/search/CaseBytes.h"

namespace solvane {

namespace {

// A book's lines are filed once per load and never changed one by one; a
// new load points them into a new text. So where the first and last line
// of each book point, and how many lines it has, tell whether the lines are
// those the index was made of, without comparing all of them.
TBookShape ShapeOf(const TBookLines& lines) {
  if (lines.empty()) return {};
  return {lines.size(), lines.front(), lines.back()};
}

bool SameView(std::string_view a, std::string_view b) {
  return a.data() == b.data() && a.size() == b.size();
}

bool IndexFits(const TSearchIndex& index, const RBible& bible) {
  for (size_t book = 0; book < bible.Lines.size(); ++book) {
    TBookShape now = ShapeOf(bible.Lines[book]);
    const TBookShape& then = index.Books[book];
    if (now.Lines != then.Lines || !SameView(now.First, then.First) ||
        !SameView(now.Last, then.Last))
      return false;
  }
  return true;
}

std::string_view LineOfVerse(const RBible& bible, const TLinePlace& place) {
  return bible.Lines[place.Book][place.Line];
}

// A verse line goes on the stretch of the one before when it lies a little
// behind it: the bytes between, of line ends and lines that are no verses,
// are few and only searched in passing.
bool Follows(std::string_view before, std::string_view line) {
  constexpr size_t kMostBytesBetween = 256;
  const char* end = before.data() + before.size();
  return line.data() >= end && static_cast<size_t>(line.data() - end) <= kMostBytesBetween;
}

// Every hundred and twenty-eighth verse line tells well enough which bytes
// are rare, and a first search pays little for it.
// Neighbouring bytes are counted in four tables: in one, a run of the same
// byte (spaces, a letter's doubles) waits on each count's store before the
// next.
void CountBytes(const TSearchIndex& index, const RBible& bible, TByteCounts& counts) {
  constexpr size_t kSampleStep = 128;
  constexpr size_t kTables = 4;
  std::array<std::array<uint32_t, 256>, kTables> tables{};
  for (size_t verse = 0; verse < index.Verses.size(); verse += kSampleStep) {
    // The sampled lines lie far apart: the next is asked for while this one
    // is counted.
    if (verse + kSampleStep < index.Verses.size())
      __builtin_prefetch(LineOfVerse(bible, index.Verses[verse + kSampleStep]).data());
    std::string_view line = LineOfVerse(bible, index.Verses[verse]);
    for (size_t i = 0; i < line.size(); ++i) ++tables[i % kTables][static_cast<uint8_t>(line[i])];
  }
  for (const auto& table : tables)
    for (size_t byte = 0; byte < counts.size(); ++byte) counts[byte] += table[byte];
}

std::shared_ptr<TSearchIndex> MakeIndex(const RBible& bible) {
  auto index = std::make_shared<TSearchIndex>();
  // In the order the loop meets them; nearly always none.
  std::vector<TLinePlace> unsearched = bible.UnsearchedLines;
  std::sort(unsearched.begin(), unsearched.end());
  auto skipped = unsearched.begin();
  size_t lineCount = 0;
  for (const TBookLines& lines : bible.Lines) lineCount += lines.size();
  index->Verses.reserve(lineCount - unsearched.size());
  std::string_view before;
  for (size_t book = 0; book < bible.Lines.size(); ++book) {
    index->BookStart[book] = static_cast<uint32_t>(index->Verses.size());
    const TBookLines& lines = bible.Lines[book];
    index->Books[book] = ShapeOf(lines);
    for (size_t line = 0; line < lines.size(); ++line) {
      const TLinePlace place{static_cast<uint8_t>(book), static_cast<uint32_t>(line)};
      if (skipped != unsearched.end() && *skipped == place) {
        ++skipped;
        continue;
      }
      if (before.data() == nullptr || !Follows(before, lines[line]))
        index->StretchStart.push_back(static_cast<uint32_t>(index->Verses.size()));
      before = lines[line];
      index->Verses.push_back(place);
    }
  }
  index->BookStart[kBookCount + 1] = static_cast<uint32_t>(index->Verses.size());
  index->StretchStart.push_back(static_cast<uint32_t>(index->Verses.size()));
  CountBytes(*index, bible, index->ByteCounts);
  return index;
}

}  // namespace

const TSearchIndex& CurrentSearchIndex() {
  RBible& bible = CurrentBibleRecord();
  if (!bible.SearchIndex || !IndexFits(*bible.SearchIndex, bible))
    bible.SearchIndex = MakeIndex(bible);
  return *bible.SearchIndex;
}

TCandidates::TCandidates(const TSearchIndex& index, const RBible& bible,
                         const std::vector<std::u16string>& words, TSearchKind kind,
                         bool caseSensitive, uint32_t endVerse)
    : index_(index), bible_(bible), every_(kind == TSearchKind::EveryWord), end_(endVerse) {
  for (const std::u16string& word : words) {
    TWord& sought = words_.emplace_back();
    sought.Empty = word.empty();
    // Only where a verse reads as its bytes do the bytes tell where a word may be.
    if (!UnicodePlatform) continue;
    for (TBytePattern& pattern : WordPatterns(word, !caseSensitive)) {
      TProbes probes = pattern.Size() < 2 ? TProbes{} : RarestProbes(pattern, index.ByteCounts);
      sought.Terms.push_back({std::move(pattern), probes});
    }
  }
}

std::string_view TCandidates::LineOf(uint32_t verse) const {
  return LineOfVerse(bible_, index_.Verses[verse]);
}

// The verse among `first` to `last` whose line, or the bytes behind it,
// holds the byte. The byte mostly lies a few verses from the first, whose
// lines are near in memory: steps that double from there find the range,
// halving finds the verse within it.
uint32_t TCandidates::VerseAt(uint32_t first, uint32_t last, const char* byte) const {
  for (uint32_t step = 1; step < last - first; step *= 2) {
    if (LineOf(first + step).data() > byte) {
      last = first + step;
      break;
    }
    first += step;
  }
  while (last - first > 1) {
    uint32_t middle = first + (last - first) / 2;
    if (LineOf(middle).data() <= byte) {
      first = middle;
    } else {
      last = middle;
    }
  }
  return first;
}

// The bytes of a whole stretch are searched in one go: a rare word costs
// one pass over the module's bytes, and a frequent one is found without
// searching far ahead.
uint32_t TCandidates::NextHolding(const TTerm& term, uint32_t from) const {
  const std::vector<uint32_t>& stretches = index_.StretchStart;
  for (uint32_t verse = from; verse < end_;) {
    uint32_t last = std::min(*std::upper_bound(stretches.begin(), stretches.end(), verse), end_);
    std::string_view lastLine = LineOf(last - 1);
    const char* begin = LineOf(verse).data();
    std::string_view bytes(begin, static_cast<size_t>(lastLine.data() + lastLine.size() - begin));
    size_t at = FindPattern(bytes, term.Pattern, term.Probes);
    if (at != std::string_view::npos) return VerseAt(verse, last, begin + at);
    verse = last;
  }
  return end_;
}

uint32_t TCandidates::Next(uint32_t from) {
  if (words_.empty()) return end_;
  return every_ ? NextOfEvery(from) : NextOfAny(from);
}

// What was found for a pattern from one verse on holds for every verse
// from there up to the one found.
uint32_t TCandidates::Holding(TTerm& term, uint32_t from) {
  if (from < term.SearchedFrom || from > term.Found) {
    term.Found = NextHolding(term, from);
    term.SearchedFrom = from;
  }
  return term.Found;
}

uint32_t TCandidates::Holding(size_t word, uint32_t from) {
  TWord& sought = words_[word];
  if (sought.Empty) return end_;
  if (sought.Terms.empty()) return std::min(from, end_);
  uint32_t next = end_;
  for (TTerm& term : sought.Terms) next = std::min(next, Holding(term, from));
  return next;
}

uint32_t TCandidates::NextOfAny(uint32_t from) {
  uint32_t next = end_;
  for (size_t word = 0; word < words_.size(); ++word) next = std::min(next, Holding(word, from));
  return next;
}

uint32_t TCandidates::NextOfEvery(uint32_t from) {
  for (uint32_t verse = from; verse < end_;) {
    bool agreed = true;
    for (size_t word = 0; word < words_.size() && verse < end_; ++word) {
      uint32_t holding = Holding(word, verse);
      if (holding != verse) {
        verse = holding;
        agreed = false;
      }
    }
    if (agreed) return verse;
  }
  return end_;
}

}  // namespace solvane

#include "library/search/SearchIndex.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "library/BibleText.h"
#include "library/Charsets.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

// No unit's bytes hold 0xFF, so no occurrence runs from one verse into the next.
constexpr char kVerseEnd = '\xFF';

// A line is searched when it has at least four fields.
bool IsSearchedLine(std::string_view line) {
  size_t tab = 0;
  for (int i = 0; i < 3; ++i, ++tab)
    if ((tab = line.find('\t', tab)) == std::string_view::npos) return false;
  return true;
}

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
  if (index.TextColumn != bible.TextColumn || index.Charset != bible.Charset ||
      index.UnicodePlatform != UnicodePlatform)
    return false;
  for (size_t book = 0; book < bible.Lines.size(); ++book) {
    TBookShape now = ShapeOf(bible.Lines[book]);
    const TBookShape& then = index.Books[book];
    if (now.Lines != then.Lines || !SameView(now.First, then.First) ||
        !SameView(now.Last, then.Last))
      return false;
  }
  return true;
}

std::shared_ptr<TSearchIndex> MakeIndex(const RBible& bible) {
  auto index = std::make_shared<TSearchIndex>();
  index->TextColumn = bible.TextColumn;
  index->Charset = bible.Charset;
  index->UnicodePlatform = UnicodePlatform;
  for (size_t book = 0; book < bible.Lines.size(); ++book) {
    index->BookStart[book] = static_cast<uint32_t>(index->Verses.size());
    const TBookLines& lines = bible.Lines[book];
    index->Books[book] = ShapeOf(lines);
    for (size_t line = 0; line < lines.size(); ++line)
      if (IsSearchedLine(lines[line]))
        index->Verses.push_back({static_cast<uint8_t>(book), static_cast<uint32_t>(line)});
  }
  index->BookStart[kBookCount + 1] = static_cast<uint32_t>(index->Verses.size());
  return index;
}

// The bytes of UTF-8 for one unit, a surrogate taken as a code point.
char* PutUnit(char* out, char16_t unit) {
  if (unit < 0x80) {
    *out++ = static_cast<char>(unit);
  } else if (unit < 0x800) {
    *out++ = static_cast<char>(0xC0 | (unit >> 6));
    *out++ = static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | (unit >> 12));
    *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (unit & 0x3F));
  }
  return out;
}

void AppendScanBytes(std::string& bytes, std::u16string_view text, bool fold) {
  constexpr size_t kMostBytesPerUnit = 3;
  size_t size = bytes.size();
  bytes.resize(size + kMostBytesPerUnit * text.size());
  char* out = bytes.data() + size;
  for (char16_t unit : text) out = PutUnit(out, fold ? FoldUnit(unit) : unit);
  bytes.resize(static_cast<size_t>(out - bytes.data()));
}

// Enough for the scan text of most modules: a verse field's units take as
// many bytes again, unless it holds characters beyond 16 bits.
size_t LineBytes(const RBible& bible) {
  size_t bytes = 0;
  for (const TBookLines& lines : bible.Lines)
    for (std::string_view line : lines) bytes += line.size();
  return bytes;
}

void MakeScanText(const TSearchIndex& index, const RBible& bible, bool fold, TScanText& text) {
  std::vector<std::string_view> fields;
  text.VerseStart.reserve(index.Verses.size() + 1);
  text.Pairs.reserve(index.Verses.size());
  text.Bytes.reserve(LineBytes(bible));
  for (const TVersePlace& place : index.Verses) {
    size_t start = text.Bytes.size();
    text.VerseStart.push_back(static_cast<uint32_t>(start));
    SplitTabs(bible.Lines[place.Book][place.Line], fields);
    AppendScanBytes(text.Bytes, ModuleTextToWide(VerseTextField(fields, bible)), fold);
    text.Pairs.emplace_back(std::string_view(text.Bytes).substr(start));
    text.Bytes.push_back(kVerseEnd);
  }
  text.VerseStart.push_back(static_cast<uint32_t>(text.Bytes.size()));
  for (char byte : text.Bytes) ++text.ByteCounts[static_cast<uint8_t>(byte)];
  text.Made = true;
}

}  // namespace

const TSearchIndex& CurrentSearchIndex(bool caseSensitive) {
  RBible& bible = CurrentBibleRecord();
  if (!bible.SearchIndex || !IndexFits(*bible.SearchIndex, bible))
    bible.SearchIndex = MakeIndex(bible);
  TSearchIndex& index = *bible.SearchIndex;
  TScanText& text = caseSensitive ? index.Exact : index.Folded;
  if (!text.Made) MakeScanText(index, bible, !caseSensitive, text);
  return index;
}

std::string ScanBytes(std::u16string_view word) {
  std::string bytes;
  AppendScanBytes(bytes, word, false);
  return bytes;
}

TCandidates::TCandidates(const TScanText& text, const std::vector<std::u16string>& words,
                         TSearchKind kind, uint32_t endVerse)
    : text_(text),
      every_(kind == TSearchKind::EveryWord),
      end_(endVerse),
      searchedFrom_(words.size(), std::numeric_limits<uint32_t>::max()),
      found_(words.size(), 0) {
  for (const std::u16string& word : words) {
    std::string bytes = ScanBytes(word);
    TBigramSet pairs(bytes);
    TProbes probes = bytes.size() < 2 ? TProbes{} : RarestProbes(bytes, text.ByteCounts);
    words_.push_back({std::move(bytes), pairs, probes});
  }
}

// Most verses are ruled out by their pairs of bytes. From a verse that is
// not, the bytes of a few dozen verses, which lie side by side in the
// buffer, are searched in one go: a word whose pairs are everywhere then
// costs little more than one pass over the buffer, and a frequent word is
// found without searching far ahead. The verses among them that were ruled
// out cannot hold the word, so a hit lies in one that was not.
uint32_t TCandidates::NextHolding(size_t word, uint32_t from) const {
  constexpr uint32_t kVersesPerSearch = 64;
  const TWord& sought = words_[word];
  if (sought.Bytes.empty()) return end_;
  for (uint32_t verse = from; verse < end_;) {
    if (!text_.Pairs[verse].MayHold(sought.Pairs)) {
      ++verse;
      continue;
    }
    uint32_t last = std::min(end_, verse + kVersesPerSearch);
    uint32_t begin = text_.VerseStart[verse];
    std::string_view run(text_.Bytes.data() + begin, text_.VerseStart[last] - begin);
    size_t at = FindBytes(run, sought.Bytes, sought.Probes);
    if (at != std::string_view::npos) {
      auto starts = text_.VerseStart.begin();
      return static_cast<uint32_t>(std::upper_bound(starts + verse, starts + last, begin + at) -
                                   starts - 1);
    }
    verse = last;
  }
  return end_;
}

uint32_t TCandidates::Next(uint32_t from) {
  if (words_.empty()) return end_;
  return every_ ? NextOfEvery(from) : NextOfAny(from);
}

// What was found for a word from one verse on holds for every verse from
// there up to the one found.
uint32_t TCandidates::Holding(size_t word, uint32_t from) {
  if (from < searchedFrom_[word] || from > found_[word]) {
    found_[word] = NextHolding(word, from);
    searchedFrom_[word] = from;
  }
  return found_[word];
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

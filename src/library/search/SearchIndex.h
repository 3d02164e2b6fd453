#pragma once
// The verse texts of a module as searches scan them. Each verse's wide text,
// folded for searches that ignore case and as it is for those that do not,
// is written once per module into one buffer, one unit after the other in
// the bytes of UTF-8 (a surrogate as three bytes of its own) and closed by
// a byte that no unit gives. A sequence of units then occurs in a verse
// exactly when its bytes occur in the verse's bytes, so one pass over the
// buffer finds the few verses that can match, and only those are decoded
// and marked.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/Bible.h"
#include "library/search/BigramSet.h"
#include "library/search/ByteSearch.h"
#include "library/search/VerseMarking.h"

namespace solvane {

// A verse line with the four fields a search looks at.
struct TVersePlace {
  uint8_t Book = 0;
  uint32_t Line = 0;  // index in the book's Lines
};

// The verse texts of one flavour (folded or not) in one buffer. Offsets fit
// in 32 bits: a module file is at most 256 MiB, and no verse's scan bytes
// take more than one and a half times its bytes.
struct TScanText {
  std::string Bytes;
  std::vector<uint32_t> VerseStart;  // one per verse, then the end of the buffer
  std::vector<TBigramSet> Pairs;     // one per verse
  TByteCounts ByteCounts{};
  bool Made = false;
};

// What tells a book's lines from those of another load.
struct TBookShape {
  size_t Lines = 0;
  std::string_view First, Last;
};

struct TSearchIndex {
  std::array<TBookShape, kBookCount + 1> Books;  // the lines the index was made of
  uint8_t TextColumn = 0;
  uint8_t Charset = 0;
  bool UnicodePlatform = true;
  std::vector<TVersePlace> Verses;                   // in book and line order
  std::array<uint32_t, kBookCount + 2> BookStart{};  // first verse of each book, 0 to 87
  TScanText Folded;
  TScanText Exact;
};

// The index of the current module, made again when the module's lines were
// filed anew or the way its text is decoded has changed since it was made;
// its scan text for the case setting is made on first use.
const TSearchIndex& CurrentSearchIndex(bool caseSensitive);

// The text of a query word in the scan text's bytes.
std::string ScanBytes(std::u16string_view word);

// The verses, in order, that may match a query: those holding the bytes of
// every word (Every word) or of one of them (Any word, Phrase).
class TCandidates {
 public:
  TCandidates(const TScanText& text, const std::vector<std::u16string>& words, TSearchKind kind,
              uint32_t endVerse);

  // The next candidate from `from` on, or the end verse when none is left.
  uint32_t Next(uint32_t from);

 private:
  uint32_t NextHolding(size_t word, uint32_t from) const;
  uint32_t Holding(size_t word, uint32_t from);
  uint32_t NextOfAny(uint32_t from);
  uint32_t NextOfEvery(uint32_t from);

  struct TWord {
    std::string Bytes;
    TBigramSet Pairs;
    TProbes Probes;
  };

  const TScanText& text_;
  std::vector<TWord> words_;
  bool every_;
  uint32_t end_;
  std::vector<uint32_t> searchedFrom_;  // per word: the verse its last search started at
  std::vector<uint32_t> found_;         // per word: the first verse from there that holds it
};

}  // namespace solvane

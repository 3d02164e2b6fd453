#pragma once
// Where the verses of a module lie, for searches that read the module's own
// bytes. A search looks for the bytes of each query word (CaseBytes) in
// long stretches of consecutive verse lines at once, and only the verses
// where they occur are decoded and marked. Nothing of the text is copied:
// the index holds a few bytes per verse.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/Bible.h"
#include "library/search/ByteSearch.h"
#include "library/search/VerseMarking.h"

namespace solvane {

// What tells a book's lines from those of another load.
struct TBookShape {
  size_t Lines = 0;
  std::string_view First, Last;
};

struct TSearchIndex {
  std::array<TBookShape, kBookCount + 1> Books;  // the lines the index was made of
  std::vector<TLinePlace> Verses;  // the searched lines (IsSearchedLine), in book and line order
  std::array<uint32_t, kBookCount + 2> BookStart{};  // first verse of each book, 0 to 87
  // The first verse of each stretch of verses whose lines follow one
  // another in memory, then the number of verses.
  std::vector<uint32_t> StretchStart;
  TByteCounts ByteCounts{};  // of a sample of the verse lines
};

// The index of the current module, made again when the module's lines were
// filed anew.
const TSearchIndex& CurrentSearchIndex();

// The verses, in order, that may match a query: those holding the bytes of
// every word (Every word) or of one of them (Any word, Phrase), a word's
// bytes being any of its patterns. Where the
// module's bytes are not what the verses read as (8-bit platforms), every
// verse may.
class TCandidates {
 public:
  TCandidates(const TSearchIndex& index, const RBible& bible,
              const std::vector<std::u16string>& words, TSearchKind kind, bool caseSensitive,
              uint32_t endVerse);

  // The next candidate from `from` on, or the end verse when none is left.
  uint32_t Next(uint32_t from);

 private:
  // One pattern of a word, and what its last search found.
  struct TTerm {
    TBytePattern Pattern;
    TProbes Probes;
    uint32_t SearchedFrom = UINT32_MAX;  // the verse the last search started at
    uint32_t Found = 0;                  // the first verse from there that holds it
  };
  struct TWord {
    bool Empty = false;  // such a word is in no verse; one without terms may be in any
    std::vector<TTerm> Terms;
  };

  std::string_view LineOf(uint32_t verse) const;
  uint32_t VerseAt(uint32_t first, uint32_t last, const char* byte) const;
  uint32_t NextHolding(const TTerm& term, uint32_t from) const;
  uint32_t Holding(TTerm& term, uint32_t from);
  uint32_t Holding(size_t word, uint32_t from);
  uint32_t NextOfAny(uint32_t from);
  uint32_t NextOfEvery(uint32_t from);

  const TSearchIndex& index_;
  const RBible& bible_;
  std::vector<TWord> words_;
  bool every_;
  uint32_t end_;
};

}  // namespace solvane

#pragma once
// A document of the Search page's shape: the header of every page, then
// entries of a navy reference and black verse text with two red words, each
// ended by two paragraph marks. 1,000 entries are about 300 KB.

#include <string>

namespace solvane::bench {

constexpr int kSearchPageEntries = 1000;

// The reference of an entry, e.g. "Psalms 4:7".
std::string SearchPageReference(int entry);

// The verse text of an entry, split around its two matched words.
struct TSearchPageVerse {
  std::string Before, FirstMatch, Between, SecondMatch, After;
};
TSearchPageVerse SearchPageVerse(int entry);

std::string SearchPageRtf(int entries = kSearchPageEntries);

}  // namespace solvane::bench

#pragma once
// The Search page: the verses of the current module that match a query,
// each as a navy reference and its text with the matches in red, as one
// RTF document, with the number of verses found.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/MemoryStream.h"
#include "library/search/VerseMarking.h"

namespace solvane {

struct TSearchOptions {
  TSearchKind Kind = TSearchKind::EveryWord;
  int Range = 0;  // as FirstBookOfRange takes it
  bool CaseSensitive = false;
  bool WholeWords = false;
  uint8_t CurrentBook = 0;  // the book the range Current book searches
};

// No search shows more verses than this.
constexpr int kSearchResultLimit = 1000;

// An entry of the page: the paragraph its navy reference opens, and that
// reference as the page shows it (title, chapter field, ":", verse field),
// which a press on it reads with ParseReference.
struct TEntryStart {
  int Paragraph = 0;
  std::u16string Reference;
  bool operator==(const TEntryStart&) const = default;
};

struct TSearchPage {
  TMemoryStream Document;
  int Count = 0;                     // verses written, at most kSearchResultLimit
  std::string StatusText;            // what the status bar shows at the end, UTF-8
  std::vector<TEntryStart> Entries;  // in the order of the page
};

// Told the number of verses found so far after every tenth verse and after
// each book of the range, so that a window can show the search going on.
using TSearchProgress = std::function<void(int count)>;

// " 12 verses found" in the interface language.
std::string SearchStatusText(int count);

// Searches the books of the range for the query (the text the user typed)
// and builds the page.
TSearchPage BuildSearchPage(std::u16string_view query, const TSearchOptions& options,
                            const TSearchProgress& progress = nullptr);

}  // namespace solvane

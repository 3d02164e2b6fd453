// Module files are outside input, and so is what a user types into the
// search box. Whatever a module holds, every page built of it (the Bible
// page of each chapter, the Search page with each search type and setting,
// the Compare page, the Copy Special document, the parallel page and each of
// its cells) must be one RTF document whose own group holds all of it:
// module text cannot end a page or leave it open, nor a cell of a table.
// The Search page must list exactly the verses that match when
// each is tested on its own, as many as its count says.
//
// The input: a byte of settings (bits 0-2 the search range, bit 3 the
// 8-bit route of a system without a wide window interface, bits 4-7 the
// module's character set), the verse that Compare and Copy Special start
// at, the verse Copy Special ends at, then the query up to a line feed;
// the rest is the module file.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzHome.h"
#include "library/BibleText.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "library/ModuleChange.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Utf8.h"
#include "library/VerseReference.h"
#include "library/pages/BiblePage.h"
#include "library/pages/ComparePage.h"
#include "library/pages/CopyPage.h"
#include "library/pages/ParallelPage.h"
#include "library/search/SearchPage.h"
#include "library/search/SearchRange.h"
#include "library/search/SearchText.h"
#include "library/search/VerseMarking.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfScanner.h"

namespace {

using namespace solvane;
using fuzz::Require;

constexpr std::string_view kFileName = "Fuzz.txt";

// Character sets of single-byte and multi-byte code pages; the multi-byte
// ones have backslashes and braces among their second bytes.
constexpr std::array<int, 8> kCharsets{1, 0, 204, 161, 177, 128, 134, 136};

struct TInput {
  int Range = 0;
  bool EightBit = false;
  int Charset = 1;
  uint8_t First = 0;
  uint8_t Last = 0;
  std::u16string Query;
  std::string_view Module;
};

TInput Split(std::string_view bytes) {
  TInput input;
  auto take = [&bytes]() -> uint8_t {
    if (bytes.empty()) return 0;
    auto byte = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    return byte;
  };
  uint8_t settings = take();
  input.Range = settings & 7;
  input.EightBit = (settings & 8) != 0;
  input.Charset = kCharsets[(settings >> 4) % kCharsets.size()];
  input.First = take();
  input.Last = take();
  size_t end = std::min(bytes.find('\n'), bytes.size());
  input.Query = DecodeUtf8Lenient(bytes.substr(0, end));
  input.Module = bytes.substr(std::min(end + 1, bytes.size()));
  return input;
}

// As the reader's scanner sees the page: its first brace opens the
// document's group, which holds everything else and closes last.
void CheckGroups(std::string_view page) {
  TRtfScanner scanner(page);
  int depth = 0;
  bool closed = false;
  for (TRtfToken token = scanner.Next(); token.Kind != TRtfTokenKind::End;
       token = scanner.Next()) {
    Require(!closed, "nothing follows the page's closing brace");
    if (token.Kind == TRtfTokenKind::GroupOpen) {
      ++depth;
    } else if (token.Kind == TRtfTokenKind::GroupClose) {
      Require(depth > 0, "no group closes that was not opened");
      closed = --depth == 0;
    } else {
      Require(depth > 0, "everything lies inside the page's group");
    }
  }
  Require(closed, "the page's group closes at its end");
}

void CheckPage(std::string_view page) {
  CheckGroups(page);
  ReadRtf(page);
}

// Only the page's own words end a cell or a row: one row of headings, then
// one per verse, a cell for each column in each.
void CheckParallelPage(const TParallelPage& page) {
  CheckPage(page.Document);
  size_t cells = 0, rows = 0;
  TRtfScanner scanner(page.Document);
  for (TRtfToken token = scanner.Next(); token.Kind != TRtfTokenKind::End;
       token = scanner.Next()) {
    if (token.Kind != TRtfTokenKind::ControlWord) continue;
    cells += token.Text == "cell" || token.Text == "nestcell";
    rows += token.Text == "row" || token.Text == "nestrow";
  }
  Require(rows == page.Rows.size() + 1, "a row for the headings and one for each verse");
  Require(cells == rows * page.Columns.size(), "a cell for each column in each row");
  for (const TParallelRow& row : page.Rows)
    for (const TMemoryStream& cell : row.Cells) CheckPage(cell);
}

// The chapters the Bible page is built for: the first few that the book's
// lines name, in the order they come.
std::vector<int> ChaptersOf(const TBookLines& lines) {
  constexpr size_t kChaptersPerBook = 4;
  std::bitset<256> seen;
  std::vector<int> chapters;
  std::vector<std::string_view> fields;
  for (std::string_view line : lines) {
    SplitTabs(line, fields);
    if (fields.size() < 4) continue;
    auto chapter = static_cast<uint8_t>(MyStrToInt(fields[1]));
    if (seen[chapter]) continue;
    seen[chapter] = true;
    chapters.push_back(chapter);
    if (chapters.size() == kChaptersPerBook) break;
  }
  return chapters;
}

void CheckBookPages(int book, const TInput& input) {
  for (int chapter : ChaptersOf(CurrentBibleRecord().Lines[static_cast<size_t>(book)])) {
    CheckPage(BuildBiblePage(book, chapter).Document);
    CheckPage(BuildComparePage({static_cast<uint8_t>(book), static_cast<uint8_t>(chapter),
                                input.First}));
    CheckPage(BuildCopyPage(book, chapter, input.First, input.Last));
    CheckParallelPage(BuildParallelPage(book, chapter));
  }
}

// The verses that match when each verse of the range is tested on its own,
// without the scan that picks the verses worth testing.
int CountEveryMatchingVerse(std::u16string_view query, const TSearchOptions& options) {
  const RBible& bible = CurrentBibleRecord();
  std::vector<std::u16string> words = QueryWords(query, options.Kind, options.CaseSensitive);
  std::vector<std::string_view> fields;
  int count = 0;
  int last = LastBookOfRange(options.Range, options.CurrentBook);
  for (int book = FirstBookOfRange(options.Range, options.CurrentBook); book <= last; ++book) {
    for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
      SplitTabs(line, fields);
      if (fields.size() < 4) continue;
      std::u16string text = ModuleTextToWide(VerseTextField(fields, bible));
      std::u16string folded = FoldCase(text, options.CaseSensitive);
      TVerseMarking marking(text, folded, options.WholeWords);
      if (TestVerse(words, options.Kind, marking)) ++count;
    }
  }
  return std::min(count, kSearchResultLimit);
}

size_t EntriesOf(std::string_view page) {
  constexpr std::string_view kEntryStart = "\r\n\\f1\\cf3 ";
  size_t entries = 0;
  for (size_t at = page.find(kEntryStart); at != std::string_view::npos;
       at = page.find(kEntryStart, at + 1))
    ++entries;
  return entries;
}

// Every navy run is a reference the window may be asked to jump to.
void FollowReferences(std::string_view page) {
  constexpr TRgb kNavy{0, 0, 128};
  TRichDocument document = ReadRtf(page);
  for (size_t p = 0; p < document.ParagraphCount(); ++p) {
    TParagraphView paragraph = document.Paragraph(p);
    for (size_t i = 0; i < paragraph.RunCount(); ++i)
      if (paragraph.Run(i).Format.Colour == kNavy) ParseReference(paragraph.Run(i).Text);
  }
}

void CheckSearch(std::u16string_view query, const TSearchOptions& options) {
  TSearchPage page = BuildSearchPage(query, options);
  CheckGroups(page.Document);
  Require(EntriesOf(page.Document) == static_cast<size_t>(page.Count),
          "the page holds as many entries as its count says");
  Require(page.Count == CountEveryMatchingVerse(query, options),
          "the verses found are those that match when each is tested");
  Require(page.StatusText == SearchStatusText(page.Count), "the status tells the count");
  FollowReferences(page.Document);
}

void CheckSearches(const TInput& input, uint8_t currentBook) {
  for (TSearchKind kind : {TSearchKind::AnyWord, TSearchKind::EveryWord, TSearchKind::Phrase}) {
    for (int flags = 0; flags < 4; ++flags) {
      TSearchOptions options;
      options.Kind = kind;
      options.Range = input.Range;
      options.CaseSensitive = (flags & 1) != 0;
      options.WholeWords = (flags & 2) != 0;
      options.CurrentBook = currentBook;
      CheckSearch(input.Query, options);
    }
  }
}

void CheckPages(const TInput& input) {
  LibraryStartup();
  Require(Shelf->Count() == 1, "the module is on the shelf");
  MakeModuleCurrent(0);
  uint8_t currentBook = 0;
  for (int book = 1; book <= kBookCount; ++book) {
    if (CurrentBibleRecord().Lines[static_cast<size_t>(book)].empty()) continue;
    if (currentBook == 0) currentBook = static_cast<uint8_t>(book);
    CheckBookPages(book, input);
  }
  CheckSearches(input, currentBook);
  ParseReference(input.Query);
  LibraryRelease();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TInput input = Split({reinterpret_cast<const char*>(data), size});
  const fuzz::TFuzzHome& home = fuzz::TFuzzHome::Get();
  home.Write("Bibles/" + std::string(kFileName), input.Module);
  home.Write("units.ini", "[" + std::string(kFileName) + "]\r\nCompare=1\r\nCharset=" +
                              std::to_string(input.Charset) + "\r\n");
  UnicodePlatform = !input.EightBit;
  CheckPages(input);
  return 0;
}

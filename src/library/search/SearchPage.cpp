#include "library/search/SearchPage.h"

#include <algorithm>
#include <vector>

#include "library/BibleText.h"
#include "library/Charsets.h"
#include "library/CodePage.h"
#include "library/Language.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfParagraphs.h"
#include "library/pages/RtfPiece.h"
#include "library/search/SearchIndex.h"
#include "library/search/SearchRange.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

constexpr int kResultsPerRefresh = 10;
constexpr int kEntryBreaks = 2;  // the two \\par that end it

// The first verse of a book; books past the last have none.
uint32_t FirstVerseOf(const TSearchIndex& index, int book) {
  // The last element of BookStart is the total number of verses. The start of book + 1 therefore
  // serves as the end of any book, the last one included.
  return index.BookStart[static_cast<size_t>(std::min(book, kBookCount + 1))];
}

// A book's title as the entries write it, made once for the run of entries
// of the book. The title is text, as the jump from the reference reads it.
struct TBookTitle {
  int Book = -1;
  std::string Rtf;
  bool MayBreak = false;  // MayBreakParagraph of its characters
};

void WriteTitle(int book, TBookTitle& title) {
  const std::u16string& text = CurrentTitles()[static_cast<size_t>(book)];
  title.Book = book;
  title.Rtf.clear();
  AppendConvertedMarkup(title.Rtf, WideForRtf(RtfLiteral(text)));
  title.MayBreak = MayBreakParagraph(EncodeUtf8(text));
}

// Every entry ends its own two paragraphs. Only where the page's bytes are
// the characters it reads as can the bytes of the line tell that it ends
// no more, as they tell the Bible page.
bool EntryMayBreakMore(std::string_view line, const TBookTitle& title) {
  if (!UnicodePlatform || SystemCodePage != kUtf8CodePage) return true;
  return title.MayBreak || MayBreakParagraph(line);
}

// The reference in navy (title, chapter and verse fields as the module
// writes them), then the marked text in black. Each field and the text are
// pieces of their own, converted apart as no tag reaches across the
// separators between them. Returns the entry's reference.
std::u16string WriteEntry(TMemoryStream& document, const TBookTitle& title,
                          const std::vector<std::string_view>& fields, std::string_view markedRtf) {
  std::u16string chapter = SystemToWide(fields[1]), verse = SystemToWide(fields[2]);
  StreamWrite(document, "\\f1\\cf3 ");
  StreamWrite(document, title.Rtf);
  StreamWrite(document, " ");
  AppendRtfPiece(document, WideForRtf(chapter));
  StreamWrite(document, ":");
  AppendRtfPiece(document, WideForRtf(verse));
  StreamWrite(document, "\\f1\\cf1  ");
  AppendRtfPiece(document, markedRtf);
  StreamWriteLn(document, "\\i0\\par\\par");
  const std::u16string& name = CurrentTitles()[static_cast<size_t>(title.Book)];
  std::u16string reference;
  reference.reserve(name.size() + chapter.size() + verse.size() + 2);
  return reference.append(name).append(u" ").append(chapter).append(u":").append(verse);
}

class TSearchRun {
 public:
  TSearchRun(std::u16string_view query, const TSearchOptions& options,
             const TSearchProgress& progress)
      : options_(options),
        progress_(progress),
        words_(QueryWords(query, options.Kind, options.CaseSensitive)),
        bible_(CurrentBibleRecord()),
        index_(CurrentSearchIndex()) {}

  TSearchPage Run() {
    WriteRtfHeader(page_.Document);
    int first = FirstBookOfRange(options_.Range, options_.CurrentBook);
    int last = LastBookOfRange(options_.Range, options_.CurrentBook);
    TCandidates candidates(index_, bible_, words_, options_.Kind, options_.CaseSensitive,
                           FirstVerseOf(index_, last + 1));
    for (int book = first; book <= last; ++book) {
      SearchBook(book, candidates);
      Report();  // the count of ten goes on across books
    }
    if (page_.Count == 0) StreamWrite(page_.Document, " ");
    WriteRtfClose(page_.Document);
    page_.StatusText = SearchStatusText(page_.Count);
    return std::move(page_);
  }

 private:
  void SearchBook(int book, TCandidates& candidates) {
    uint32_t end = FirstVerseOf(index_, book + 1);
    // Next may return a verse of a later book, which ends the loop here; the next call asks again
    // from its own first verse. Once the limit is reached, later books write nothing but are still
    // reported.
    for (uint32_t verse = candidates.Next(FirstVerseOf(index_, book));
         verse < end && page_.Count < kSearchResultLimit; verse = candidates.Next(verse + 1)) {
      if (!WriteIfMatching(index_.Verses[verse])) continue;
      ++page_.Count;
      if (++sinceReport_ < kResultsPerRefresh) continue;
      sinceReport_ = 0;
      Report();
    }
  }

  bool WriteIfMatching(const TLinePlace& place) {
    std::string_view line = bible_.Lines[place.Book][place.Line];
    SplitTabs(line, fields_);
    if (!Matches(VerseTextField(fields_, bible_))) return false;
    if (title_.Book != place.Book) WriteTitle(place.Book, title_);
    size_t start = page_.Document.size();
    page_.Entries.push_back({paragraph_, WriteEntry(page_.Document, title_, fields_, MarkedRtf())});
    paragraph_ += EntryMayBreakMore(line, title_)
                      ? RtfParagraphBreaks(std::string_view(page_.Document).substr(start))
                      : kEntryBreaks;
    return true;
  }

  // The text, folded and marked, is made in buffers kept for the whole
  // search: a verse costs no allocation.
  bool Matches(std::string_view field) {
    ModuleTextToWide(field, text_);
    std::u16string_view folded = text_;
    if (!options_.CaseSensitive) {
      FoldCase(text_, false, folded_);
      folded = folded_;
    }
    marking_.Read(text_, folded);
    return TestVerse(words_, options_.Kind, marking_);
  }

  std::string_view MarkedRtf() {
    marked_.clear();
    marking_.AppendMarkedText(marked_);
    markedRtf_.clear();
    AppendWideForRtf(markedRtf_, marked_);
    return markedRtf_;
  }

  void Report() {
    // The default progress is an empty function, and calling one would throw.
    if (progress_) progress_(page_.Count);
  }

  const TSearchOptions& options_;
  const TSearchProgress& progress_;
  const std::vector<std::u16string> words_;
  const RBible& bible_;
  const TSearchIndex& index_;
  std::vector<std::string_view> fields_;
  std::u16string text_, folded_, marked_;
  std::string markedRtf_;
  TVerseMarking marking_{options_.WholeWords};
  TBookTitle title_;
  TSearchPage page_;
  int paragraph_ = 0;  // where the next entry starts
  int sinceReport_ = 0;
};

}  // namespace

std::string SearchStatusText(int count) {
  return " " + std::to_string(count) + " " +
         std::string(PickLang("verses found", "найдено стихов"));
}

TSearchPage BuildSearchPage(std::u16string_view query, const TSearchOptions& options,
                            const TSearchProgress& progress) {
  return TSearchRun(query, options, progress).Run();
}

}  // namespace solvane

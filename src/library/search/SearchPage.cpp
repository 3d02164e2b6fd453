#include "library/search/SearchPage.h"

#include <algorithm>
#include <vector>

#include "library/BibleText.h"
#include "library/CodePage.h"
#include "library/Language.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Titles.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfParagraphs.h"
#include "library/pages/RtfPiece.h"
#include "library/search/SearchIndex.h"
#include "library/search/SearchRange.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

constexpr int kResultsPerRefresh = 10;

// The first verse of a book; books past the last have none.
uint32_t FirstVerseOf(const TSearchIndex& index, int book) {
  return index.BookStart[static_cast<size_t>(std::min(book, kBookCount + 1))];
}

// The reference in navy (title, chapter and verse fields as the module
// writes them), then the marked text in black. The title is text, as the
// jump from the reference reads it; each field and the text are pieces of
// their own, converted apart as no tag reaches across the separators
// between them. Returns the entry's reference.
std::u16string WriteEntry(TMemoryStream& document, int book,
                          const std::vector<std::string_view>& fields,
                          const std::u16string& markedText) {
  const std::u16string& title = CurrentTitles()[static_cast<size_t>(book)];
  std::u16string chapter = SystemToWide(fields[1]), verse = SystemToWide(fields[2]);
  StreamWrite(document, "\\f1\\cf3 ");
  AppendConvertedMarkup(document, WideForRtf(RtfLiteral(title)));
  StreamWrite(document, " ");
  AppendRtfPiece(document, WideForRtf(chapter));
  StreamWrite(document, ":");
  AppendRtfPiece(document, WideForRtf(verse));
  StreamWrite(document, "\\f1\\cf1  ");
  AppendRtfPiece(document, WideForRtf(markedText));
  StreamWriteLn(document, "\\i0\\par\\par");
  return title + u" " + chapter + u":" + verse;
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
    SplitTabs(bible_.Lines[place.Book][place.Line], fields_);
    std::u16string text = ModuleTextToWide(VerseTextField(fields_, bible_));
    std::u16string folded = FoldCase(text, options_.CaseSensitive);
    TVerseMarking marking(text, folded, options_.WholeWords);
    if (!TestVerse(words_, options_.Kind, marking)) return false;
    size_t start = page_.Document.size();
    std::u16string reference =
        WriteEntry(page_.Document, place.Book, fields_, marking.MarkedText());
    page_.Entries.push_back({paragraph_, std::move(reference)});
    paragraph_ += RtfParagraphBreaks(std::string_view(page_.Document).substr(start));
    return true;
  }

  void Report() {
    if (progress_) progress_(page_.Count);
  }

  const TSearchOptions& options_;
  const TSearchProgress& progress_;
  const std::vector<std::u16string> words_;
  const RBible& bible_;
  const TSearchIndex& index_;
  std::vector<std::string_view> fields_;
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

#pragma once
// A reference as a reader types it into the go-to box ("John 3:16",
// "jn3 16", "1 Cor 13:4-7", "Ps 23", "Иоанна 3:16") read into a verse of the
// current module.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/ActiveVerse.h"
#include "library/BookNameIndex.h"
#include "library/ChapterSpans.h"
#include "library/SwordLocales.h"
#include "library/Titles.h"

namespace solvane {

// The parts of a typed reference before any book is looked up. A book
// alone stands for its chapter 1; a range is read as its first verse.
struct RTypedReference {
  std::u16string_view Book;
  int Chapter = 1;
  std::optional<int> Verse;  // none for a chapter alone: its first verse
};
std::optional<RTypedReference> SplitReference(std::u16string_view text);

enum class TReferenceError {
  None,
  NotAReference,
  UnknownBook,
  BookMissing,
  ChapterMissing,
  VerseMissing
};

struct RReferenceRead {
  // The whole place when Error is None; else the book alone, when a book
  // was named.
  RActiveVerse Place;
  TReferenceError Error = TReferenceError::None;
  int Chapter = 0;  // as typed, for the message
  int Verse = 0;
};

// What the status bar says of a reference that names no verse, in the
// interface language (UTF-8).
std::string ReferenceErrorText(const RReferenceRead& read, std::u16string_view typed);

class TReferenceReader {
 public:
  // The names of every locale are known beside the built-in English ones
  // and the current module's titles.
  explicit TReferenceReader(std::vector<TSwordLocale> locales);

  // Reads `text` against the current module: the book must have lines in
  // it, and the chapter and verse must be among them.
  RReferenceRead Read(std::u16string_view text);

  // The book names offered while a reference is typed: the module's titles,
  // the English ones and those of the interface language, of the books the
  // module holds, each once.
  std::vector<std::u16string> BookSuggestions() const;

 private:
  // The module's titles are part of the index; it is built again when
  // they are no longer the ones it was built with.
  void Refresh();

  std::vector<TSwordLocale> locales_;
  std::optional<TTitleTable> indexedTitles_;
  TBookNameIndex index_;
  std::vector<TChapterSpans> chapters_ = std::vector<TChapterSpans>(kBookCount + 1);
};

}  // namespace solvane

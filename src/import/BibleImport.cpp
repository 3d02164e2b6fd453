#include "import/BibleImport.h"

#include <swmodule.h>
#include <versekey.h>

#include <string>

#include "import/ModuleEncoding.h"
#include "import/ModuleWriter.h"
#include "import/SwordModules.h"
#include "import/VerseText.h"
#include "library/BookIds.h"
#include "library/Errors.h"

namespace solvane::import {

namespace {

// Our number of the book the key stands in, looked up once per book.
class TBookOfKey {
 public:
  explicit TBookOfKey(const sword::VerseKey& key) : key_(key) {}

  int Number() {
    int book = key_.getTestament() * 1000 + key_.getBook();
    if (book != book_) {
      book_ = book;
      number_ = BookNumberForOsisId(key_.getOSISBookName());
    }
    return number_;
  }

 private:
  const sword::VerseKey& key_;
  int book_ = -1;
  int number_ = 0;
};

void CountLeftOut(std::vector<TLeftOutBook>& leftOut, const char* osisId) {
  if (leftOut.empty() || leftOut.back().OsisId != osisId) leftOut.push_back({osisId, 0});
  ++leftOut.back().Verses;
}

}  // namespace

TImportedBible ImportBible(sword::SWModule& module) {
  auto* key = dynamic_cast<sword::VerseKey*>(module.getKey());
  if (!key) throw ELibraryError(std::string(module.getName()) + " is not a module of verses");
  key->setIntros(false);
  const TSourceMarkup markup = MarkupOfModule(module);
  TModuleEncoding encoding(module);
  TModuleWriter writer(HeaderOfModule(module));
  TBookOfKey book(*key);
  TImportedBible imported;
  // Skipping links while moving to the top would end on the last verse of a
  // link that starts the module, so links are skipped from there on only.
  module.setSkipConsecutiveLinks(false);
  module.setPosition(sword::TOP);
  module.setSkipConsecutiveLinks(true);
  for (; !module.popError(); module.increment()) {
    std::string text = RenderVerseText(encoding.ToUtf8(module.getRawEntryBuf()), markup);
    if (text.empty()) continue;
    if (book.Number() == 0) {
      CountLeftOut(imported.LeftOut, key->getOSISBookName());
      continue;
    }
    writer.AddVerse(book.Number(), key->getChapter(), key->getVerse(), text);
  }
  imported.VerseCount = writer.VerseCount();
  imported.Bytes = writer.Bytes();
  return imported;
}

}  // namespace solvane::import

// Titles files are outside input: any bytes must give a table of titles,
// the same from the file as from memory, in which every title leads back
// to its book, through the Unicode route and through each code page.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzHome.h"
#include "library/Charsets.h"
#include "library/Shelf.h"
#include "library/Titles.h"

namespace {

using namespace solvane;
using fuzz::Require;

RBible& TitlesModule() {
  if (!Shelf) {
    Shelf = std::make_unique<TShelfList>();
    auto bible = std::make_unique<RBible>();
    bible->FileName = bible->DiskName = "Fuzz.txt";
    bible->DefaultTitles = false;
    // Another letter case than the file on disk, as the options dialog offers.
    bible->TitlesLang = "FUZZ";
    Shelf->Add(std::move(bible));
    CurrentBible = 0;
  }
  return CurrentBibleRecord();
}

void CheckTitles(std::string_view text) {
  TTitleTable fromMemory = EnglishTitles;
  ApplyTitlesText(text, fromMemory);
  LoadNationalTitles();
  Require(NationalTitles == fromMemory, "file and memory give the same titles");
  for (int book = 1; book <= kBookCount; ++book) {
    int found = TitleToBook(NationalTitles[static_cast<size_t>(book)]);
    Require(found >= book && NationalTitles[static_cast<size_t>(found)] ==
                                 NationalTitles[static_cast<size_t>(book)],
            "a title leads to the last book of that title");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RBible& module = TitlesModule();
  fuzz::TFuzzHome::Get().Write("Titles/fuzz.txt", text);
  UnicodePlatform = true;
  CheckTitles(text);
  UnicodePlatform = false;
  module.Charset = EncodingTable[size % EncodingTable.size()].Charset;
  CheckTitles(text);
  UnicodePlatform = true;
  return 0;
}

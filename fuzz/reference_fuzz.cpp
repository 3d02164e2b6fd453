// SWORD's locale files and typed references are outside input: any bytes
// read as a locale give names of real books only, and read as a typed
// reference (with those names in the index) give a verse of the module or
// a reason, never a place outside it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzHome.h"
#include "library/ReferenceReader.h"
#include "library/Shelf.h"
#include "library/SwordLocales.h"
#include "library/Utf8.h"

namespace {

using namespace solvane;
using fuzz::Require;

// Genesis 1:1-2 and John 3:16, and a line too short to be a verse.
constexpr std::string_view kLines[] = {"1\t1\t1\tv", "1\t1\t2\tv", "43\t3\t16\tv", "43\t3"};

void StartModule() {
  if (Shelf) return;
  Shelf = std::make_unique<TShelfList>();
  auto bible = std::make_unique<RBible>();
  bible->FileName = bible->DiskName = "Fuzz.txt";
  for (std::string_view line : kLines)
    bible->Lines[static_cast<size_t>(line[0] == '1' ? 1 : 43)].push_back(line);
  Shelf->Add(std::move(bible));
  CurrentBible = 0;
}

void CheckNames(const std::vector<TBookName>& names) {
  for (const TBookName& name : names) {
    Require(name.Book >= 1 && name.Book <= kBookCount, "a name names a book of ours");
    Require(!name.Name.empty(), "a name is not empty");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  StartModule();
  TSwordLocale locale = ReadSwordLocale(bytes);
  CheckNames(locale.Titles);
  CheckNames(locale.Abbreviations);
  TReferenceReader reader({locale});
  RReferenceRead read = reader.Read(DecodeUtf8Lenient(bytes));
  if (read.Error == TReferenceError::None) {
    const RActiveVerse& place = read.Place;
    Require((place.Book == 1 && place.Chapter == 1 && (place.Verse == 1 || place.Verse == 2)) ||
                (place.Book == 43 && place.Chapter == 3 && place.Verse == 16),
            "a place read is a verse of the module");
  }
  return 0;
}

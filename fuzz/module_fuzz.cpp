// Module files are outside input: any bytes must scan and load without a
// fault, and the readers that go through the file must see exactly the
// lines and the header that the in-memory reader sees in the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzHome.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/ModuleHeader.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"

namespace {

using namespace solvane;
using fuzz::Require;

constexpr std::string_view kFileName = "Fuzz.txt";

void CheckFileLines(const std::string& path, std::string_view text) {
  TTextFile file;
  Require(file.Open(path), "the module file opens");
  TTextLines memory(text);
  std::string_view fromFile, fromMemory;
  for (;;) {
    bool more = file.ReadLine(fromFile);
    // Checked before the return, so a reader that ends a line before or after the other stops the
    // run here.
    Require(more == memory.Next(fromMemory), "file and memory hold the same number of lines");
    if (!more) return;
    Require(fromFile == fromMemory, "file and memory hold the same lines");
  }
}

void CheckHeader(const std::string& path, std::string_view text) {
  RBible scanned, expected;
  scanned.FileName = expected.FileName = kFileName;
  auto read = ReadModuleHeader(path, scanned);
  // An empty file must give a value too, and one no greater than 0.
  Require(read.has_value() && *read <= text.size(), "the header scan reads within the file");
  TTextLines lines(text);
  std::string_view line;
  for (int i = 0; i < kHeaderLineCount && lines.Next(line); ++i) ApplyHeaderLine(line, expected);
  // The name is compared only when the first kHeaderLineCount lines give one; without it the scan
  // may settle on any name. The fields below must match even when empty, so one found past those
  // lines fails.
  Require(expected.Name.empty() || scanned.Name == expected.Name, "the scan finds the name");
  Require(scanned.Abbreviation == expected.Abbreviation && scanned.Copyright == expected.Copyright &&
              scanned.Language == expected.Language && scanned.FileType == expected.FileType &&
              scanned.Note == expected.Note,
          "the scan finds the header fields of the first lines");
}

// The loaded record against the same bytes filed from memory.
void CheckLoadedLines(std::string_view text) {
  const RBible& loaded = CurrentBibleRecord();
  RBible memory;
  // The type comes from the loaded record, so that both sides file their lines under the same
  // rules; CheckHeader is what tests the type itself.
  memory.FileType = loaded.FileType;
  memory.TextColumn = TextColumnForFileType(loaded.FileType);
  FileVerseLines(text, memory);
  for (int book = 0; book <= kBookCount; ++book) {
    const TBookLines& a = loaded.Lines[static_cast<size_t>(book)];
    const TBookLines& b = memory.Lines[static_cast<size_t>(book)];
    // Given both ends, equal compares the lengths as well: three lines against two fail instead of
    // reading past the shorter list.
    Require(std::equal(a.begin(), a.end(), b.begin(), b.end()), "a book holds the same lines");
  }
  Require(loaded.TextColumn == memory.TextColumn && loaded.HasOT == memory.HasOT &&
              loaded.HasNT == memory.HasNT && loaded.HasApocrypha == memory.HasApocrypha,
          "the load derives what the lines show");
}

// What the pages do with every verse line.
void RenderVerseTexts() {
  // The results are dropped, as only a fault in the calls matters here. Lines with too few fields
  // are not skipped, so VerseTextField meets those as well.
  std::vector<std::string_view> fields;
  for (const TBookLines& book : CurrentBibleRecord().Lines) {
    for (std::string_view line : book) {
      SplitTabs(line, fields);
      ModuleTextForRtf(VerseTextField(fields, CurrentBibleRecord()));
    }
  }
}

// The checks read the current record, so they stand between LoadBible and LibraryRelease. The
// release ends each run, and the next input starts the library afresh on its own file.
void LoadThroughLibrary(std::string_view text) {
  LibraryStartup();
  Require(Shelf->Count() == 1, "the module is on the shelf");
  SelectBible(kFileName);
  LoadBible();
  Require(CurrentBibleRecord().Loaded, "a readable module loads");
  CheckLoadedLines(text);
  RenderVerseTexts();
  LibraryRelease();
}

}  // namespace

// The text is a view of the fuzzer's own buffer, which outlives the checks. Each input overwrites
// the same file name, which keeps the shelf at one module, and the file must be written before the
// three checks read it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string path = fuzz::TFuzzHome::Get().Write("Bibles/" + std::string(kFileName), text);
  CheckFileLines(path, text);
  CheckHeader(path, text);
  LoadThroughLibrary(text);
  return 0;
}

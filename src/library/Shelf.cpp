/*
 * Fills the shared shelf from the text files under Bibles/ and finds, orders and selects modules
 * on it. A scan adds the records, reads their headers through CurrentBible, drops the unreadable
 * ones and sorts the rest. CurrentBible is a plain index, so after a scan it may point to another
 * module until SelectBible runs.
 */
#include "library/Shelf.h"

#include <algorithm>
#include <vector>

#include "library/AppPath.h"
#include "library/FileList.h"
#include "library/ModuleHeader.h"
#include "library/ReadingFile.h"
#include "library/TextHelpers.h"

namespace solvane {

std::unique_ptr<TShelfList> Shelf;
int32_t CurrentBible = 0;
TFont DefaultBibleFont;
TFont PrivateFont;

RBible& CurrentBibleRecord() { return Shelf->Get(CurrentBible); }

std::string BiblePath() { return AppPath() + "Bibles/" + CurrentBibleRecord().DiskName; }

namespace {

int FindFirst(std::string_view name, std::string RBible::*field) {
  for (int i = 0; i < Shelf->Count(); ++i)
    if (Shelf->Get(i).*field == name) return i;
  return -1;
}

}  // namespace

int FindBible(std::string_view fileName) { return FindFirst(fileName, &RBible::FileName); }

int FindBibleByFileOrDiskName(std::string_view name) {
  int found = FindBible(name);
  return found >= 0 ? found : FindFirst(name, &RBible::DiskName);
}

void SelectBible(std::string_view fileName) {
  // A name not found gives -1, which max turns into 0, the first module.
  if (Shelf->Count() > 0) CurrentBible = std::max(FindBible(fileName), 0);
}

int CompareBibleNames(const RBible& a, const RBible& b) {
  size_t common = std::min(a.Name.size(), b.Name.size());
  for (size_t i = 0; i < common; ++i) {
    // Unsigned values put bytes above 127 after ASCII, whether or not char is signed.
    int x = static_cast<unsigned char>(AsciiUpper(a.Name[i]));
    int y = static_cast<unsigned char>(AsciiUpper(b.Name[i]));
    if (x != y) return x - y;
  }
  // When one name begins the other, the shorter comes first: "KJV" against "KJVA" gives 3 - 4 =
  // -1.
  return static_cast<int>(a.Name.size()) - static_cast<int>(b.Name.size());
}

bool ReadHeader() { return ReadModuleHeader(BiblePath(), CurrentBibleRecord()).has_value(); }

void ScanBibles(std::optional<std::string_view> onlyName) {
  for (const std::string& diskName : FindFiles(AppPath() + "Bibles/*.txt")) {
    if (onlyName && UpFirst(diskName) != *onlyName && diskName != *onlyName) continue;
    auto bible = std::make_unique<RBible>();
    bible->FileName = UpFirst(diskName);
    bible->DiskName = diskName;
    Shelf->Add(std::move(bible));
  }
  // Flags are kept by shelf index, so nothing may be deleted until every header is read.
  std::vector<bool> unreadable;
  ForEachModule([&] { unreadable.push_back(!WhileReading(BiblePath(), ReadHeader)); });
  // Going from the end keeps the lower indexes matched to their flags after each deletion.
  for (int i = Shelf->Count() - 1; i >= 0; --i)
    if (unreadable[static_cast<size_t>(i)]) Shelf->Delete(i);
  Shelf->Sort([](const RBible& a, const RBible& b) { return CompareBibleNames(a, b) < 0; });
}

}  // namespace solvane

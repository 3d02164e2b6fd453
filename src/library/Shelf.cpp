#include "library/Shelf.h"

#include <vector>

#include "library/AppPath.h"
#include "library/FileList.h"
#include "library/ModuleHeader.h"
#include "library/TextHelpers.h"

namespace solvane {

std::unique_ptr<TShelfList> Shelf;
int32_t CurrentBible = 0;
TFont DefaultBibleFont;
TFont PrivateFont;

RBible& CurrentBibleRecord() { return Shelf->Get(CurrentBible); }

std::string BiblePath() { return AppPath() + "Bibles/" + CurrentBibleRecord().DiskName; }

void SelectBible(std::string_view fileName) {
  for (int i = Shelf->Count() - 1; i >= 0; --i) {
    CurrentBible = i;
    if (Shelf->Get(i).FileName == fileName) return;
  }
}

int CompareBibleNames(const RBible& a, const RBible& b) {
  size_t common = std::min(a.Name.size(), b.Name.size());
  for (size_t i = 0; i < common; ++i) {
    int x = static_cast<unsigned char>(AsciiUpper(a.Name[i]));
    int y = static_cast<unsigned char>(AsciiUpper(b.Name[i]));
    if (x != y) return x - y;
  }
  return static_cast<int>(a.Name.size()) - static_cast<int>(b.Name.size());
}

bool ReadHeader() { return ReadModuleHeader(BiblePath(), CurrentBibleRecord()).has_value(); }

void ScanBibles() {
  for (const std::string& diskName : FindFiles(AppPath() + "Bibles/*.txt")) {
    auto bible = std::make_unique<RBible>();
    bible->FileName = UpFirst(diskName);
    bible->DiskName = diskName;
    Shelf->Add(std::move(bible));
  }
  std::vector<bool> unreadable;
  ForEachModule([&] { unreadable.push_back(!ReadHeader()); });
  for (int i = Shelf->Count() - 1; i >= 0; --i)
    if (unreadable[static_cast<size_t>(i)]) Shelf->Delete(i);
  Shelf->Sort([](const RBible& a, const RBible& b) { return CompareBibleNames(a, b) < 0; });
}

}  // namespace solvane

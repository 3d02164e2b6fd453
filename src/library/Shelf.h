#pragma once
// The shelf of modules and the current module: state shared by the whole
// program, created at library start-up and freed at library end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "library/Bible.h"
#include "library/Font.h"

namespace solvane {

extern std::unique_ptr<TShelfList> Shelf;
extern int32_t CurrentBible;
extern TFont DefaultBibleFont;  // module text of modules using the default font
extern TFont PrivateFont;       // the private font of the module being shown

// Only while the shelf is not empty.
RBible& CurrentBibleRecord();

// Path of the current module's file, by its name on disk.
std::string BiblePath();

// Index of the first module in shelf order whose FileName equals `fileName`
// exactly, or -1. Files whose names differ only in the case of their first
// letter (kjv.txt, Kjv.txt) share one FileName; the first of them is the one
// a list shows first.
int FindBible(std::string_view fileName);

// FindBible, else the first module whose name on disk equals `name`
// exactly, for a user who types the name as the file has it.
int FindBibleByFileOrDiskName(std::string_view name);

// Makes current the module FindBible finds, else the first module; leaves
// CurrentBible alone on an empty shelf.
void SelectBible(std::string_view fileName);

// Order of two records by Name, ASCII letters compared without case.
int CompareBibleNames(const RBible& a, const RBible& b);

// Reads the header of the current module; false when its file cannot be
// opened as a file.
bool ReadHeader();

// Lists Bibles, reads every header and sorts the shelf. Entries that cannot
// be opened as files are dropped. With `onlyName`, only the files that
// FindBibleByFileOrDiskName(onlyName) could find come on the shelf (the
// name is their FileName or their name on disk), in the same order among
// themselves: a program that shows one module reads no other header.
void ScanBibles(std::optional<std::string_view> onlyName = std::nullopt);

// Makes each module current in turn, runs `visit`, and restores the module
// that was current before, also when `visit` throws.
template <typename Visit>
void ForEachModule(Visit visit) {
  struct Restore {
    int32_t saved = CurrentBible;
    ~Restore() { CurrentBible = saved; }
  } restore;
  for (CurrentBible = 0; CurrentBible < Shelf->Count(); ++CurrentBible) visit();
}

}  // namespace solvane

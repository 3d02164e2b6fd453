#include "LongestChapter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SyntheticModule.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/Shelf.h"

namespace solvane::bench {

namespace {

constexpr size_t kVersesOfPsalm119 = 176;
constexpr std::string_view kPsalm119Prefix = "19\t119\t";

bool InPsalm119(std::string_view line) { return line.starts_with(kPsalm119Prefix); }

// The synthetic module spreads its verses evenly over the chapters; the
// real Psalm 119 has 176, which the benchmark restores by repeating the
// chapter's texts under the missing verse numbers.
void LengthenPsalm119(RBible& bible) {
  static std::vector<std::string> added;  // the record's new lines point into these
  TBookLines& lines = bible.Lines[kPsalms];
  auto first = std::find_if(lines.begin(), lines.end(), InPsalm119);
  auto last = std::find_if_not(first, lines.end(), InPsalm119);
  const std::vector<std::string_view> chapter(first, last);
  added.reserve(kVersesOfPsalm119);
  for (size_t verse = chapter.size() + 1; verse <= kVersesOfPsalm119; ++verse) {
    std::string_view text = chapter[verse % chapter.size()];
    text.remove_prefix(text.find('\t', kPsalm119Prefix.size()));
    added.push_back(std::string(kPsalm119Prefix) + std::to_string(verse) + std::string(text));
  }
  lines.insert(last, added.begin(), added.end());
}

}  // namespace

const RBible& ModuleWithLongestChapter() {
  static const TBenchHome home(1);
  static const bool started = [] {
    LibraryStartup();
    LoadBible();
    LengthenPsalm119(CurrentBibleRecord());
    return true;
  }();
  (void)started;
  return CurrentBibleRecord();
}

void MarkTwoCopiesOfLongestChapter() {
  static const bool marked = [] {
    const RBible& first = ModuleWithLongestChapter();
    for (const char* name : {"Second.txt", "Third.txt"}) {
      auto copy = std::make_unique<RBible>();
      copy->FileName = copy->DiskName = copy->Name = name;
      copy->Lines = first.Lines;  // they point into the first module's text, kept for the run
      copy->TextColumn = first.TextColumn;
      copy->Loaded = copy->Compare = true;
      Shelf->Add(std::move(copy));
    }
    return true;
  }();
  (void)marked;
}

size_t VersesOfLongestChapter() {
  const TBookLines& lines = ModuleWithLongestChapter().Lines[kPsalms];
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), InPsalm119));
}

}  // namespace solvane::bench

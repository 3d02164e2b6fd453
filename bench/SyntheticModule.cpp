/*
 * Generates module files in memory and sets up a home folder holding them. The verse lines are
 * made once per process from a fixed seed and shared by every module; only the header in front of
 * them varies. SOLVANE_HOME is process-wide, so of two homes alive at once the later one is named,
 * and the first to be destroyed clears it.
 */
#include "SyntheticModule.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

namespace solvane::bench {

namespace {

// Chapters of the 66 books, Genesis to Revelation: 1,189 in all.
constexpr std::array<int, 66> kChapters{
    50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16,  24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,   1,  1,  22};

constexpr std::array<std::string_view, 24> kWords{
    "and",  "the",     "of",    "unto",   "that",   "he",     "said",  "LORD",
    "God",  "people",  "land",  "there",  "which",  "upon",   "them",  "children",
    "λόγος", "ἀρχῇ",   "слово", "Gottes", "señor",  "naïve",  "Œuvre", "שָׁלוֹם"};

// The verses of each chapter: 31,102 spread over 1,189 chapters, with pairs
// of neighbouring chapters made longer and shorter by the same amount so
// that lengths vary as in a real Bible while the total stays exact.
std::vector<int> VersesPerChapter(std::minstd_rand& random) {
  int chapters = 0;
  for (int count : kChapters) chapters += count;
  std::vector<int> verses(static_cast<size_t>(chapters), kSyntheticVerseCount / chapters);
  int remainder = kSyntheticVerseCount % chapters;
  // 31,102 / 1,189 is 26 with 188 left over, so the first 188 chapters start with 27 verses and
  // the others with 26.
  for (int i = 0; i < remainder; ++i) ++verses[static_cast<size_t>(i)];
  for (size_t i = 0; i + 1 < verses.size(); i += 2) {
    // The shift is 0 to 13, so the shortened chapter keeps at least 13 verses. The count of
    // chapters is odd, which leaves the last one without a partner and unchanged.
    int shift = static_cast<int>(random() % 14);
    verses[i] += shift;
    verses[i + 1] -= shift;
  }
  return verses;
}

void AppendVerseText(std::minstd_rand& random, std::string& text) {
  size_t start = text.size();
  // Between 70 and 196 bytes, counted from `start` because `text` already holds the earlier
  // verses. The last word is added whole, so a verse can run over.
  size_t wanted = 70 + random() % 127;
  while (text.size() - start < wanted) {
    if (text.size() > start) text += ' ';
    text += kWords[random() % kWords.size()];
  }
  text += '.';
}

std::string VerseLines() {
  // One generator serves the chapter lengths first and the words after them, so one more or one
  // fewer draw changes all the text that follows.
  std::minstd_rand random(20240501);
  std::vector<int> verses = VersesPerChapter(random);
  std::string text;
  text.reserve(4'700'000);
  // Runs on across the books to index `verses`: Exodus 1 is at 50, after the chapters of Genesis.
  size_t chapter = 0;
  for (size_t book = 0; book < kChapters.size(); ++book) {
    for (int c = 1; c <= kChapters[book]; ++c, ++chapter) {
      for (int v = 1; v <= verses[chapter]; ++v) {
        text += std::to_string(book + 1) + '\t' + std::to_string(c) + '\t' + std::to_string(v) +
                '\t';
        AppendVerseText(random, text);
        text += "\r\n";
      }
    }
  }
  return text;
}

std::string Header(int variant) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", variant);
  std::string n(number);
  return "#name\tSynthetic Bible " + n + "\r\n#abbreviation\tSYN" + n +
         "\r\n#copyright\tMade up for measurements\r\n#language\tEnglish\r\n"
         "#filetype\tUnmapped-BCV\r\n#note\tGenerated text of real size\r\n";
}

// The padding makes names sort by number up to 999: Synthetic002 comes before Synthetic010.
std::string ModuleName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "Synthetic%03d.txt", index);
  return name;
}

}  // namespace

std::string SyntheticModuleText(int variant) {
  static const std::string verses = VerseLines();
  return Header(variant) + verses;
}

TBenchHome::TBenchHome(int moduleCount) {
  folder_.MakeFolder("Bibles");
  folder_.MakeFolder("Titles");
  for (int i = 0; i < moduleCount; ++i)
    folder_.Write("Bibles/" + ModuleName(i), SyntheticModuleText(i));
  // Set last, so the variable names the folder only once its modules are written.
  setenv("SOLVANE_HOME", folder_.Path().c_str(), 1);
}

// This body runs before `folder_` is destroyed, so the variable is cleared first.
TBenchHome::~TBenchHome() { unsetenv("SOLVANE_HOME"); }

std::string TBenchHome::ModulePath(int index) const {
  return BiblesFolder() + "/" + ModuleName(index);
}

std::string TBenchHome::BiblesFolder() const { return folder_.Path() + "Bibles"; }

}  // namespace solvane::bench

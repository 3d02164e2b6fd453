#pragma once
// What a reader keeps on verses: the values the study store holds and the
// Bible page draws. Verses are named in the program's own numbering, never
// a module's, so what is kept on a verse shows in every translation.

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace solvane {

struct TVerseKey {
  int Book = 0;  // 1 to 86
  int Chapter = 0;
  int Verse = 0;
  auto operator<=>(const TVerseKey&) const = default;
};

// The six colours a verse can be highlighted in; None is no highlight.
enum class THighlightColour : uint8_t { None = 0, Yellow, Green, Blue, Pink, Orange, Violet };
constexpr int kHighlightColourCount = 6;

// What the Bible page draws over one verse of the chapter it shows.
struct TVerseStudy {
  int Verse = 0;
  THighlightColour Colour = THighlightColour::None;
  bool Bookmarked = false;
  bool Noted = false;
  std::string NoteFirstLine;                // UTF-8 plain text
  std::vector<std::string> BookmarkLabels;  // in the order kept, each once; UTF-8
};

}  // namespace solvane

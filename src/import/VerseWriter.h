#pragma once
// Collects the text of one verse as our module format holds it: words
// separated by single spaces, added words in [...], italics in <i>...</i>,
// and nothing of the parts a reader does not see in the verse (notes,
// headings).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::import {

enum class TSpan : uint8_t {
  Plain,  // kept only so that its end tag finds it
  Added,  // the translators' added words
  Italic,
  Upper,   // the divine name, printed in capitals
  Hidden,  // notes, headings, anything not read as verse text
};

class TVerseWriter {
 public:
  // Any run of blanks and control characters (C0, DEL and C1) becomes one
  // space; every other byte is written as it is.
  void Text(std::string_view text);
  // A word break, such as the end of a poetry line.
  void Break();
  void Open(TSpan span);
  void Close(TSpan span);
  // What follows in the entry is not verse text (material after a book's end).
  void Stop() { stopped_ = true; }

  // The verse without leading or trailing spaces; spans still open are
  // closed, spans with nothing in them are left out.
  std::string Finish();

 private:
  void FlushBefore(std::string_view text, size_t at);
  void CloseMark(TSpan span);
  bool Muted() const { return hidden_ > 0 || stopped_; }

  std::string out_;
  std::vector<TSpan> pending_;  // opened, waiting for their first character
  std::vector<TSpan> marked_;   // opened in out_, to be closed
  int depth_[2] = {0, 0};       // open Added and Italic spans
  int hidden_ = 0;
  int upper_ = 0;
  bool space_ = false;  // a space goes before the next character
  bool gap_ = false;    // hidden text ended right here
  bool stopped_ = false;
};

}  // namespace solvane::import

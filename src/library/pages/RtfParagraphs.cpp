#include "library/pages/RtfParagraphs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "library/WordAtATime.h"
#include "library/pages/RtfControl.h"
#include "library/pages/RtfDestinations.h"

namespace solvane {

namespace {

bool IsSpecial(char c) { return c == '\\' || c == '{' || c == '}'; }

bool MayHoldSpecial(uint64_t word) {
  return wordwise::HasByte(word, '\\') || wordwise::HasByte(word, '{') ||
         wordwise::HasByte(word, '}');
}

size_t NextSpecial(std::string_view rtf, size_t pos) {
  pos = wordwise::SkipWords(rtf.data(), pos, rtf.size(), MayHoldSpecial);
  while (pos < rtf.size() && !IsSpecial(rtf[pos])) ++pos;
  return pos;
}

// The unit \uN stands for, as the reader takes it.
char16_t UnicodeUnit(int32_t value) {
  if (value < -32768 || value > 65535) return u'\uFFFD';
  return static_cast<char16_t>(value < 0 ? value + 65536 : value);
}

bool BeginsBlock(char16_t unit) { return unit == 0x2029 || unit == 0xFDD0 || unit == 0xFDD1; }

bool EndsParagraph(std::string_view word) {
  return word == "par" || word == "sect" || word == "row" || word == "nestrow" || word == "\r" ||
         word == "\n";
}

// The name of the control at `at`: its letters, or the symbol after the
// backslash.
std::string_view ControlName(std::string_view rtf, size_t at) {
  size_t end = at + 1;
  while (end < rtf.size() && rtf_control::IsLetter(rtf[end])) ++end;
  if (end == at + 1) end = std::min(at + 2, rtf.size());
  return rtf.substr(at + 1, end - at - 1);
}

// Where a control ends, with the data of a \bin that the piece holds.
size_t ControlEnd(std::string_view rtf, size_t at, const TRtfControl& control) {
  size_t end = at + control.Length;
  return end + std::min(control.BinaryBytes, rtf.size() - end);
}

// Reads the piece token by token as the reader does, from the depth of the
// document's own group.
class TBreakCounter {
 public:
  explicit TBreakCounter(std::string_view rtf) : rtf_(rtf) {}

  int Count() {
    for (size_t pos = 0; pos < rtf_.size();) {
      size_t special = NextSpecial(rtf_, pos);
      if (special > pos) OnText(rtf_.substr(pos, special - pos));
      pos = special < rtf_.size() ? OnSpecial(special) : special;
    }
    return breaks_;
  }

 private:
  // Line ends and other control bytes are no text to the reader's scanner.
  void OnText(std::string_view text) {
    if (!afterStar_ && fallback_ == 0) return;
    auto characters = std::ranges::count_if(
        text, [](char c) { return static_cast<unsigned char>(c) >= ' ' || c == '\t'; });
    if (characters == 0) return;
    afterStar_ = false;
    fallback_ -= static_cast<int32_t>(std::min<int64_t>(fallback_, characters));
  }

  size_t OnSpecial(size_t at) {
    if (rtf_[at] == '\\') return OnControl(at);
    afterStar_ = false;
    fallback_ = 0;  // a fallback never reaches past its group
    if (rtf_[at] == '{') {
      skips_.push_back(skips_.back());
    } else if (skips_.size() > 1) {
      skips_.pop_back();
    }
    return at + 1;
  }

  size_t OnControl(size_t at) {
    TRtfControl control = ReadRtfControl(rtf_, at);
    size_t end = ControlEnd(rtf_, at, control);
    bool afterStar = std::exchange(afterStar_, false);
    if (fallback_ > 0) {
      --fallback_;
      return end;
    }
    std::string_view name = ControlName(rtf_, at);
    bool nested = skips_.size() > 1;
    if (nested && (afterStar || IsNonBodyRtfDestination(name))) return SkipGroup(end);
    if (name == "*") {
      afterStar_ = true;
    } else if (EndsParagraph(name)) {
      ++breaks_;
    } else if (name == "uc") {
      skips_.back() = std::max(control.Parameter, 0);
    } else if (name == "u") {
      if (BeginsBlock(UnicodeUnit(control.Parameter))) ++breaks_;
      fallback_ = skips_.back();
    }
    return end;
  }

  // Past the rest of the current group and its closing brace.
  size_t SkipGroup(size_t pos) {
    for (int depth = 1; pos < rtf_.size();) {
      pos = NextSpecial(rtf_, pos);
      if (pos == rtf_.size()) break;
      if (rtf_[pos] == '\\') {
        pos = ControlEnd(rtf_, pos, ReadRtfControl(rtf_, pos));
        continue;
      }
      depth += rtf_[pos++] == '{' ? 1 : -1;
      if (depth == 0) break;
    }
    skips_.pop_back();
    return pos;
  }

  std::string_view rtf_;
  std::vector<int32_t> skips_{1};  // \uc of each open group, the document's first
  bool afterStar_ = false;
  int32_t fallback_ = 0;  // characters still to pass over after \uN
  int breaks_ = 0;
};

// A backslash, the start of a tag, or the first byte of the UTF-8 form of
// U+2029 (E2 80 A9) or of U+FDD0 and U+FDD1 (EF B7 90, EF B7 91).
bool MayBreakAt(char c) { return c == '\\' || c == '<' || c == '\xE2' || c == '\xEF'; }

// Sixteen bytes at once, as the look runs over every verse of a page; the
// compiler turns the operations into the machine's vector instructions.
constexpr size_t kBlock = 16;
using TBlock = uint8_t __attribute__((vector_size(kBlock)));

// Two tests instead of four: a backslash (5C) and < (3C) are among the
// bytes that setting the bits 60 turns into 7C, and E2 and EF among those
// that setting the bits 0D turns into EF.
bool BlockMayBreak(const char* at) {
  TBlock block;
  std::memcpy(&block, at, kBlock);
  TBlock hits = ((block | 0x60) == 0x7C) | ((block | 0x0D) == 0xEF);
  uint64_t halves[2];
  std::memcpy(halves, &hits, kBlock);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

int RtfParagraphBreaks(std::string_view rtf) { return TBreakCounter(rtf).Count(); }

bool MayBreakParagraph(std::string_view moduleText) {
  size_t pos = 0;
  for (; pos + kBlock <= moduleText.size(); pos += kBlock) {
    if (!BlockMayBreak(moduleText.data() + pos)) continue;
    if (std::any_of(moduleText.begin() + pos, moduleText.begin() + pos + kBlock, MayBreakAt))
      return true;
  }
  return std::any_of(moduleText.begin() + pos, moduleText.end(), MayBreakAt);
}

}  // namespace solvane

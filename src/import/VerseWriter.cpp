#include "import/VerseWriter.h"

#include <algorithm>
#include <cctype>

namespace solvane::import {

namespace {

bool IsMarked(TSpan span) { return span == TSpan::Added || span == TSpan::Italic; }
int MarkIndex(TSpan span) { return span == TSpan::Added ? 0 : 1; }
std::string_view OpenText(TSpan span) { return span == TSpan::Added ? "[" : "<i>"; }
std::string_view CloseText(TSpan span) { return span == TSpan::Added ? "]" : "</i>"; }

// The bytes of the blank or control character at text[at], 0 when another
// character starts there: the space, the C0 controls and DEL, and the C1
// controls U+0080 to U+009F.
size_t BlankLength(std::string_view text, size_t at) {
  unsigned char c = static_cast<unsigned char>(text[at]);
  if (c <= 0x20 || c == 0x7F) return 1;
  if (c != 0xC2 || at + 1 == text.size()) return 0;
  unsigned char next = static_cast<unsigned char>(text[at + 1]);
  return next >= 0x80 && next <= 0x9F ? 2 : 0;
}

bool IsSoftHyphen(std::string_view text, size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) == 0xAD;
}

char32_t CodePointAt(std::string_view text, size_t at) {
  auto byte = [&](size_t i) -> char32_t {
    return i < text.size() ? static_cast<unsigned char>(text[i]) & 0x3F : 0;
  };
  char32_t lead = static_cast<unsigned char>(text[at]);
  if (lead < 0xE0) return ((lead & 0x1F) << 6) | byte(at + 1);
  if (lead < 0xF0) return ((lead & 0x0F) << 12) | (byte(at + 1) << 6) | byte(at + 2);
  return ((lead & 0x07) << 18) | (byte(at + 1) << 12) | (byte(at + 2) << 6) | byte(at + 3);
}

// Whether a word starts here, so that a note removed right before it must
// leave a space: some modules lose the space next to a note marker ("God"
// note "created"), while a closing quotation mark or punctuation after a
// note belongs to the word before it.
bool StartsWord(std::string_view text, size_t at) {
  unsigned char c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) return std::isalnum(c) || c == '(' || c == '[';
  char32_t codePoint = CodePointAt(text, at);
  switch (codePoint) {
    case 0xA1:    // inverted exclamation mark
    case 0xAB:    // left guillemet
    case 0xBF:    // inverted question mark
    case 0x2018:  // left single quotation mark
    case 0x201C:  // left double quotation mark
      return true;
    default:
      break;
  }
  if (codePoint >= 0x2000 && codePoint <= 0x206F) return false;  // general punctuation
  return codePoint >= 0xC0;
}

}  // namespace

void TVerseWriter::Text(std::string_view text) {
  if (Muted()) return;
  for (size_t at = 0; at < text.size(); ++at) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (size_t blank = BlankLength(text, at)) {
      space_ = true;
      gap_ = false;
      at += blank - 1;
    } else if (IsSoftHyphen(text, at)) {
      ++at;
    } else {
      FlushBefore(text, at);
      out_ += (upper_ > 0 && c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A')
                                                   : static_cast<char>(c);
    }
  }
}

// Writes the space and the opening marks that wait for this character.
void TVerseWriter::FlushBefore(std::string_view text, size_t at) {
  if (gap_ && StartsWord(text, at)) space_ = true;
  gap_ = false;
  if (space_ && !out_.empty()) out_ += ' ';
  space_ = false;
  for (TSpan span : pending_) {
    out_ += OpenText(span);
    marked_.push_back(span);
  }
  pending_.clear();
}

void TVerseWriter::Break() {
  if (Muted()) return;
  space_ = true;
  gap_ = false;
}

void TVerseWriter::Open(TSpan span) {
  if (span == TSpan::Hidden) ++hidden_;
  if (span == TSpan::Upper) ++upper_;
  if (IsMarked(span) && depth_[MarkIndex(span)]++ == 0) pending_.push_back(span);
}

void TVerseWriter::Close(TSpan span) {
  if (span == TSpan::Hidden && hidden_ > 0 && --hidden_ == 0) gap_ = true;
  if (span == TSpan::Upper && upper_ > 0) --upper_;
  if (IsMarked(span) && depth_[MarkIndex(span)] > 0 && --depth_[MarkIndex(span)] == 0) {
    CloseMark(span);
  }
}

void TVerseWriter::CloseMark(TSpan span) {
  auto pending = std::find(pending_.rbegin(), pending_.rend(), span);
  if (pending != pending_.rend()) {
    pending_.erase(std::next(pending).base());  // nothing was written inside it
    return;
  }
  auto marked = std::find(marked_.rbegin(), marked_.rend(), span);
  if (marked == marked_.rend()) return;
  marked_.erase(std::next(marked).base());
  out_ += CloseText(span);
}

std::string TVerseWriter::Finish() {
  for (auto span = marked_.rbegin(); span != marked_.rend(); ++span) out_ += CloseText(*span);
  marked_.clear();
  pending_.clear();
  return std::move(out_);
}

}  // namespace solvane::import

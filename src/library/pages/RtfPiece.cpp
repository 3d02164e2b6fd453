#include "library/pages/RtfPiece.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/Charsets.h"
#include "library/WordAtATime.h"
#include "library/pages/RtfControl.h"
#include "library/pages/RtfDocument.h"

namespace solvane {

namespace {

bool IsSpecial(char c) { return c == '{' || c == '}' || c == '\\'; }

// Whether the ASCII bytes of the word may hold a brace or a backslash. With
// the bit of case set, [ \ ] fall on { | }, so one range test of the low
// seven bits finds all three (brackets and | are rare false alarms), and
// no lane carries into the next.
bool MayHoldSpecial(uint64_t word) {
  using wordwise::kHighBits, wordwise::kOnes;
  uint64_t low = (word | kOnes * 0x20) & ~kHighBits;
  uint64_t fromBrace = low + kOnes * (0x80 - '{');
  uint64_t pastBrace = low + kOnes * (0x7F - '}');
  return (fromBrace & ~pastBrace & ~word & kHighBits) != 0;
}

// Most verses hold no brace and no backslash at all. After a false alarm
// the words are skipped again.
size_t NextSpecial(std::string_view text, size_t pos) {
  for (;;) {
    pos = wordwise::SkipWords(text.data(), pos, text.size(), MayHoldSpecial);
    size_t limit = std::min(pos + wordwise::kWordBytes, text.size());
    while (pos < limit && !IsSpecial(text[pos])) ++pos;
    if (pos < limit || pos == text.size()) return pos;
  }
}

// Where a backslash goes in, in ascending order: before every brace that
// the piece does not pair and before each \bin whose data would run past
// the piece. Escaped, such a \bin and what follows it are read as text.
// Braces inside the data of a \bin that fits are data, not braces.
std::vector<size_t> UnpairedSpecials(std::string_view piece) {
  std::vector<size_t> escapes, open;
  for (size_t at = NextSpecial(piece, 0); at < piece.size(); at = NextSpecial(piece, at)) {
    if (piece[at] == '{') {
      open.push_back(at++);
    } else if (piece[at] == '}') {
      if (open.empty()) {
        escapes.push_back(at);
      } else {
        open.pop_back();
      }
      ++at;
    } else {
      TRtfControl control = ReadRtfControl(piece, at);
      size_t end = at + control.Length;
      if (control.BinaryBytes > piece.size() - end) {
        escapes.push_back(at++);
      } else {
        at = end + control.BinaryBytes;
      }
    }
  }
  size_t unclosed = escapes.size();
  escapes.insert(escapes.end(), open.begin(), open.end());
  std::inplace_merge(escapes.begin(), escapes.begin() + static_cast<std::ptrdiff_t>(unclosed),
                     escapes.end());
  return escapes;
}

// On a Unicode platform the routes to RTF add backslashes only in whole
// control words of their own, and no braces; a code page of the system's
// may make either of another character.
bool MayHoldRtf(std::string_view source) {
  return !UnicodePlatform || NextSpecial(source, 0) < source.size();
}

}  // namespace

void BalanceRtfPiece(std::string& rtf, size_t start) {
  std::vector<size_t> escapes = UnpairedSpecials(std::string_view(rtf).substr(start));
  if (escapes.empty()) return;
  std::string balanced;
  balanced.reserve(rtf.size() - start + escapes.size());
  size_t copied = start;
  for (size_t at : escapes) {
    balanced.append(rtf, copied, start + at - copied);
    balanced += '\\';
    copied = start + at;
  }
  balanced.append(rtf, copied);
  rtf.replace(start, std::string::npos, balanced);
}

void AppendRtfPiece(std::string& rtf, std::string_view text, std::string_view source) {
  size_t start = rtf.size();
  AppendConvertedMarkup(rtf, text);
  if (MayHoldRtf(source)) BalanceRtfPiece(rtf, start);
}

std::u16string RtfLiteral(std::u16string_view text) {
  std::u16string literal;
  literal.reserve(text.size());
  for (char16_t unit : text) {
    if (unit == u'\\' || unit == u'{' || unit == u'}') literal += u'\\';
    literal += unit;
  }
  return literal;
}

}  // namespace solvane

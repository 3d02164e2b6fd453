#include "import/ModuleFileName.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>

namespace solvane::import {

namespace {

// Leaves room for the extension and the temporary file's suffix within the
// 255 bytes a file name may have.
constexpr size_t kLongestStem = 100;

// The bytes of a sequence with this lead byte; 0 for a byte that leads none
// (a continuation byte, or a lead of overlong or too large values only).
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;
}

// The length of the well-formed UTF-8 sequence that starts `text`, with its
// code point; 0 for a stray byte, a torn or overlong sequence, a surrogate
// or a value beyond U+10FFFF.
size_t SequenceAt(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = SequenceLength(lead);
  if (length == 0 || length > text.size()) return 0;
  constexpr char32_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  code = lead & kLeadBits[length];
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

// The C library's Unicode character classes, which do not depend on the
// user's locale; without them only ASCII letters and digits are known.
bool IsLetterOrDigit(char32_t code) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (code < 0x80) return std::isalnum(static_cast<int>(code)) != 0;
  return unicode && iswalnum_l(static_cast<wint_t>(code), unicode) != 0;
}

}  // namespace

std::string ModuleFileName(std::string_view moduleName) {
  std::string stem;
  size_t at = 0;
  while (at < moduleName.size()) {
    char32_t code = 0;
    const size_t length = SequenceAt(moduleName.substr(at), code);
    const bool kept = length > 0 && (IsLetterOrDigit(code) || code == '-' || code == '_');
    const std::string_view piece = kept ? moduleName.substr(at, length) : "_";
    if (stem.size() + piece.size() > kLongestStem) break;
    stem += piece;
    at += length > 0 ? length : 1;
  }
  if (stem.empty()) stem = "module";
  return stem + ".txt";
}

}  // namespace solvane::import

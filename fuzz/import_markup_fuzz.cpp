// The entries of SWORD modules are outside input: solvane-import reads
// whatever the module's makers wrote. Any bytes, read as each markup, must
// become one verse line that the pages show as text: valid UTF-8 with no
// control character, a backslash or brace only in the RTF escapes that
// show it, no USFM marker left, single spaces between words and none at
// either end, and no more than three bytes for each byte of the entry (a
// byte that is not UTF-8 becomes the three of U+FFFD). The library's
// decoder, which the importer relies on for the UTF-8 of every verse, is
// held against a validator written out here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzHome.h"
#include "import/VerseText.h"
#include "library/Utf8.h"

namespace {

using namespace solvane;
using fuzz::Require;
using import::TSourceMarkup;

// Well-formed UTF-8 as the table of its byte sequences gives it: the
// second byte's range depends on the lead, so overlong forms, surrogates
// and values above U+10FFFF are left out.
bool IsWellFormedUtf8(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else if (lead >= 0x80) {
      return false;
    }
    if (text.size() - at < length) return false;
    for (size_t i = 1; i < length; ++i) {
      const unsigned char next = static_cast<unsigned char>(text[at + i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    at += length;
  }
  return true;
}

// C0, DEL and C1 (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool HoldsControlCharacter(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[at + 1]) >= 0x80) {
      return true;
    }
  }
  return false;
}

// Every backslash starts \\, \{ or \}, and no brace stands alone: RTF
// shows all of the line as text, and no USFM marker (a backslash and a
// letter) is left.
bool OnlyEscapedSymbols(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '{' || text[at] == '}') return false;
    if (text[at] != '\\') continue;
    if (++at == text.size()) return false;
    if (text[at] != '\\' && text[at] != '{' && text[at] != '}') return false;
  }
  return true;
}

bool SpacedAsWords(std::string_view text) {
  return text.find("  ") == std::string_view::npos &&
         (text.empty() || (text.front() != ' ' && text.back() != ' '));
}

void CheckDecoder(std::string_view bytes) {
  const bool utf8 = IsWellFormedUtf8(bytes);
  Require(utf8 == (bytes.empty() || !DecodeUtf8(bytes).empty()),
          "the decoder takes exactly the well-formed UTF-8");
  Require(utf8 == IsUtf8(bytes), "the check of UTF-8 agrees with the decoder");
  const std::string repaired = EncodeUtf8(DecodeUtf8Lenient(bytes));
  Require(IsWellFormedUtf8(repaired), "lenient decoding gives what encodes as UTF-8");
  Require(!utf8 || repaired == bytes, "lenient decoding keeps UTF-8 as it is");
}

void CheckVerse(std::string_view raw, TSourceMarkup markup) {
  const std::string verse = import::RenderVerseText(raw, markup);
  Require(IsWellFormedUtf8(verse), "a verse is valid UTF-8");
  Require(!HoldsControlCharacter(verse), "a verse holds no control character");
  Require(OnlyEscapedSymbols(verse), "a verse holds backslashes and braces only as escapes");
  Require(SpacedAsWords(verse), "a verse has single spaces and none at its ends");
  Require(verse.size() <= 3 * raw.size(),
          "a verse takes at most three bytes for each of its entry");
}

void CheckHeaderValue(std::string_view raw) {
  const std::string value = import::TextOnOneLine(raw);
  Require(IsWellFormedUtf8(value), "a header value is valid UTF-8");
  Require(!HoldsControlCharacter(value), "a header value holds no control character");
  Require(SpacedAsWords(value), "a header value has single spaces and none at its ends");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckDecoder(bytes);
  for (TSourceMarkup markup :
       {TSourceMarkup::Plain, TSourceMarkup::Osis, TSourceMarkup::Thml, TSourceMarkup::Gbf}) {
    CheckVerse(bytes, markup);
  }
  CheckHeaderValue(bytes);
  return 0;
}

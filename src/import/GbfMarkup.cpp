#include "import/GbfMarkup.h"

#include <cctype>
#include <charconv>
#include <string>

#include "import/Entities.h"
#include "import/UsfmMarkers.h"
#include "library/Utf8.h"

namespace solvane::import {

namespace {

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

// A GBF token is two letters and maybe a value: <FI> opens italics and <Fi>
// closes them, <RF>...<Rf> hold a footnote, <T.>...<t.> a title; the
// remaining tokens are Strong's numbers, morphology and layout.
void Token(std::string_view token, TVerseWriter& writer) {
  if (token.size() < 2) return;
  const char kind = token[0];
  const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(token[1])));
  const bool opens = IsUpper(token[1]);
  auto span = [&](TSpan which) { opens ? writer.Open(which) : writer.Close(which); };
  if (kind == 'F' && code == 'I') {
    span(TSpan::Italic);
  } else if (kind == 'T' || (kind == 'R' && (code == 'F' || code == 'X'))) {
    span(TSpan::Hidden);
  } else if ((kind == 'C' && (code == 'M' || code == 'L')) || kind == 'P') {
    writer.Break();
  } else if (token == "CG") {
    writer.Text(">");
  } else if (token == "CT") {
    writer.Text("<");
  } else if (kind == 'C' && code == 'A') {
    unsigned value = 0;
    auto result = std::from_chars(token.data() + 2, token.data() + token.size(), value);
    if (result.ec == std::errc() && value > 0 && value < 256) {
      std::string character;
      AppendUtf8(character, value);  // the value is a Latin-1 code
      writer.Text(character);
    }
  }
}

}  // namespace

void RenderGbfMarkup(std::string_view raw, TVerseWriter& writer) {
  size_t at = 0;
  while (at < raw.size()) {
    size_t open = raw.find('<', at);
    RenderUsfmText(raw.substr(at, open == std::string_view::npos ? open : open - at), writer);
    if (open == std::string_view::npos) return;
    size_t close = raw.find('>', open + 1);
    if (close == std::string_view::npos) return;  // a torn token: the rest is not text
    Token(raw.substr(open + 1, close - open - 1), writer);
    at = close + 1;
  }
}

}  // namespace solvane::import

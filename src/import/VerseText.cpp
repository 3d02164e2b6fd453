#include "import/VerseText.h"

#include "import/GbfMarkup.h"
#include "import/UsfmMarkers.h"
#include "import/VerseWriter.h"
#include "import/XmlMarkup.h"
#include "library/Utf8.h"

namespace solvane::import {

namespace {

std::string EscapeRtfSymbols(std::string text) {
  if (text.find_first_of("\\{}") == std::string::npos) return text;
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

// The library shows a verse that is not valid UTF-8 as empty, so a stray
// byte becomes U+FFFD rather than losing the verse. That is done before the
// markup is read: bytes that markup kept apart must not meet into a
// character when it goes.
std::string RenderVerseText(std::string_view raw, TSourceMarkup markup) {
  if (!IsUtf8(raw)) return RenderVerseText(EncodeUtf8(DecodeUtf8Lenient(raw)), markup);
  TVerseWriter writer;
  switch (markup) {
    case TSourceMarkup::Osis:
      RenderXmlMarkup(raw, OsisTagRule, writer);
      break;
    case TSourceMarkup::Thml:
      RenderXmlMarkup(raw, ThmlTagRule, writer);
      break;
    case TSourceMarkup::Gbf:
      RenderGbfMarkup(raw, writer);
      break;
    case TSourceMarkup::Plain:
      RenderUsfmText(raw, writer);
      break;
  }
  return EscapeRtfSymbols(writer.Finish());
}

std::string TextOnOneLine(std::string_view raw) {
  if (!IsUtf8(raw)) return TextOnOneLine(EncodeUtf8(DecodeUtf8Lenient(raw)));
  TVerseWriter writer;
  writer.Text(raw);
  return writer.Finish();
}

}  // namespace solvane::import

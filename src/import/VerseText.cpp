#include "import/VerseText.h"

#include "import/GbfMarkup.h"
#include "import/VerseWriter.h"
#include "import/XmlMarkup.h"
#include "library/Utf8.h"

namespace solvane::import {

namespace {

// The library shows a verse that is not valid UTF-8 as empty, so a stray
// byte becomes U+FFFD here rather than losing the verse.
void RepairUtf8(std::string& text) {
  if (!text.empty() && DecodeUtf8(text).empty()) text = EncodeUtf8(DecodeUtf8Lenient(text));
}

}  // namespace

std::string RenderVerseText(std::string_view raw, TSourceMarkup markup) {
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
      writer.Text(raw);
      break;
  }
  std::string text = writer.Finish();
  RepairUtf8(text);
  return text;
}

}  // namespace solvane::import

#include "library/pages/RtfDocument.h"

#include <array>
#include <string_view>
#include <utility>

#include "library/Shelf.h"
#include "library/TextHelpers.h"

namespace solvane {

const TFont& CurrentModuleFont() {
  return CurrentBibleRecord().DefaultFont ? DefaultBibleFont : PrivateFont;
}

void WriteRtfHeader(TMemoryStream& stream) {
  const RBible& bible = CurrentBibleRecord();
  const TFont& font = CurrentModuleFont();
  StreamWriteLn(stream, "{\\rtf1\\ansi\\ansicpg1251");
  StreamWriteLn(stream, "{\\fonttbl");
  StreamWriteLn(stream, "{\\f0 \\fcharset0 " + DefaultBibleFont.Name + ";}");
  StreamWriteLn(stream,
                "{\\f1 \\fcharset" + std::to_string(bible.Charset) + " " + font.Name + ";}");
  StreamWriteLn(stream, "}");
  StreamWriteLn(stream, "{\\colortbl;");
  StreamWriteLn(stream, "\\red0\\green0\\blue0;");
  StreamWriteLn(stream, "\\red255\\green0\\blue0;");
  StreamWriteLn(stream, "\\red0\\green0\\blue128;");
  StreamWriteLn(stream, "\\red0\\green128\\blue0;");
  StreamWriteLn(stream, "\\red0\\green255\\blue255;");
  StreamWriteLn(stream, "\\red255\\green0\\blue255;");
  StreamWriteLn(stream, "}");
  StreamWrite(stream, "\\f1\\cf1");
  StreamWrite(stream, "\\fs" + std::to_string(2 * font.Size));
  if (font.Bold) StreamWrite(stream, "\\b");
  StreamWrite(stream, bible.RightToLeft ? "\\qr" : "\\ql");
  StreamWriteLn(stream, "");
}

void WriteRtfClose(TMemoryStream& stream) { StreamWriteLn(stream, "}"); }

void ConvertVerseMarkup(std::string& line) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kReplacements{{
      {"[", "\\cf4\\i "},
      {"]", "\\cf1\\i0 "},
      {"<I>", "\\cf4\\i "},
      {"<i>", "\\cf4\\i "},
      {"</I>", "\\cf1\\i0 "},
      {"</i>", "\\cf1\\i0 "},
      {"--", "-"},
      {"<BR>", "\\par "},
      {"<br>", "\\par "},
  }};
  for (const auto& [found, replacement] : kReplacements) ReplaceAll(line, found, replacement);
}

}  // namespace solvane

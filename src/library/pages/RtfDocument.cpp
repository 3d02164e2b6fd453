#include "library/pages/RtfDocument.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/Shelf.h"
#include "library/WordAtATime.h"
#include "library/pages/RtfPiece.h"

namespace solvane {

const TFont& CurrentModuleFont() {
  return CurrentBibleRecord().DefaultFont ? DefaultBibleFont : PrivateFont;
}

TFont ModuleFont(const RBible& bible) {
  if (bible.DefaultFont) return DefaultBibleFont;
  return {.Name = bible.FontName, .Size = bible.FontSize};
}

void WriteRtfTables(TMemoryStream& stream, const std::vector<RModuleFace>& faces) {
  StreamWriteLn(stream, "{\\rtf1\\ansi\\ansicpg1251");
  StreamWriteLn(stream, "{\\fonttbl");
  // A face comes from a settings file: a brace in it must not end the page.
  StreamWriteLn(stream, "{\\f0 \\fcharset0 " + RtfLiteral(DefaultBibleFont.Name) + ";}");
  for (size_t index = 0; index < faces.size(); ++index)
    StreamWriteLn(stream, "{\\f" + std::to_string(index + 1) + " \\fcharset" +
                              std::to_string(faces[index].Charset) + " " +
                              RtfLiteral(faces[index].Font.Name) + ";}");
  StreamWriteLn(stream, "}");
  StreamWriteLn(stream, "{\\colortbl;");
  StreamWriteLn(stream, "\\red0\\green0\\blue0;");
  StreamWriteLn(stream, "\\red255\\green0\\blue0;");
  StreamWriteLn(stream, "\\red0\\green0\\blue128;");
  StreamWriteLn(stream, "\\red0\\green128\\blue0;");
  StreamWriteLn(stream, "\\red0\\green255\\blue255;");
  StreamWriteLn(stream, "\\red255\\green0\\blue255;");
  StreamWriteLn(stream, "}");
}

void WriteFontSize(TMemoryStream& stream, const TFont& font) {
  StreamWrite(stream, "\\fs" + std::to_string(2 * font.Size));
  if (font.Bold) StreamWrite(stream, "\\b");
}

void WriteRtfHeader(TMemoryStream& stream, const RBible& bible, const TFont& font) {
  WriteRtfTables(stream, {{font, bible.Charset}});
  StreamWrite(stream, "\\f1\\cf1");
  WriteFontSize(stream, font);
  StreamWrite(stream, bible.RightToLeft ? "\\qr" : "\\ql");
  StreamWriteLn(stream, "");
}

void WriteRtfHeader(TMemoryStream& stream) {
  WriteRtfHeader(stream, CurrentBibleRecord(), CurrentModuleFont());
}

void WriteRtfClose(TMemoryStream& stream) { StreamWriteLn(stream, "}"); }

namespace {

struct TMarkup {
  std::string_view Tag;
  std::string_view Rtf;
};

constexpr std::array<TMarkup, 9> kMarkup{{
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

// Every tag starts with one of these; most verses hold none of them.
bool MayStartTag(char c) { return c == '[' || c == ']' || c == '<' || c == '-'; }

bool MayHoldTag(uint64_t word) {
  return wordwise::HasByte(word, '[') || wordwise::HasByte(word, ']') ||
         wordwise::HasByte(word, '<') || wordwise::HasByte(word, '-');
}

// The position of the first byte from `pos` that may start a tag.
size_t NextTagStart(std::string_view text, size_t pos) {
  pos = wordwise::SkipWords(text.data(), pos, text.size(), MayHoldTag);
  while (pos < text.size() && !MayStartTag(text[pos])) ++pos;
  return pos;
}

const TMarkup* TagAt(std::string_view text) {
  for (const TMarkup& markup : kMarkup)
    if (text.starts_with(markup.Tag)) return &markup;
  return nullptr;
}

}  // namespace

// One pass from left to right gives what replacing each tag in turn over
// the whole text would: no two tags overlap, and no replacement holds or
// completes a tag.
void AppendConvertedMarkup(TMemoryStream& stream, std::string_view text) {
  size_t plain = 0;
  size_t i = NextTagStart(text, 0);
  while (i < text.size()) {
    const TMarkup* markup = TagAt(text.substr(i));
    if (markup == nullptr) {
      i = NextTagStart(text, i + 1);
      continue;
    }
    StreamWrite(stream, text.substr(plain, i - plain));
    StreamWrite(stream, markup->Rtf);
    plain = i + markup->Tag.size();
    i = NextTagStart(text, plain);
  }
  StreamWrite(stream, text.substr(plain));
}

}  // namespace solvane

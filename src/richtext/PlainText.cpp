#include "richtext/PlainText.h"

#include <algorithm>

#include "library/Utf8.h"
#include "richtext/RichDocumentBuilder.h"

namespace solvane {

namespace {

// Calls line(text) for each line, without its end; a line end at the very
// end starts no further line.
template <typename TLine>
void ForEachLine(std::u16string_view text, TLine line) {
  while (!text.empty()) {
    size_t end = text.find_first_of(u"\r\n");
    line(text.substr(0, end));
    if (end == std::u16string_view::npos) break;
    bool crLf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
}

}  // namespace

TRichDocument ReadPlainText(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxDocumentBytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::u16string text = DecodeUtf8Lenient(bytes);
  // Line ends make paragraphs; no other control character but tab is text.
  std::erase_if(text, [](char16_t unit) {
    return unit < u' ' && unit != u'\r' && unit != u'\n' && unit != kTab;
  });
  // Counted first, so that a text of nothing but line ends costs no room
  // left over from growing.
  size_t lines = 0, runs = 0, units = 0;
  ForEachLine(text, [&](std::u16string_view line) {
    ++lines;
    runs += !line.empty();
    units += line.size();
  });
  TRichDocumentBuilder builder;
  builder.Reserve(lines, runs, units);
  uint32_t format = builder.FormatIndex(TCharFormat{});
  ForEachLine(text, [&](std::u16string_view line) {
    builder.Append(line, format);
    builder.EndParagraph(format, TAlignment::Left, false);
  });
  return builder.Finish();
}

std::u16string DocumentText(const TRichDocument& document) {
  std::u16string text;
  text.reserve(document.TextSize() + document.ParagraphCount());
  for (size_t i = 0; i < document.ParagraphCount(); ++i) {
    text += document.Paragraph(i).Text();
    text += u'\n';
  }
  return text;
}

}  // namespace solvane

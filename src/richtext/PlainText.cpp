#include "richtext/PlainText.h"

#include <algorithm>

#include "library/Utf8.h"

namespace solvane {

TRichDocument ReadPlainText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::u16string text = DecodeUtf8Lenient(bytes);
  // Line ends make paragraphs; no other control character but tab is text.
  std::erase_if(text, [](char16_t unit) { return unit < u' ' && unit != u'\r' && unit != u'\n' && unit != kTab; });
  TRichDocument document;
  std::u16string_view rest = text;
  while (!rest.empty()) {
    size_t end = rest.find_first_of(u"\r\n");
    TParagraph& paragraph = document.Paragraphs.emplace_back();
    AppendText(paragraph, rest.substr(0, end), TCharFormat{});
    if (end == std::u16string_view::npos) break;
    bool crLf = rest[end] == u'\r' && end + 1 < rest.size() && rest[end + 1] == u'\n';
    rest.remove_prefix(end + (crLf ? 2 : 1));
  }
  return document;
}

std::u16string DocumentText(const TRichDocument& document) {
  std::u16string text;
  for (const TParagraph& paragraph : document.Paragraphs) {
    for (const TRun& run : paragraph.Runs) text += run.Text;
    text += u'\n';
  }
  return text;
}

}  // namespace solvane

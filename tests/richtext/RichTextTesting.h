#pragma once
// Helpers shared by the rich text tests.

#include <string>
#include <string_view>

#include "ModelPrinting.h"
#include "library/Utf8.h"
#include "richtext/PlainText.h"
#include "richtext/RichDocument.h"
#include "support/TempFolder.h"

namespace solvane::test {

// The document's text as UTF-8, an LF after each paragraph.
inline std::string TextOf(const TRichDocument& document) {
  return EncodeUtf8(DocumentText(document));
}

inline std::string ReadFixture(std::string_view name) {
  return ReadWholeFile(std::string(SOLVANE_RTF_FIXTURES) + std::string(name));
}

inline TParagraph Paragraph(std::vector<TRun> runs, TCharFormat mark = {}) {
  TParagraph paragraph;
  paragraph.Runs = std::move(runs);
  paragraph.MarkFormat = std::move(mark);
  return paragraph;
}

}  // namespace solvane::test

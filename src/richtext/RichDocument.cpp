#include "richtext/RichDocument.h"

namespace solvane {

void AppendText(TParagraph& paragraph, std::u16string_view text, const TCharFormat& format) {
  if (text.empty()) return;
  if (paragraph.Runs.empty() || !(paragraph.Runs.back().Format == format)) {
    paragraph.Runs.push_back(TRun{{}, format});
  }
  paragraph.Runs.back().Text.append(text);
}

}  // namespace solvane

// RTF is outside input: notes files and the clipboard hold whatever other
// programs wrote. Any bytes must read, as RTF and as plain text, into a
// document that keeps the model's rules, and our writing of that document
// must read back as the same document.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzHome.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

using namespace solvane;
using fuzz::Require;

bool KeepsTheRules(const TRichDocument& document) {
  for (size_t p = 0; p < document.ParagraphCount(); ++p) {
    TParagraphView paragraph = document.Paragraph(p);
    for (size_t i = 0; i < paragraph.RunCount(); ++i) {
      TRunView run = paragraph.Run(i);
      if (run.Text.empty()) return false;
      if (i > 0 && run.Format == paragraph.Run(i - 1).Format) return false;
      if (run.Format.HalfPoints < kMinHalfPoints || run.Format.HalfPoints > kMaxHalfPoints)
        return false;
      for (char16_t unit : run.Text) {
        if (unit < u' ' && unit != kTab) return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TRichDocument document = ReadRtf(bytes);
  Require(KeepsTheRules(document), "a read document keeps the model's rules");
  Require(ReadRtf(WriteRtf(document)) == document, "our writing of a document reads back");
  Require(KeepsTheRules(ReadPlainText(bytes)), "plain text keeps the model's rules");
  return 0;
}

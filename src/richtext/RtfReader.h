#pragma once
// Reads RTF into the document model.
//
// The reader never fails: whatever the bytes hold becomes some document, in
// time linear in their size and with memory a small multiple of it. Groups
// nested deeper than a fixed limit share their parent's state; everything
// after the document's closing brace is ignored, and a document cut short
// ends where the bytes end. Text after the last paragraph mark is a last
// paragraph only when there is some.

#include <string_view>

#include "richtext/RichDocument.h"

namespace solvane {

// True when the data is RTF: it starts with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

TRichDocument ReadRtf(std::string_view bytes);

}  // namespace solvane

#pragma once
// Reads RTF into the document model.
//
// What has no place in the model is kept as text or left out: a table row
// becomes one paragraph with its cells' text separated by tabs; any list
// item (old-style \pn numbering or a \ls list) is a bullet paragraph; a
// field shows its result; pictures, objects, headers, footers, notes and
// document information are left out. A paragraph mark (\par) ends a
// paragraph and \line is kLineBreak within one.
//
// The reader never fails: whatever the bytes hold becomes some document, in
// time linear in their size and with memory linear in it: beyond a small
// fixed cost, at most 32 times the size at any moment, whatever the bytes,
// and a few times for real documents. Groups nested deeper than a fixed
// limit share their parent's state; everything after the document's closing
// brace is ignored, and a document cut short ends where the bytes end. Text
// after the last paragraph mark is a last paragraph only when there is
// some. Bytes past kMaxDocumentBytes are not read.

#include <string_view>

#include "richtext/RichDocument.h"

namespace solvane {

// True when the data is RTF: it starts with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

TRichDocument ReadRtf(std::string_view bytes);

}  // namespace solvane
